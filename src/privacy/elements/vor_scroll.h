#pragma once

#include "privacy/elements/vor_ef.h"
#include "runtime/text/text_field.h"

namespace qf {

/// The "scroll" element, a drum of birth years that turns by its arrows or by dragging.
class VorScroll : public VorEf {
public:
    VorScroll();

    void dispose() override;

private:
    enum class Press { Idle, Dragging, UpArrow, DownArrow };

    void startAt(int ageAdult);
    void pressUp();
    void pressDown();
    void pressDrum();
    void begin(Press press);
    void release() { press_ = Press::Idle; }
    void turn();
    void step(int years);
    void draw(const std::string& first, const std::string& middle);

    Sprite& mc_;
    TextField* txt_;
    int yearMax_;
    int yearUser_ = -1;
    bool yearMoved_ = false;
    Press press_ = Press::Idle;
    /// The pointer's height when the drag began or last made a step, and the drag gathered since.
    int yl_ = 0;
    int yMove_ = 0;
};

}  // namespace qf
