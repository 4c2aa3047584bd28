/*
 * Moves a clip from frame to frame and keeps its placed children, pose and scripts in step with
 * the frame number. Jumps by number or label and the scheduler's tick all pass through `goTo`,
 * which fixes the order of removing, building, posing, announcing and running scripts. The
 * sprite's child list owns the placed instances; a placement keeps only a weak reference to its
 * own. `currentFrame_` must be set before the placements are updated, since both passes read it.
 */
#include "runtime/display/movie_clip.h"

#include <algorithm>
#include <utility>

#include "runtime/core/dispatch.h"
#include "runtime/time/scheduler.h"

namespace qf {

std::string_view MovieClip::currentLabel() const {
    for (const auto& [label, frame] : labels_) {
        if (frame == currentFrame_) return label;
    }
    return {};
}

void MovieClip::place(int first, int last, std::string_view name, Maker make) {
    auto makeForAnyFrame = [make = std::move(make)](int) { return make(); };
    addPlacement({first, last, false, std::string(name), std::move(makeForAnyFrame), {}});
}

void MovieClip::placeOnEach(int first, int last, std::string_view name, FrameMaker make) {
    addPlacement({first, last, true, std::string(name), std::move(make), {}});
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    scripts_[frame] = std::move(script);
}

void MovieClip::setPose(std::function<void(int)> pose) {
    pose_ = std::move(pose);
    pose_(currentFrame_);
}

void MovieClip::runPendingScript() {
    // The flag is cleared before the script runs, so a script that itself calls `goTo` is not
    // started a second time.
    if (!std::exchange(scriptPending_, false)) return;
    if (const auto found = scripts_.find(currentFrame_); found != scripts_.end()) {
        guarded(found->second);
    }
}

void MovieClip::addPlacement(Placement placement) {
    // Children already present at the first placement are counted once, here, and placed ones are
    // stacked above that many.
    if (placements_.empty()) childrenBeneath_ = children().size();
    placements_.push_back(std::move(placement));
    buildArriving();
}

int MovieClip::frameOf(std::string_view label) const {
    const auto found = labels_.find(label);
    // An unknown label gives the current frame, so `goTo` still starts or stops the clip but then
    // returns early.
    return found == labels_.end() ? currentFrame_ : found->second;
}

void MovieClip::goTo(int frame, bool playing) {
    const DispatchScope scope;
    runPendingScript();
    setPlaying(playing);
    // With 10 frames, 14 becomes 10, and 0 becomes 1, or 10 if the clip wraps.
    frame = frame < 1 && wrapsFrameZero_ ? totalFrames_ : std::clamp(frame, 1, totalFrames_);
    if (frame == currentFrame_) return;

    currentFrame_ = frame;
    removeDeparting();
    const std::vector<DisplayObject*> arrived = buildArriving();
    if (pose_) pose_(frame);
    // Set before the announcement, so that a listener which sends the clip elsewhere first runs
    // this frame's script.
    scriptPending_ = true;
    for (DisplayObject* child : arrived) announce(*child, Event::ADDED_TO_STAGE);

    runPendingScript();
    for (DisplayObject* child : arrived) runPendingScripts(*child);
}

void MovieClip::setPlaying(bool playing) {
    if (std::exchange(playing_, playing) == playing) return;
    if (playing) {
        addTick({this, &MovieClip::advance});
    } else {
        removeTick({this, &MovieClip::advance});
    }
}

void MovieClip::advance() {
    // Of 10 frames, 3 leads to 4, and 10 leads to 10 % 10 + 1 = 1.
    goTo(currentFrame_ % totalFrames_ + 1, true);
}

void MovieClip::removeDeparting() {
    for (Placement& each : placements_) {
        const bool stays =
            !each.renewed && each.first <= currentFrame_ && currentFrame_ <= each.last;
        if (stays) continue;
        each.built = false;
        if (const auto instance = std::exchange(each.instance, {})) discard(*instance);
    }
}

std::vector<DisplayObject*> MovieClip::buildArriving() {
    std::vector<DisplayObject*> arrived;
    for (Placement& each : placements_) {
        if (each.built || currentFrame_ < each.first || currentFrame_ > each.last) continue;
        const auto instance = each.make(currentFrame_);
        // A null instance leaves `built` false, so the maker is asked again at the next frame
        // change within the span.
        if (!instance) continue;
        instance->setName(each.name);
        attach(instance, indexFor(each));
        each.instance = instance.get();
        each.built = true;
        arrived.push_back(instance.get());
    }
    return arrived;
}

std::size_t MovieClip::indexFor(const Placement& placement) const {
    std::size_t index = childrenBeneath_;
    for (const Placement* below = placements_.data(); below != &placement; ++below) {
        // An instance that code has moved to another parent takes up no place here and must not
        // shift the index.
        if (below->instance && below->instance->parent() == this) ++index;
    }
    return index;
}

}  // namespace qf
