#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "runtime/display/effects.h"
#include "runtime/qt/content.h"

class QSvgRenderer;

namespace qf {

/// Where a drawing comes from. It remembers only its bounds: parsed documents are far larger than
/// their files, and painting is rare because rasters are cached.
class SvgSource {
public:
    /// The one source of a file, or of a layer of it, in this run.
    static std::shared_ptr<SvgSource> open(std::string_view path, std::string_view layer);

    SvgSource(std::string path, std::string layer);
    SvgSource(const Rect& bounds, std::string elements);

    Fingerprint fingerprint() const { return fingerprint_; }
    Rect bounds();
    /// Several threads may paint at once, after the bounds have been asked for.
    void paint(QPainter& painter, const ColorTransform& layerColor);

private:
    /// Null for a file that is missing or broken.
    std::shared_ptr<QSvgRenderer> parse(const ColorTransform& layerColor) const;
    QByteArray document(const ColorTransform& layerColor) const;

    std::string path_;
    std::string layer_;
    std::string elements_;
    std::optional<Rect> bounds_;
    Fingerprint fingerprint_;
    /// The document that gave the bounds, kept for the first painting.
    std::shared_ptr<QSvgRenderer> measured_;
    std::mutex measuredLock_;
};

}  // namespace qf
