#pragma once

#include <QBackingStore>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

#include "runtime/qt/renderer.h"
#include "runtime/runtime.h"

namespace qf {

/// The game's window: it runs the runtime on the real clock, feeds it the player's input and shows
/// the stage. Touches reach it as mouse events.
class Window : public QWindow {
public:
    explicit Window(Runtime& runtime);

protected:
    bool event(QEvent* event) override;

private:
    void takeMouse(const QMouseEvent& event);
    void takeKey(const QKeyEvent& event);
    void catchUp();
    /// Does what is due, paints if it is time to, and sets the alarm for the next step.
    void step();
    void paintChanges();

    Runtime& runtime_;
    Renderer renderer_;
    QBackingStore backingStore_{this};
    QElapsedTimer clock_;
    QTimer alarm_;
    double nextPaintMs_ = 0;
};

}  // namespace qf
