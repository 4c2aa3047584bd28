#pragma once

#include "privacy/elements/vor_ef.h"
#include "ui/widgets.h"

namespace qf {

/// What the two age pads share: the digits entered, their display and the key that erases.
class VorAgePad : public VorEf {
protected:
    /// `plusFor` is the entry that is shown with a "+", if any.
    VorAgePad(const Rect& display, const Rect& eraseKey, std::string_view plusFor = {});

    void addKey(int number, const Rect& box, std::string_view digits);
    void enter(std::string_view digits);
    const std::string& entered() const { return strYear_; }

private:
    virtual void keyPressed(const std::string& digits) = 0;
    virtual void erase() = 0;

    std::string labelOf(std::string_view digits) const;
    void update();

    Sprite& mc_;
    TextField* txtAge_;
    std::string_view plusFor_;
    std::string strYear_;
    /// The entered age, despite its name.
    int yearUser_ = 0;
    int correctValue_ = 0;
};

/// The "agebtns9" element, a keypad for two digits.
class VorAge9Btn : public VorAgePad {
public:
    VorAge9Btn();

private:
    void keyPressed(const std::string& digits) override;
    void erase() override;
};

/// The "agebtns20" element, a key for each age from 0 to 19.
class VorAge20Btn : public VorAgePad {
public:
    VorAge20Btn();

private:
    void keyPressed(const std::string& digits) override { enter(digits); }
    void erase() override { enter(""); }
};

}  // namespace qf
