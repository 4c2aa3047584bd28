/*
 * Turns a drawing, either an asset file or SVG elements held in memory, into a document that Qt
 * can render. Asking for the bounds of a file parses it and keeps the result, which the first
 * painting takes away; later paintings parse again. The bounds are written without the lock, so
 * they must be known before several threads paint.
 */
#include "runtime/qt/svg_source.h"

#include <map>

#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "runtime/core/components.h"
#include "runtime/core/dispatch.h"
#include "runtime/core/strings.h"
#include "runtime/io/files.h"

namespace qf {
namespace {

struct SvgLibrary : Tracked {
    static constexpr std::string_view kComponentName = "SvgLibrary";

    std::map<std::pair<std::string, std::string>, std::shared_ptr<SvgSource>> sources;
};

// Recolours the fill and stroke attributes only. The value "none" has to stay, or a shape without
// paint would gain a colour.
void copyElement(const QXmlStreamReader& in, QXmlStreamWriter& out, const ColorTransform* recolor) {
    out.writeStartElement(in.qualifiedName().toString());
    for (const QXmlStreamAttribute& attribute : in.attributes()) {
        QString value = attribute.value().toString();
        const QStringView name = attribute.qualifiedName();
        if (recolor && (name == u"fill" || name == u"stroke") && value != u"none") {
            value = QColor(recolor->apply(QColor(value).rgb())).name();
        }
        out.writeAttribute(name.toString(), value);
    }
}

/// The document with only one top-level group, or all for an empty id, and its colour layer
/// recoloured. Empty when the document is not well formed.
QByteArray selectLayer(const QByteArray& file, const QString& id,
                       const ColorTransform& layerColor) {
    QXmlStreamReader in(file);
    // With namespaces off, prefixed names and xmlns declarations pass through as ordinary names
    // and attributes.
    in.setNamespaceProcessing(false);
    QByteArray selected;
    QXmlStreamWriter out(&selected);
    const bool recolors = layerColor != ColorTransform{};
    // Holds one entry per open element above a first one for the document itself, so a size of 2
    // means directly below the root. Each entry inherits from its parent, which spreads the colour
    // layer to its descendants.
    std::vector<bool> inColorLayer{false};
    while (!in.atEnd()) {
        in.readNext();
        if (in.isEndElement()) {
            inColorLayer.pop_back();
            out.writeEndElement();
        }
        if (!in.isStartElement()) continue;
        // Definitions are kept whichever group is chosen, since it may refer to them.
        const bool topLevel = inColorLayer.size() == 2 && in.qualifiedName() != u"defs";
        if (topLevel && !id.isEmpty() && in.attributes().value("id") != id) {
            // This reads up to the end of the element, which therefore never reaches the pop above
            // and must not be pushed.
            in.skipCurrentElement();
            continue;
        }
        inColorLayer.push_back(inColorLayer.back() || in.attributes().value("class") == u"c1");
        copyElement(in, out, recolors && inColorLayer.back() ? &layerColor : nullptr);
    }
    // An error may come after part of the output was written, so that part is dropped. A missing
    // file arrives as empty text and ends here too.
    return in.hasError() ? QByteArray() : selected;
}

}  // namespace

std::shared_ptr<SvgSource> SvgSource::open(std::string_view path, std::string_view layer) {
    auto& source = sharedComponent<SvgLibrary>().sources[{std::string(path), std::string(layer)}];
    if (!source) source = std::make_shared<SvgSource>(std::string(path), std::string(layer));
    return source;
}

SvgSource::SvgSource(std::string path, std::string layer)
    : path_(std::move(path)), layer_(std::move(layer)) {
    // Made from the names, not from the file's contents, so a file that changes during the run
    // keeps its fingerprint.
    fingerprint_.addText(path_).addText(layer_);
}

SvgSource::SvgSource(const Rect& bounds, std::string elements)
    : elements_(std::move(elements)), bounds_(bounds) {
    fingerprint_.add(bounds).addText(elements_);
}

Rect SvgSource::bounds() {
    if (bounds_) return *bounds_;
    // Set before parsing, so that a broken file is neither parsed for its bounds nor logged a
    // second time.
    bounds_.emplace();
    measured_ = parse({});
    if (!measured_) {
        debugLog("[Runtime] the drawing " + path_ + " is missing or broken");
    } else if (layer_.empty()) {
        bounds_ = fromQt(measured_->viewBoxF());
    } else if (measured_->elementExists(toQt(layer_))) {
        bounds_ = fromQt(measured_->boundsOnElement(toQt(layer_)));
    }
    if (bounds_->empty()) measured_.reset();
    return *bounds_;
}

void SvgSource::paint(QPainter& painter, const ColorTransform& layerColor) {
    // Moving the pointer out under the lock gives the document to one thread only. The others find
    // null and parse their own, so no renderer is shared.
    std::unique_lock lock(measuredLock_);
    std::shared_ptr<QSvgRenderer> renderer = std::move(measured_);
    lock.unlock();
    // The kept document was parsed without recolouring, so it serves only a painting that changes
    // no colour.
    if (!renderer || layerColor != ColorTransform{}) renderer = parse(layerColor);
    // Passing the view box as the bounds keeps the drawing's own coordinates instead of fitting it
    // to the painter's viewport.
    if (renderer) renderer->render(&painter, renderer->viewBoxF());
}

std::shared_ptr<QSvgRenderer> SvgSource::parse(const ColorTransform& layerColor) const {
    const QByteArray text = document(layerColor);
    if (text.isEmpty()) return nullptr;
    auto renderer = std::make_shared<QSvgRenderer>(text);
    return renderer->isValid() ? renderer : nullptr;
}

QByteArray SvgSource::document(const ColorTransform& layerColor) const {
    if (!path_.empty()) {
        const std::string file = readAsset("art/" + path_).value_or("");
        return selectLayer(QByteArray::fromStdString(file), toQt(layer_), layerColor);
    }
    // Elements come with bounds from their constructor. They are not recoloured.
    const std::string viewBox = join({numberText(bounds_->x), numberText(bounds_->y),
                                      numberText(bounds_->width), numberText(bounds_->height)},
                                     " ");
    return QByteArray::fromStdString(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")" +
                                     viewBox + "\">" + elements_ + "</svg>");
}

}  // namespace qf
