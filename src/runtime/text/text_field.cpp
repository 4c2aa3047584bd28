/*
 * Keeps the text, markup and formats of a field in one state and lays them out only when someone
 * asks. Setters change the state and drop the cached layout through changed(); the measuring
 * methods and content() go through layout(), which builds it again on demand. A setter that
 * skipped changed() would leave old measurements and an old picture behind.
 */
#include "runtime/text/text_field.h"

#include <algorithm>
#include <cmath>

#include "runtime/qt/text_layout.h"

namespace qf {
namespace {

constexpr double kLongestSide = 1e6;

}  // namespace

TextAlign textAlignNamed(std::string_view name) {
    if (name == "center") return TextAlign::Center;
    return name == "right" ? TextAlign::Right : TextAlign::Left;
}

// An attribute counts as set when it holds a value, even false or 0, so bold = false does switch
// bold off.
TextFormat TextFormat::with(const TextFormat& changes) const {
    const auto pick = [&](auto attribute) {
        return changes.*attribute ? changes.*attribute : this->*attribute;
    };
    return {pick(&TextFormat::font), pick(&TextFormat::size),   pick(&TextFormat::color),
            pick(&TextFormat::bold), pick(&TextFormat::italic), pick(&TextFormat::underline),
            pick(&TextFormat::align)};
}

TextField::TextField(const Rect& box, const TextFormat& format) {
    setPosition(box.x, box.y);
    state_.box = {box.width, box.height};
    state_.format = TextFormat{.size = 12, .color = 0}.with(format);
}

void TextField::setText(std::string_view text) {
    // The same text still needs a new layout when it replaces markup or a span.
    if (text == state_.text && state_.html.empty() && !state_.span) return;
    state_.text = text;
    state_.html.clear();
    state_.span.reset();
    changed();
}

void TextField::setHtmlText(std::string_view html) {
    state_.html = html;
    // The plain text is kept beside the markup, because text() and the emptiness test in content()
    // read it.
    state_.text = plainTextOf(state_.html);
    state_.span.reset();
    changed();
}

void TextField::setStyleSheet(std::string_view css) {
    state_.styleSheet = css;
    changed();
}

void TextField::setFormat(const TextFormat& changes) {
    const TextFormat format = state_.format.with(changes);
    if (format == state_.format && !state_.span) return;
    state_.format = format;
    // The span takes the changes too, or its own attributes would hide them. The same goes for the
    // test above: with a span, equal field formats do not mean that nothing changes.
    if (state_.span) state_.span->format = state_.span->format.with(changes);
    changed();
}

void TextField::setFormat(const TextFormat& changes, std::size_t begin, std::size_t end) {
    // There is one span at a time, and a new one replaces it. A reversed range becomes empty: 7 to
    // 3 is stored as 3 to 3.
    state_.span = Span{std::min(begin, end), end, changes};
    changed();
}

void TextField::setWordWrap(bool wrap) {
    state_.wordWrap = wrap;
    changed();
}

double TextField::textWidth() const {
    return layout().textSize().x;
}

double TextField::textHeight() const {
    return layout().textSize().y;
}

std::optional<Rect> TextField::charBoundaries(std::size_t offset) const {
    return layout().characterBox(offset);
}

void TextField::setWidth(double width) {
    resize(state_.box.x, width);
}

void TextField::setHeight(double height) {
    resize(state_.box.y, height);
}

std::shared_ptr<const Content> TextField::content() const {
    if (state_.text.empty()) return nullptr;
    // Called only to fill the cache, which is then shared with the caller and outlives a later
    // reset here.
    layout();
    return layout_;
}

const TextLayout& TextField::layout() const {
    if (!layout_) layout_ = state_.html.empty() ? layOutPlainText(state_) : layOutHtml(state_);
    return *layout_;
}

// The side is a reference into the state's box. NaN and infinity leave it as it was, and other
// lengths are held between 0 and the longest side.
void TextField::resize(double& side, double length) {
    if (!std::isfinite(length)) return;
    side = std::clamp(length, 0.0, kLongestSide);
    changed();
}

void TextField::changed() {
    layout_.reset();
    invalidate();
}

}  // namespace qf
