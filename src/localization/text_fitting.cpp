#include "localization/text_fitting.h"

#include <cmath>

#include "runtime/text/unicode.h"

namespace qf {
namespace {

constexpr int kMostTries = 100;
/// What a text must leave free of its box, across and down.
constexpr double kMargin = 5;
/// How far inside its box a text begins.
constexpr double kGutter = 2;
/// Counted for a break inside a word, so that a smaller size is always preferred.
constexpr int kSplitWordPenalty = 1000;

/// How much more the field is stretched across than down on the stage.
double scaleRatio(const TextField& field) {
    const Matrix matrix = field.stageMatrix();
    const double ratio = matrix.a / matrix.d;
    return std::isfinite(ratio) ? ratio : 1;
}

double widthFactor(const TextField& field) {
    const double percent = std::floor(scaleRatio(field) * 100 + 0.5);
    return percent == 75 || percent == 80 ? 1.1 : 1;
}

/// The fitting of one text into one field.
class Fitting {
public:
    Fitting(TextField& field, std::string_view text, int maxLine)
        : field_(field), text_(text), maxLine_(maxLine) {}

    bool fitsAt(int size) {
        field_.setText(text_);
        field_.setFormat({.size = size, .bold = true});
        // Breaks only add height, so a text that is too high already need not be broken.
        return fitsHeight() && claclLen() <= maxLine_ && fitsHeight() &&
               textWidth() + kMargin <= width_;
    }

    void showUnbroken() { field_.setText(text_); }

private:
    double textWidth() const { return field_.textWidth() * dSclX_; }
    bool isTooWide() const { return std::trunc(textWidth()) > width_; }
    bool fitsHeight() const { return field_.textHeight() + kMargin <= height_; }

    /// Breaks the field's text into lines and counts them, giving up once they are too many.
    int claclLen() {
        if (!isTooWide()) return 1;
        if (maxLine_ < 2) return 2;
        int count = 1;
        std::string built;
        for (const std::string_view character : codePoints(text_)) {
            field_.setText(built += character);
            if (!isTooWide()) continue;
            ++count;
            if (const std::size_t blank = built.rfind(' '); blank != std::string::npos) {
                built[blank] = '\n';
            } else {
                built.replace(built.size() - character.size(), character.size(), "\n");
                count += kSplitWordPenalty;
            }
            if (count > maxLine_) break;
        }
        return count;
    }

    TextField& field_;
    /// A copy, since the caller may pass the field's own text.
    std::string text_;
    int maxLine_;
    double width_ = std::trunc(field_.width());
    double height_ = std::trunc(field_.height());
    /// Widens every measurement of width.
    double dSclX_ = widthFactor(field_);
};

}  // namespace

int fitText(TextField& field, std::string_view text, int maxLine, int firstSize) {
    Fitting fitting(field, text, maxLine);
    const int lastSize = firstSize - (kMostTries - 1);
    for (int size = firstSize; size >= lastSize; --size) {
        if (fitting.fitsAt(size)) return size;
    }
    fitting.showUnbroken();
    return lastSize;
}

void centreText(TextField& field, double centreLine) {
    field.setY(centreLine - kGutter - field.textHeight() * scaleRatio(field) / 2);
}

}  // namespace qf
