/*
 * Compares untidy HTML with the reduced form that the layout receives, including inputs long or
 * deep enough to need a limit.
 */
#include "runtime/text/html_subset.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

std::string repeated(std::string_view piece, int times) {
    std::string text;
    while (times-- > 0) text += piece;
    return text;
}

TEST(HtmlSubset, KeepsTheTextAndItsStructureAndNothingThatCouldStallTheLayout) {
    // Tags are lowered in case and closed, unknown ones vanish, and links lose their address.
    // Table cells become text separated by spaces. The last rows show the limits: 16 nested
    // blocks, 5000 elements and 100,000 characters, with text beyond the element limit still kept.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<!DOCTYPE x><title>t</title><P align='center'>a &amp; 1 < 2<!-- <b> --><BR/>",
         R"(<p align="center">a &amp; 1 &lt; 2<br></p>)"},
        {"<a href='x'>a</a><font color=#ff0000 size=7>b</font><style>p{}</style></i>",
         R"(<a href="#">a</a><font color="#ff0000">b</font>)"},
        {"<ul><li>a<li><p>b<b>c<p>d</ul>", "<ul><li>a</li><li><p>b<b>c</b></p><p>d</p></li></ul>"},
        {"<p style='font-size:60000px'>a<img src='/etc/b'>", "<p>a</p>"},
        {"<table><tr><td>a<table><tr><td>b<td>c", "<p> a</p><p> b c</p>"},
        {repeated("<div>", 9000) + "a", repeated("<div>", 16) + "a" + repeated("</div>", 16)},
        {repeated("<li>", 9000) + "a", repeated("<li></li>", 5000) + "a"},
        {repeated("a", 200'000), repeated("a", 100'000)},
    };
    for (const auto& [html, subset] : cases) {
        EXPECT_EQ(htmlSubset(html), subset) << html.substr(0, 80);
    }
}

}  // namespace
}  // namespace qf
