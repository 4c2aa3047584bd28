#include "privacy/elements/vor_parents_task.h"

#include "privacy/elements/keys.h"
#include "runtime/core/strings.h"
#include "runtime/time/calendar.h"

namespace qf {
namespace {

constexpr Rgb kWrongColor = 0xd1365f;

/// One of `count` whole numbers, the smallest of which is `first`.
int randomFrom(int first, int count) {
    return first + static_cast<int>(randomUnit() * count);
}

}  // namespace

VorParentsTask::VorParentsTask()
    : mc_(add<Sprite>("mc")),
      txtTask_(mc_.adopt("txt_task", ui::field({-260, 0, 520, 68}, 50))),
      txtX_(mc_.adopt("txt_X", ui::field({-260, 70, 520, 58}, 42))),
      txtWrong_(
          mc_.adopt("txt_wrong", ui::label("Not quite. Try this one.", {-260, 218, 520, 36}, 22))) {
    txtWrong_.setFormat({.color = kWrongColor});
    txtWrong_.setVisible(false);
    for (int k = 0; k < std::ssize(answers_); ++k) {
        answers_[k] = &addNumberKey(mc_, k, {-277.0 + 94 * k, 136, 84, 74});
    }
    listen(mc_, MouseEvent::MOUSE_DOWN, {this, &VorParentsTask::judge});

    exposeObject("mc", mc_);
    expose("state", state_);
    expose("result", result_);
    expose("errorK", errorK_);
    expose("errorMax", errorMax_);
    exposeSetter("version", [this](const Value& version) { setVersion(version.integer()); });
    makeTask();
}

void VorParentsTask::setVersion(int version) {
    if (version == 1 || version == 2) version_ = version;
    makeTask();
}

void VorParentsTask::makeTask() {
    const bool product = version_ == 1;
    if (product) {
        const int a = randomFrom(1, 9);
        const int b = randomFrom(1, 9);
        result_ = a * b;
        txtTask_.setText(std::to_string(a) + " x " + std::to_string(b) + " = ");
    } else {
        result_ = randomFrom(11, 50);
        const int minuend = randomFrom(result_, 39);
        txtTask_.setText(std::to_string(minuend) + " - X = " + std::to_string(minuend - result_));
    }
    txtX_.setText(product ? "" : "X=?");
    txtTask_.setY(txtX_.y() - (product ? 35 : 70));

    for (ui::TextButton* answer : answers_) {
        labelKey(*answer, std::to_string(product ? randomFrom(0, 100) : randomFrom(11, 89)));
    }
    labelKey(*answers_.at(randomFrom(0, answers_.size())), std::to_string(result_));
}

void VorParentsTask::judge(const MouseEvent& event) {
    const auto* pressed = dynamic_cast<ui::TextButton*>(event.target);
    if (!pressed) return;
    if (textToNumber(pressed->caption().text()) == result_) {
        state_ = kSolved;
        return;
    }
    errorK_ = toInt32(errorK_ + 1.0);
    state_ = errorK_ < errorMax_ ? kTryAgain : kFailed;
    if (state_ == kFailed) return;
    txtWrong_.setVisible(true);
    makeTask();
}

}  // namespace qf
