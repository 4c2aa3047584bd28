#pragma once

#include <array>

#include "privacy/elements/vor_ef.h"
#include "ui/widgets.h"

namespace qf {

/// The "prtask" element: a sum with six answers, to tell that a grown-up is present.
class VorParentsTask : public VorEf {
public:
    VorParentsTask();

private:
    /// The values of the property "state".
    enum State { kUnanswered = -1, kSolved = 1, kTryAgain = 2, kFailed = 3 };

    void setVersion(int version);
    void makeTask();
    void judge(const MouseEvent& event);

    Sprite& mc_;
    TextField& txtTask_;
    TextField& txtX_;
    TextField& txtWrong_;
    std::array<ui::TextButton*, 6> answers_{};
    /// Version 1 asks for a product, version 2 for the X in a subtraction.
    int version_ = 1;
    int state_ = kUnanswered;
    int result_ = 0;
    /// The wrong answers so far, and how many end the task.
    int errorK_ = 0;
    int errorMax_ = 2;
};

}  // namespace qf
