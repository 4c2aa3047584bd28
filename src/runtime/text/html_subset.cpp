/*
 * Reduces a page to a small set of balanced tags in one pass from front to back. The main loop
 * copies the text between tags as it stands and hands each "<" to readTag, which takes a tag, a
 * comment or a lone "<" off the front and passes tags on to a Writer. The writer keeps a stack of
 * the elements it has opened, so that they are closed in the right order, at the latest when the
 * page ends.
 */
#include "runtime/text/html_subset.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "runtime/core/strings.h"
#include "runtime/text/unicode.h"

namespace qf {
namespace {

constexpr std::size_t kDeepest = 16;
constexpr std::size_t kLongest = 100'000;
constexpr int kMostElements = 5000;
constexpr std::size_t kNowhere = std::string_view::npos;

// Lists of tag names, with a blank on both sides of each.
constexpr std::string_view kInline = " a b strong i em u font ";
constexpr std::string_view kParagraphs = " p h1 h2 h3 h4 h5 h6 ";
constexpr std::string_view kContainers = " div ul ol li ";
constexpr std::string_view kShownAsParagraphs = " tr dt dd pre blockquote ";
constexpr std::string_view kUnseen = " script style title ";

// The blanks around the name make only whole names match, so "i" is not found inside " li ".
bool isOneOf(std::string_view names, const std::string& name) {
    return contains(names, " " + name + " ");
}

/// The letters, digits and "#" with which a text begins.
std::string_view leadingWord(std::string_view text) {
    const auto inWord = [](unsigned char c) { return std::isalnum(c) || c == '#'; };
    return {text.begin(), std::ranges::find_if_not(text, inWord)};
}

// A value ends at the first character that is not a letter, digit or "#", and is quoted anew:
// color='#ff0000' becomes color="#ff0000". The blank before each attribute name is part of the
// search, so "bgcolor=" does not match.
std::string keptAttributes(const std::string& name, std::string_view tag) {
    // A field only colours its links; it opens none.
    std::string kept = name == "a" && contains(tag, "href") ? " href=\"#\"" : "";
    for (const std::string attribute : {" color=", " align="}) {
        const std::size_t value = tag.find(attribute);
        if (value == kNowhere) continue;
        const std::size_t start = tag.find_first_not_of("\"'", value + attribute.size());
        if (start != kNowhere) {
            kept += attribute + '"' + std::string(leadingWord(tag.substr(start))) + '"';
        }
    }
    return kept;
}

/// Writes well-formed markup, whatever the order of the tags it is given.
class Writer {
public:
    void open(const std::string& name, std::string_view tag) {
        const bool block = isOneOf(kParagraphs, name) || isOneOf(kContainers, name);
        if (!block && !isOneOf(kInline, name)) {
            if (name == "br" || name == "hr") text += "<br>";
            if (name == "td" || name == "th") text += ' ';
            return;
        }
        // This comes before the limits are checked, so a paragraph that is itself dropped still
        // ends the one before it.
        if (block) endParagraph(name == "li");
        // A tag beyond either limit is dropped while its text still shows. Nothing is pushed for
        // it, so no closing tag is written for it either.
        if (open_.size() == kDeepest || ++elements_ > kMostElements) return;
        text += "<" + name + keptAttributes(name, tag) + ">";
        open_.push_back(name);
    }

    void close(const std::string& name) {
        const auto found = std::find(open_.rbegin(), open_.rend(), name);
        // Elements opened later end as well: with p, b and i open, closing b gives depth 1, which
        // ends i and b and leaves p. A closing tag without an open partner is ignored.
        if (found != open_.rend()) closeDownTo(open_.rend() - found - 1);
    }

    void closeDownTo(std::size_t depth) {
        for (; open_.size() > depth; open_.pop_back()) text += "</" + open_.back() + ">";
    }

    std::string text;

private:
    /// A new block ends an open paragraph, and a new list item the one before it.
    void endParagraph(bool andItem) {
        const auto isParagraph = [](const std::string& name) { return isOneOf(kParagraphs, name); };
        // With no paragraph open, the search gives the full depth and nothing is closed.
        closeDownTo(std::ranges::find_if(open_, isParagraph) - open_.begin());
        // Only an innermost li ends here. In a nested list the ul is innermost, so the outer item
        // stays open around it.
        if (andItem && !open_.empty() && open_.back() == "li") close("li");
    }

    std::vector<std::string> open_;
    int elements_ = 0;
};

// When the mark is missing, the rest of the page goes, so the reading loop still comes to an end.
void skipPast(std::string_view& html, std::string_view mark) {
    const std::size_t at = html.find(mark);
    html.remove_prefix(at == kNowhere ? html.size() : at + mark.size());
}

/// Takes what begins with "<" off the front of the page.
void readTag(std::string_view& html, Writer& writer) {
    const bool closing = html.starts_with("</");
    const std::string written(leadingWord(html.substr(closing ? 2 : 1)));
    if (html.starts_with("<!") || html.starts_with("<?")) {
        skipPast(html, html.starts_with("<!--") ? "-->" : ">");
        return;
    }
    // A "<" without a name after it, as in "a < 3", is text. Only that one character is taken, and
    // the rest is read as usual.
    if (written.empty() || !std::isalpha(written.front())) {
        writer.text += "&lt;";
        html.remove_prefix(1);
        return;
    }
    const std::string_view tag = html.substr(0, html.find('>'));
    skipPast(html, ">");
    std::string name = toLowerCase(written);
    // Renaming before the branches below lets the closing tag of a table row end the paragraph
    // that its opening tag began.
    if (isOneOf(kShownAsParagraphs, name)) name = "p";
    if (closing) {
        writer.close(name);
    } else if (isOneOf(kUnseen, name)) {
        skipPast(html, "</" + written);
        skipPast(html, ">");
    } else {
        writer.open(name, tag);
    }
}

}  // namespace

std::string htmlSubset(std::string_view html) {
    html = html.substr(0, kLongest);
    Writer writer;
    while (!html.empty()) {
        const std::string_view words = html.substr(0, html.find('<'));
        writer.text += words;
        html.remove_prefix(words.size());
        if (!html.empty()) readTag(html, writer);
    }
    writer.closeDownTo(0);
    return writer.text;
}

}  // namespace qf
