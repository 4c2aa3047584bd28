/*
 * Builds one large image out of equal cells, each a scaled picture with a label under it. The
 * constructor fixes the size of the grid, add draws into the next cell at once, and save encodes
 * what has been drawn so far.
 */
#include "sheet.h"

#include <cmath>

#include "runtime/io/files.h"
#include "ui/widgets.h"

namespace qf {
namespace {

constexpr int kLabelHeight = 26;
constexpr int kLabelSize = 13;
constexpr int kGap = 4;
constexpr Rgb kPaper = 0xdff0fa;

}  // namespace

// Both divisions round up: 7 cells in 5 columns take 2 rows, and a 480 by 635 view at width 240 is
// 318 pixels high. image_ uses pictureHeight_, so it has to be declared after it.
Sheet::Sheet(int cells, int columns, const Rect& view, int cellWidth)
    : columns_(columns),
      view_(view),
      cellWidth_(cellWidth),
      pictureHeight_(static_cast<int>(std::ceil(view.height * cellWidth / view.width))),
      image_(columns * (cellWidth + kGap),
             (cells + columns - 1) / columns * (pictureHeight_ + kLabelHeight), ui::kWhite) {}

void Sheet::add(DisplayObject& subject, std::string_view label) {
    const double scale = cellWidth_ / view_.width;
    Image picture(cellWidth_, pictureHeight_, kPaper);
    // Moves the view's top left corner to the picture's origin.
    picture.draw(subject, Matrix::placing({-view_.x * scale, -view_.y * scale}, scale, scale));

    const auto cell = std::make_shared<Sprite>();
    const Rect area = cell->add<Bitmap>("", picture).bounds();
    cell->addChild(ui::label(label, {0, area.bottom(), area.width, kLabelHeight}, kLabelSize));

    const int column = filled_ % columns_;
    const int row = filled_++ / columns_;
    image_.draw(*cell,
                {.tx = column * (area.width + kGap), .ty = row * (area.height + kLabelHeight)});
}

void Sheet::save(const std::filesystem::path& file) const {
    if (!File(file).write(image_.encodePng())) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace qf
