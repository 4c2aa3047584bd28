#include "ui/progress_bar.h"

#include "ui/style.h"

namespace qf::ui {

ProgressBar::ProgressBar(const Rect& area) {
    constexpr Rgb kCandy = 0xff7aa8;
    setPosition(area.x, area.y);
    add<Shape>("track", plate({0, 0, area.width, area.height}, kWhite, area.height / 2));

    const double inset = 2 + area.height / 8;
    const Rect full{0, 0, area.width - 2 * inset, area.height - 2 * inset};
    const double round = full.height / 2;
    const Rect gloss{round, 0.16 * full.height, full.width - 2 * round, 0.24 * full.height};
    auto& bar = add<Sprite>("bar");
    bar.add<Shape>("", Drawing::markup(full, svgRect(full, round, flat(kCandy)) +
                                                 svgRect(gloss, round, flat(kWhite, 0.5))));
    bar.setPosition(inset, inset);
    bar.setRestingScale(Point{1, 1});
    bar.setScaleX(0);
}

}  // namespace qf::ui
