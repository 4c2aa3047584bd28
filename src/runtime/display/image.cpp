/*
 * Holds pictures as shared data in one of three forms: plain pixels, a vector drawing, or an
 * encoded file that is decoded when painted. Copies of an `Image` share their data, and `pixelsOf`
 * is the one way to the pixels, rasterising a source on first use and keeping the result. Painting
 * goes through `content`, which does not need that raster. Drawing into an image gives it fresh
 * data, so its copies stay as they were.
 */
#include "runtime/display/image.h"

#include <QBuffer>
#include <QImageReader>

#include "runtime/qt/compositor.h"
#include "runtime/qt/scene.h"

namespace qf {
namespace {

constexpr int kLargestSide = 4096;

/// Null for bytes that are no picture we take.
QImage decodePixels(std::string_view bytes) {
    const bool png = bytes.starts_with("\x89PNG");
    if (!png && !bytes.starts_with("\xFF\xD8")) return {};
    QBuffer buffer;
    buffer.setData(bytes.data(), static_cast<int>(bytes.size()));
    QImageReader reader(&buffer, png ? "png" : "jpeg");
    // The decoder was chosen from the leading bytes; with detection off Qt tries no other.
    reader.setAutoDetectImageFormat(false);
    // The size comes from the header, so a picture over the limit is turned away before memory for
    // its pixels is taken.
    const QSize size = reader.size();
    if (size.width() > kLargestSide || size.height() > kLargestSide) return {};
    QImage pixels = reader.read();
    // Leaves 32 bits per pixel either way, which `hasTransparency` relies on.
    pixels.convertTo(pixels.hasAlphaChannel() ? kRasterFormat : QImage::Format_RGB32);
    return pixels;
}

class PixelContent : public Content {
public:
    explicit PixelContent(QImage pixels) : pixels_(std::move(pixels)) {}

    // The key belongs to the pixel data: copies that share it have the same one, while equal
    // pictures decoded separately differ.
    Fingerprint fingerprint() const override { return Fingerprint().add(pixels_.cacheKey()); }
    Rect bounds() const override { return fromQt(pixels_.rect()); }
    bool worthDividing() const override { return false; }

    void paint(QPainter& painter) const override {
        // Smoothing alone skips pixels when a picture shrinks to less than half.
        const QSizeF shown = painter.transform().mapRect(QRectF(pixels_.rect())).size();
        // A 400 × 300 picture shown at a quarter is first scaled to 100 × 75. The target is at
        // least 1 × 1, since a size that rounds to 0 would give a null image.
        const bool shrinks = shown.width() < pixels_.width() && shown.height() < pixels_.height();
        painter.drawImage(pixels_.rect(),
                          shrinks ? pixels_.scaled(shown.toSize().expandedTo({1, 1}),
                                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  : pixels_);
    }

private:
    QImage pixels_;
};

// Trades time for memory: it holds the encoded bytes and decodes them anew at each paint. Size and
// fingerprint are settled at construction, so that asking for them decodes nothing.
class PackedContent : public Content {
public:
    PackedContent(std::string file, QSize size) : file_(std::move(file)), size_(size) {
        fingerprint_.addText(file_);
    }

    Fingerprint fingerprint() const override { return fingerprint_; }
    Rect bounds() const override { return fromQt(QRect({0, 0}, size_)); }
    bool worthDividing() const override { return false; }
    void paint(QPainter& painter) const override {
        PixelContent(decodePixels(file_)).paint(painter);
    }

private:
    std::string file_;
    QSize size_;
    Fingerprint fingerprint_;
};

/// Moves a drawing so that its top left corner is the origin.
class CorneredContent : public Content {
public:
    explicit CorneredContent(std::shared_ptr<const Content> inner) : inner_(std::move(inner)) {}

    // Adding the bounds tells the moved drawing from the one inside, which paints elsewhere.
    Fingerprint fingerprint() const override { return inner_->fingerprint().add(bounds()); }
    Rect bounds() const override { return {0, 0, inner_->bounds().width, inner_->bounds().height}; }

    void paint(QPainter& painter) const override {
        // Bounds that start at (-5, 10) shift the painter by (5, -10). The shift remains on the
        // painter after the call.
        painter.translate(-inner_->bounds().x, -inner_->bounds().y);
        inner_->paint(painter);
    }

private:
    std::shared_ptr<const Content> inner_;
};

// A null image cannot be saved and gives an empty string. A quality of -1 is Qt's default.
std::string encode(const QImage& pixels, const char* format, int quality) {
    QBuffer buffer;
    pixels.save(&buffer, format, quality);
    return buffer.data().toStdString();
}

}  // namespace

struct Image::Data {
    /// For a built-in or packed picture, which is rasterised only if someone asks for its pixels.
    std::shared_ptr<const Content> source;
    // Stays null beside a source until `pixelsOf` fills it.
    QImage raster;
    /// What the raster was decoded from, if it was.
    std::string file{};

    QSize size() const { return source ? toQt(source->bounds()).size().toSize() : raster.size(); }

    // The raster is stored in the shared data even though the image is const, so copies profit
    // from it as well. The reference lasts only as long as that data.
    static const QImage& pixelsOf(const Image& image) {
        static const QImage kNone;
        if (!image.data_) return kNone;
        Data& data = *image.data_;
        if (data.source && data.raster.isNull()) {
            data.raster = rasterise(*data.source, {}, QRect({0, 0}, data.size()));
        }
        return data.raster;
    }
};

Image::Image(int width, int height, Rgb fill)
    : data_(std::make_shared<Data>(Data{nullptr, QImage(width, height, QImage::Format_RGB32)})) {
    // `QImage` leaves new pixels uninitialised.
    data_->raster.fill(QColor(fill));
}

Image Image::fromDrawing(const Drawing& drawing) {
    Image image;
    if (auto content = drawing.content()) {
        image.data_ = std::make_shared<Data>(Data{std::make_shared<CorneredContent>(content), {}});
    }
    return image;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    QImage pixels = decodePixels(bytes);
    if (pixels.isNull()) return std::nullopt;
    Image image;
    // The encoded bytes are kept beside the pixels for `packed` to use.
    image.data_ = std::make_shared<Data>(Data{nullptr, std::move(pixels), std::string(bytes)});
    return image;
}

Image Image::packed() const {
    // Only a decoded image has a file. An image that is packed already, drawn or filled comes back
    // as it is.
    if (!data_ || data_->file.empty()) return *this;
    Image image;
    image.data_ = std::make_shared<Data>(
        Data{std::make_shared<PackedContent>(data_->file, data_->size()), {}});
    return image;
}

int Image::width() const {
    return data_ ? data_->size().width() : 0;
}

int Image::height() const {
    return data_ ? data_->size().height() : 0;
}

bool Image::hasTransparency() const {
    const QImage& pixels = Data::pixelsOf(*this);
    if (!pixels.hasAlphaChannel()) return false;
    // Rows of 32-bit pixels have no padding, so the whole picture can be scanned as one array.
    const auto* first = reinterpret_cast<const QRgb*>(pixels.constBits());
    return std::any_of(first, first + pixels.width() * pixels.height(),
                       [](QRgb pixel) { return qAlpha(pixel) < 255; });
}

Rgb Image::pixel(int x, int y) const {
    const QImage& pixels = Data::pixelsOf(*this);
    // Colours are stored multiplied by their opacity, which is divided out here. A spot outside
    // the picture gives 0, the same as black.
    return pixels.valid(x, y) ? qUnpremultiply(pixels.pixel(x, y)) & RGB_MASK : 0;
}

int Image::opacity(int x, int y) const {
    const QImage& pixels = Data::pixelsOf(*this);
    return pixels.valid(x, y) ? qAlpha(pixels.pixel(x, y)) : 0;
}

void Image::draw(DisplayObject& object, const Matrix& matrix) {
    if (empty()) return;
    // The new data takes over only the pixels. The source or file is left behind, as it would no
    // longer match once something is drawn on top.
    data_ = std::make_shared<Data>(Data{nullptr, Data::pixelsOf(*this)});
    const QRect all = data_->raster.rect();
    composite(data_->raster, all, Scene(object, matrix, all).layers());
}

std::string Image::encodePng() const {
    return encode(Data::pixelsOf(*this), "png", -1);
}

std::string Image::encodeJpeg(int quality) const {
    return encode(Data::pixelsOf(*this), "jpeg", quality);
}

bool Image::operator==(const Image& other) const {
    // Compares pixel by pixel, which rasterises either side that has only a source.
    return Data::pixelsOf(*this) == Data::pixelsOf(other);
}

std::shared_ptr<const Content> Image::content() const {
    if (empty()) return nullptr;
    // The source goes first, so a vector drawing is painted at the scale needed and a packed
    // picture stays packed.
    return data_->source ? data_->source : std::make_shared<PixelContent>(data_->raster);
}

void Bitmap::setImage(Image image) {
    image_ = std::move(image);
    // Repaints without comparing, since comparing images could rasterise both.
    invalidate();
}

Rect Bitmap::unmaskedBounds() const {
    return {0, 0, static_cast<double>(image_.width()), static_cast<double>(image_.height())};
}

}  // namespace qf
