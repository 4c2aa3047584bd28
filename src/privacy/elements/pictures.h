#pragma once

#include "privacy/elements/vor_ef.h"
#include "runtime/display/image.h"

namespace qf {

/// What pictures and vectors share: a drawing from the catalogue, a tint, and a size that is
/// remembered for the drawing that comes next.
class VorDrawing : public VorEf {
public:
    VorDrawing();

    void setDefPic(std::string_view name);
    /// Multiplies the element's colours by "#RRGGBB" or "0xRRGGBB". Any other text is black.
    void setColor(std::string_view color);

    double width() const override;
    double height() const override;
    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    virtual void show(std::string_view name) = 0;
    /// The child that holds the drawing, if there is one.
    DisplayObject* shown() const;

private:
    double width_ = 0;
    double height_ = 0;
};

/// The "pic" element.
class VorPicture : public VorDrawing {
public:
    VorPicture();

private:
    void show(std::string_view name) override;

    Bitmap& bmp_;
};

/// The "vec" element.
class VorVector : public VorDrawing {
public:
    VorVector();

private:
    void show(std::string_view name) override;
};

}  // namespace qf
