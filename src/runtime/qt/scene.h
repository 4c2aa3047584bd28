#pragma once

#include "runtime/qt/layer.h"

namespace qf {

class DisplayObject;

/// A display tree flattened into the layers that show it, back to front. Nothing is rasterised
/// until a layer is painted, so a scene is cheap enough to build for every frame.
class Scene {
public:
    /// `view` maps the object's own coordinates to the pixels of a target of that extent.
    Scene(DisplayObject& top, const Matrix& view, const QRect& target);

    const std::vector<Layer>& layers() const { return layers_; }

private:
    /// How an object comes to the target, with all that its ancestors contribute.
    struct Context {
        Matrix actual;
        /// The same once every scale tween has ended. Rasters are made for this one.
        Matrix resting;
        double opacity;
        QRect clip;
    };

    void addObject(DisplayObject& object, Context context, std::vector<Layer>& into) const;
    void addInside(DisplayObject& object, const Context& context, std::vector<Layer>& into) const;
    void addContent(std::shared_ptr<const Content> content, const Context& context,
                    std::vector<Layer>& into) const;
    void addFlattened(DisplayObject& object, const Context& context,
                      std::vector<Layer>& into) const;
    static void addRaster(Fingerprint picture, Recipe recipe, const Context& context,
                          std::vector<Layer>& into);
    bool tooLargeToCache(const QRect& area) const;

    Point viewScale_;
    QRect target_;
    std::vector<Layer> layers_;
};

}  // namespace qf
