#pragma once

#include <map>

#include "runtime/display/sprite.h"

namespace qf {

/// A sprite with a timeline: frames counted from 1, with labels, placed children and scripts.
///
/// A clip starts stopped on frame 1; an animation calls `play` in its constructor. The script of
/// frame 1 is pending until the clip comes on the stage or is first sent to a frame. Going to a
/// frame is synchronous, in the order that docs/runtime.md gives.
class MovieClip : public Sprite {
public:
    using Maker = std::function<std::shared_ptr<DisplayObject>()>;
    using FrameMaker = std::function<std::shared_ptr<DisplayObject>(int frame)>;

    explicit MovieClip(int totalFrames = 1) : totalFrames_(totalFrames) {}

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return totalFrames_; }
    bool isPlaying() const { return playing_; }
    /// The label of the frame shown, or the empty text.
    std::string_view currentLabel() const;
    bool hasLabel(std::string_view label) const { return labels_.contains(label); }

    /// A frame out of range means the nearest one; a label that the clip lacks moves nothing.
    void gotoAndStop(int frame) { goTo(frame, false); }
    void gotoAndPlay(int frame) { goTo(frame, true); }
    void gotoAndStop(std::string_view label) { goTo(frameOf(label), false); }
    void gotoAndPlay(std::string_view label) { goTo(frameOf(label), true); }
    void nextFrame() { gotoAndStop(currentFrame_ + 1); }
    void prevFrame() { gotoAndStop(currentFrame_ - 1); }
    /// Advances one frame on each tick, from the last back to the first.
    void play() { setPlaying(true); }
    void stop() { setPlaying(false); }

    // Laying the timeline out. Placed children stack in the order of these calls. Other children
    // stay on every frame: beneath the placed ones if they were added before the first call, and
    // otherwise on top.

    /// One instance over the frames `first` to `last`, made anew whenever that span is entered.
    void place(int first, int last, std::string_view name, Maker make);
    /// A new instance on every frame from `first` to `last`. The maker may give null.
    void placeOnEach(int first, int last, std::string_view name, FrameMaker make);
    void addLabel(int frame, std::string_view label) { labels_.emplace(label, frame); }
    void addFrameScript(int frame, std::function<void()> script);
    /// Poses the children for a frame: now, and on every frame change before the scripts.
    void setPose(std::function<void(int frame)> pose);
    /// Makes a frame number below 1 mean the last frame.
    void wrapFrameZero() { wrapsFrameZero_ = true; }

protected:
    void runPendingScript() override;

private:
    struct Placement {
        int first;
        int last;
        bool renewed;
        std::string name;
        FrameMaker make;
        Weak<DisplayObject> instance;
        /// Stays true when code removes the instance, which must not come back within its span.
        bool built = false;
    };

    void addPlacement(Placement placement);
    int frameOf(std::string_view label) const;
    void goTo(int frame, bool playing);
    void setPlaying(bool playing);
    void advance();
    void removeDeparting();
    std::vector<DisplayObject*> buildArriving();
    std::size_t indexFor(const Placement& placement) const;

    int totalFrames_;
    int currentFrame_ = 1;
    bool playing_ = false;
    bool scriptPending_ = true;
    bool wrapsFrameZero_ = false;
    std::size_t childrenBeneath_ = 0;
    std::vector<Placement> placements_;
    std::map<std::string, int, std::less<>> labels_;
    std::map<int, std::function<void()>> scripts_;
    std::function<void(int)> pose_;
};

}  // namespace qf
