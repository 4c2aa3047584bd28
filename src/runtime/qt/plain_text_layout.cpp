/*
 * Lays out plain text with QTextLayout, but sets line heights, baselines and alignment itself. The
 * constructor fixes the font size, including that of a formatted span, before it breaks the lines,
 * because all vertical measures derive from that size. Painting and character boxes then use the
 * same rule for which lines are shown. The fingerprint computed here covers the HTML fields of the
 * state as well, so both kinds of layout can use it.
 */
#include <QTextLayout>

#include "runtime/qt/fonts.h"
#include "runtime/qt/text_layout.h"

namespace qf {
namespace {

// Lines have one height in every script, as a share of the font size. The fonts' own heights
// differ twofold, which would shrink Arabic to half the size of English in the same box.
constexpr double kLineHeight = 1.25;
// Distance from the top of a line to its baseline, also as a share of the font size.
constexpr double kBaseline = 0.98;
/// How far marks above and below the letters may reach out of the box.
constexpr double kOverhang = 0.35;

class PlainTextLayout : public TextLayout {
public:
    explicit PlainTextLayout(const TextField::State& state)
        : text_(state.text), box_(state.box), fingerprint_(fingerprintOf(state)) {
        // One character replaces one, so indices into the text stay the same. QTextLayout breaks
        // lines at this separator.
        layout_.setText(toQt(text_).replace('\n', QChar::LineSeparator));
        layout_.setFont(fontOf(state.format, layout_.text()));
        // Keeps the shaped glyphs after endLayout, so that painting need not shape the text again.
        layout_.setCacheEnabled(true);
        color_ = QColor(state.format.color.value_or(0));
        fontSize_ = layout_.font().pixelSize();
        if (state.span) formatSpan(*state.span, state.format);

        // Qt's own alignment stays at the left, even for right-to-left text, since breakLines
        // shifts the lines.
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setWrapMode(state.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                          : QTextOption::NoWrap);
        option.setUseDesignMetrics(true);
        layout_.setTextOption(option);
        breakLines(state.format.align.value_or(TextAlign::Left));
    }

    Fingerprint fingerprint() const override { return fingerprint_; }
    Point textSize() const override { return size_; }

    Rect bounds() const override {
        // At font size 20 the overhang is 7. One line of 25 with gutters of 2 in a box 60 high
        // gives min(60, 29) + 14 = 43, starting at -7.
        const double overhang = kOverhang * fontSize_;
        return {0, -overhang, box_.x, std::min(box_.y, size_.y + 2 * kTextGutter) + 2 * overhang};
    }

    // The offset counts UTF-8 bytes. Offsets past the end and characters on lines that are not
    // shown have no box.
    std::optional<Rect> characterBox(std::size_t offset) const override {
        if (offset >= text_.size()) return std::nullopt;
        const int index = indexOf(offset);
        const QTextLine line = layout_.lineForTextPosition(index);
        if (!line.isValid() || !isShown(line.lineNumber())) return std::nullopt;
        const double from = line.cursorToX(index);
        const double to = line.cursorToX(index, QTextLine::Trailing);
        // In right-to-left text the trailing edge lies left of the leading one.
        return Rect{std::min(from, to), topOf(line.lineNumber()), std::abs(to - from),
                    lineHeight()};
    }

    void paint(QPainter& painter) const override {
        painter.setClipRect(toQt(bounds()), Qt::IntersectClip);
        painter.setPen(color_);
        for (int line = 0; line < layout_.lineCount() && isShown(line); ++line) {
            layout_.lineAt(line).draw(&painter, {});
        }
    }

private:
    // Turns a byte offset into an index of UTF-16 units by converting the text before it. After
    // "é", offset 2 becomes index 1. The cost grows with the offset.
    int indexOf(std::size_t offset) const {
        return static_cast<int>(toQt(std::string_view(text_).substr(0, offset)).size());
    }

    double lineHeight() const { return kLineHeight * fontSize_; }
    double topOf(int line) const { return kTextGutter + line * lineHeight(); }
    bool isShown(int line) const { return line == 0 || topOf(line) + lineHeight() / 2 <= box_.y; }

    void formatSpan(const TextField::Span& span, const TextFormat& base) {
        const TextFormat format = base.with(span.format);
        QTextLayout::FormatRange range;
        range.start = indexOf(span.begin);
        range.length = indexOf(span.end) - range.start;
        range.format.setFont(fontOf(format));
        range.format.setForeground(QColor(format.color.value_or(0)));
        layout_.setFormats({range});
        // The larger font decides the height of all lines, not just of those that hold the span.
        fontSize_ = std::max(fontSize_, fontOf(format).pixelSize());
    }

    void breakLines(TextAlign align) {
        if (text_.empty()) return;
        const double room = std::max(box_.x - 2 * kTextGutter, 1.0);
        const double share = align == TextAlign::Center ? 0.5 : align == TextAlign::Right ? 1 : 0;
        layout_.beginLayout();
        for (QTextLine line; (line = layout_.createLine()).isValid();) {
            line.setLineWidth(room);
            const double width = line.naturalTextWidth();
            line.setPosition({kTextGutter + std::max(room - width, 0.0) * share,
                              topOf(line.lineNumber()) + kBaseline * fontSize_ - line.ascent()});
            // Counts all lines, including those that the box is too low to show.
            size_ = {std::max(size_.x, width), size_.y + lineHeight()};
        }
        layout_.endLayout();
    }

    std::string text_;
    Point box_;
    Fingerprint fingerprint_;
    QTextLayout layout_;
    QColor color_;
    int fontSize_ = 0;
    Point size_;
};

// Hashes the font as resolved, so formats that differ only in ways fontOf evens out, such as sizes
// 600 and 700, count as equal.
void addFormat(Fingerprint& fingerprint, const TextFormat& format) {
    fingerprint.addText(fontOf(format).key().toStdString()).add(format.color.value_or(0));
    fingerprint.add(format.align.value_or(TextAlign::Left));
}

}  // namespace

std::shared_ptr<const TextLayout> layOutPlainText(const TextField::State& state) {
    return std::make_shared<PlainTextLayout>(state);
}

Fingerprint fingerprintOf(const TextField::State& state) {
    Fingerprint fingerprint;
    fingerprint.addText(state.text).addText(state.html).addText(state.styleSheet);
    addFormat(fingerprint.add(state.box).add(state.wordWrap), state.format);
    if (const auto& span = state.span) {
        // The span's format is merged with the base first, just as formatSpan does it.
        addFormat(fingerprint.add(span->begin).add(span->end), state.format.with(span->format));
    }
    return fingerprint;
}

}  // namespace qf
