#pragma once

#include <string>
#include <string_view>

namespace qf {

/// The part of a page that a text field shows: paragraphs, headings, lists, breaks, emphasis,
/// links, plain colours and alignment, properly closed. A table becomes a paragraph for each row.
///
/// Pages come from servers, and nested tables, deep nesting or giant letters would keep the layout
/// busy for hours. So depth and length are bounded, and no style or picture comes through.
std::string htmlSubset(std::string_view html);

}  // namespace qf
