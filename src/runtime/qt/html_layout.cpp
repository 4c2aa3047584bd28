/*
 * Lays out HTML text with a QTextDocument and paints it clipped to the field's box. The
 * constructor does all the setting up, and the measuring and painting methods then read the
 * finished document. The markup passes through htmlSubset first, both here and when it is reduced
 * to plain text.
 */
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include "runtime/qt/fonts.h"
#include "runtime/qt/text_layout.h"
#include "runtime/text/html_subset.h"

namespace qf {
namespace {

class HtmlLayout : public TextLayout {
public:
    explicit HtmlLayout(const TextField::State& state)
        : box_(state.box),
          color_(state.format.color.value_or(0)),
          fingerprint_(fingerprintOf(state)) {
        document_.setUndoRedoEnabled(false);
        document_.setUseDesignMetrics(true);
        document_.setDocumentMargin(kTextGutter);
        document_.setDefaultFont(fontOf(state.format));
        // This has to precede setHtml, since a default style sheet does not restyle content
        // already loaded. The field's own sheet comes second, so its rules for p and li can
        // override the line height.
        document_.setDefaultStyleSheet("p, li { line-height: 120%; } " + toQt(state.styleSheet));
        document_.setHtml(toQt(htmlSubset(state.html)));
        document_.setTextWidth(box_.x);
    }

    Fingerprint fingerprint() const override { return fingerprint_; }
    Rect bounds() const override { return {0, 0, box_.x, box_.y}; }
    std::optional<Rect> characterBox(std::size_t) const override { return std::nullopt; }

    // The document counts its margin on both sides. With a gutter of 2, an ideal width of 104
    // means 100 of text.
    Point textSize() const override {
        return {document_.idealWidth() - 2 * kTextGutter,
                document_.size().height() - 2 * kTextGutter};
    }

    void paint(QPainter& painter) const override {
        painter.setClipRect(toQt(bounds()), Qt::IntersectClip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = painter.clipBoundingRect();
        // Text that has no colour of its own in the markup takes this one.
        context.palette.setColor(QPalette::Text, color_);
        document_.documentLayout()->draw(&painter, context);
    }

private:
    Point box_;
    QColor color_;
    Fingerprint fingerprint_;
    QTextDocument document_;
};

}  // namespace

std::shared_ptr<const TextLayout> layOutHtml(const TextField::State& state) {
    return std::make_shared<HtmlLayout>(state);
}

std::string plainTextOf(std::string_view html) {
    QTextDocument document;
    document.setHtml(toQt(htmlSubset(html)));
    return document.toPlainText().toStdString();
}

}  // namespace qf
