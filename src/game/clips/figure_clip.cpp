/*
 * Draws a dressed figure as a stack of clips whose current frames choose the items. The
 * constructor walks the wardrobe's layers, builds one clip for each distinct clip name and ends
 * with show, which turns a character record into frame numbers; shownItem leads back from frame to
 * item. The lens and the girl's ear need two moves, holder first and inner clip second. Inner
 * clips belong to a frame, so tints and pad changes are lost when their part changes frame.
 */
#include "game/clips/figure_clip.h"

#include <algorithm>

#include "runtime/display/shape.h"

namespace qf {
namespace {

constexpr int kEarHolderFrames = 61;
/// The one front hair of the girl whose back layer has the hair's colour.
constexpr int kTwoLayerHair = 2;

// An item without a file gives an empty drawing, which leaves its frame blank.
Drawing drawingOf(const Wardrobe& wardrobe, int category, int item, std::string_view svgLayer) {
    const std::string file = wardrobe.fileOf(category, item);
    return file.empty() ? Drawing() : Drawing::layer(file, svgLayer);
}

/// A shape in rig coordinates for a parent whose origin is the part's centre.
std::shared_ptr<Shape> centredShape(const Category& category, Drawing drawing) {
    return std::make_shared<Shape>(std::move(drawing),
                                   Point{-category.centre.x, -category.centre.y});
}

/// The clip that the pads move: it scales and turns about the part's centre.
std::shared_ptr<Sprite> innerClip(const Wardrobe& wardrobe, int number, Drawing drawing) {
    const Category& category = wardrobe.category(number);
    auto inner = std::make_shared<Sprite>();
    inner->setPosition(category.centre);
    Shape& shape = inner->adopt("", centredShape(category, std::move(drawing)));
    // kHair2 gets a colour layer even if it is not recolourable itself, because tinting the boy's
    // kHair1 also reaches p2.p.c1.
    if (wardrobe.isRecolourable(number) || number == kHair2) {
        shape.setColorLayer(inner->add<Sprite>("c1"));
    }
    return inner;
}

/// A clip that frame 0, like a record entry of 0, sends to its empty last frame.
std::shared_ptr<MovieClip> clipOfFrames(int frames) {
    auto clip = std::make_shared<MovieClip>(frames);
    clip->wrapFrameZero();
    return clip;
}

std::shared_ptr<MovieClip> partClip(const Wardrobe& wardrobe, std::string_view name, int category) {
    const int frames = wardrobe.category(category).items + 1;
    auto clip = clipOfFrames(frames);
    std::string_view innerLayer;
    for (const PartLayer& layer : wardrobe.layers) {
        if (layer.clip != name) continue;
        if (layer.svgLayer != "body") {
            innerLayer = layer.svgLayer;
            continue;
        }
        // The body stands outside the inner clip, so that the pad moves the head alone.
        clip->placeOnEach(1, frames, "", [&wardrobe, category](int item) {
            return std::make_shared<Shape>(drawingOf(wardrobe, category, item, "body"));
        });
    }
    // The inner clip is made even without a drawing, so that paths through p resolve on every
    // frame.
    clip->placeOnEach(1, frames, "p", [&wardrobe, category, innerLayer](int item) {
        const bool empty = innerLayer.empty();
        return innerClip(wardrobe, category,
                         empty ? Drawing() : drawingOf(wardrobe, category, item, innerLayer));
    });
    return clip;
}

/// Lens item n stands on frame n + 1, between two blank frames.
std::shared_ptr<MovieClip> lensClip(const Wardrobe& wardrobe) {
    const Category& lens = wardrobe.category(wardrobe.lens);
    // With 5 items there are 7 frames: 1 is blank, 2 to 6 hold items 1 to 5, and 7 is blank, which
    // is also where frame 0 leads.
    auto clip = clipOfFrames(lens.items + 2);
    clip->setPosition(lens.centre);
    clip->placeOnEach(1, clip->totalFrames(), "", [&wardrobe, &lens](int frame) {
        return centredShape(lens, drawingOf(wardrobe, lens.number, frame - 1, "main"));
    });
    return clip;
}

std::shared_ptr<MovieClip> lensHolder(const Wardrobe& wardrobe) {
    auto holder = clipOfFrames(wardrobe.category(wardrobe.eyes).items + 1);
    // Each eye frame has a lens clip of its own, so a change of eyes loses the chosen lens until
    // show sets it again.
    holder->placeOnEach(1, holder->totalFrames(), "p",
                        [&wardrobe](int) { return lensClip(wardrobe); });
    return holder;
}

std::shared_ptr<MovieClip> earClip(const Wardrobe& wardrobe) {
    auto clip = clipOfFrames(wardrobe.category(kGirlEar).items + 1);
    clip->placeOnEach(1, clip->totalFrames(), "a", [&wardrobe](int item) {
        return innerClip(wardrobe, kGirlEar, drawingOf(wardrobe, kGirlEar, item, "main"));
    });
    return clip;
}

class EarHolder : public MovieClip {
public:
    EarHolder(const Wardrobe& wardrobe, std::function<int()> earFrame)
        : MovieClip(kEarHolderFrames), earFrame_(std::move(earFrame)) {
        wrapFrameZero();
        placeOnEach(1, totalFrames(), "p", [&wardrobe](int) { return earClip(wardrobe); });
        for (int frame = 1; frame <= totalFrames(); ++frame) {
            // A holder frame arrives with a new ear clip, which this script moves to the item that
            // earFrame_ gives at that moment. show then replaces it with the record's ear.
            addFrameScript(frame, [this] { child<MovieClip>("p").gotoAndStop(earFrame_()); });
        }
    }

private:
    std::function<int()> earFrame_;
};

}  // namespace

std::string partName(int number) {
    return "p" + std::to_string(number);
}

FigureClip::FigureClip(Figure figure, std::function<int()> earFrame)
    : wardrobe_(wardrobeOf(figure)) {
    setMouseEnabled(false);
    setMouseChildren(false);
    for (const PartLayer& layer : wardrobe_.layers) {
        // Several layers can share one clip, such as a body and a head drawing. partClip gathers
        // them all, so the clip is built once.
        if (findChild(layer.clip)) continue;
        std::shared_ptr<MovieClip> clip;
        if (layer.category == wardrobe_.lens) {
            clip = lensHolder(wardrobe_);
        } else if (hasHolder(layer.category)) {
            clip = std::make_shared<EarHolder>(wardrobe_, earFrame);
        } else {
            clip = partClip(wardrobe_, layer.clip, layer.category);
        }
        adopt(layer.clip, clip).setPosition(wardrobe_.headCentre);
    }
    show(kNewCharacter);
}

void FigureClip::show(const CharacterRecord& record) {
    const bool girl = wardrobe_.figure == Figure::Girl;
    for (const PartLayer& layer : wardrobe_.layers) {
        if (!hasHolder(layer.category)) {
            child<MovieClip>(layer.clip).gotoAndStop(record[layer.category]);
        }
    }
    // A holder that changes frame brings a new inner clip, so it has to move first.
    if (girl) {
        part(kGirlEar).gotoAndStop(record[wardrobe_.face]);
        part(kGirlEar).child<MovieClip>("p").gotoAndStop(record[kGirlEar]);
    }
    MovieClip& holder = part(wardrobe_.lens);
    // For the boy, eyes of 0 leave the holder on its current frame, while the girl's holder goes
    // to its last frame.
    if (girl || record[wardrobe_.eyes] != 0) holder.gotoAndStop(record[wardrobe_.eyes]);
    auto& lens = holder.child<MovieClip>("p");
    const int item = std::min(record[wardrobe_.lens], lens.totalFrames());
    // Item 3 goes to frame 4. Item 0 must stay 0: adding one would select the first blank frame,
    // and shownItem would then report 0 instead of one past the last item.
    lens.gotoAndStop(item == 0 ? 0 : item + 1);
}

int FigureClip::shownItem(int category) const {
    if (!hasHolder(category)) return part(category).currentFrame();
    const int frame = part(category).child<MovieClip>("p").currentFrame();
    return category == wardrobe_.lens ? frame - 1 : frame;
}

void FigureClip::tint(int category, const ColorTransform& transform) {
    part(category).child("p.c1").setColorTransform(transform);
    // Only kHair1 has companion layers. The boy's p2 takes the tint whatever the item, the girl's
    // p1n only while item 2 is shown.
    if (category != kHair1) return;
    if (wardrobe_.figure == Figure::Boy) {
        child("p2.p.c1").setColorTransform(transform);
    } else if (shownItem(kHair1) == kTwoLayerHair) {
        child("p1n.p.c1").setColorTransform(transform);
    }
}

// Resets the outer clips, whose resting position is headCentre and not the origin. Their inner p
// clips are left as they are.
void FigureClip::sendHairHome() {
    for (const std::string_view name : {"p1", "p1n", "p2"}) {
        Sprite& hair = child(name);
        hair.setPosition(wardrobe_.headCentre);
        hair.setScale(1);
        hair.setRotation(0);
    }
}

// The constructor, show and shownItem all branch on this test, so a part that gains or loses a
// holder has to change here too.
bool FigureClip::hasHolder(int category) const {
    return category == wardrobe_.lens || (wardrobe_.figure == Figure::Girl && category == kGirlEar);
}

BackdropClip::BackdropClip() : MovieClip(kBackdropCount) {
    placeOnEach(1, kBackdropCount, "", [](int frame) {
        return std::make_shared<Shape>(Drawing::file(backdropFile(frame)));
    });
}

}  // namespace qf
