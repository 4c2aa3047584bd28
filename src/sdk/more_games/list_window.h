#pragma once

namespace qf {

/// Where the list of games stands, and which of them its pool of rows has to show. The pool is
/// moved along two rows at a time, so a long list costs no more than a short one.
class ListWindow {
public:
    static constexpr int BTN_H = 128;
    static constexpr int kPoolSize = 11;
    /// Where the list stands when it shows its first game.
    static constexpr int kTopY = 3 * BTN_H;

    int y() const { return y_; }
    /// The game that the pool's first row shows.
    int glbTop() const { return glbTop_; }

    /// Moves a list of `count` games; a positive distance goes towards the later ones.
    void scroll(double distance, int count);

    bool hasMoreAbove(int count) const;
    bool hasMoreBelow(int count) const;

private:
    void moveStep(int distance, int count);
    void shiftTop2Bot(int count);
    void shiftBot2Top();

    int y_ = kTopY;
    /// How far the list has moved since the pool last did.
    int shiftY_ = 4 * BTN_H;
    int glbTop_ = 0;
};

}  // namespace qf
