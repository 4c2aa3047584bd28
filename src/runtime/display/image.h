#pragma once

#include <optional>
#include <string>

#include "runtime/display/display_object.h"
#include "runtime/display/drawing.h"

namespace qf {

/// A picture made of pixels, as a cheap value: copies share their pixels until one is drawn into.
class Image {
public:
    /// No picture: 0 by 0.
    Image() = default;
    /// An opaque picture of one colour.
    Image(int width, int height, Rgb fill);

    /// A built-in picture of the drawing's size. A `Bitmap` shows it sharp at any scale.
    static Image fromDrawing(const Drawing& drawing);
    /// None for bytes that are neither PNG nor JPEG, or larger than 4096 pixels on a side.
    static std::optional<Image> decode(std::string_view bytes);

    /// For a decoded picture that is kept long and shown rarely: the same picture holding only its
    /// file, which is decoded again to be shown.
    Image packed() const;

    int width() const;
    int height() const;
    bool empty() const { return width() == 0; }
    bool hasTransparency() const;
    /// 0 outside the picture.
    Rgb pixel(int x, int y) const;
    /// From 0 to 255; 0 outside the picture.
    int opacity(int x, int y) const;

    /// Paints the object in its own coordinates, mapped by `matrix`. Its own position, scale and
    /// visibility are not applied.
    void draw(DisplayObject& object, const Matrix& matrix = {});

    std::string encodePng() const;
    /// `quality` runs from 0 to 100.
    std::string encodeJpeg(int quality) const;

    /// Whether both have the same pixels.
    bool operator==(const Image& other) const;

    std::shared_ptr<const Content> content() const;

private:
    struct Data;

    std::shared_ptr<Data> data_;
};

/// Shows an image, smoothed, with its top left corner at the origin.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(Image image = {}) : image_(std::move(image)) {}

    const Image& image() const { return image_; }
    /// The scale stays, so the size follows the new image.
    void setImage(Image image);

    std::shared_ptr<const Content> content() const override { return image_.content(); }

protected:
    Rect unmaskedBounds() const override;

private:
    Image image_;
};

}  // namespace qf
