/*
 * A single-shot alarm drives the game: each step brings its clock up to real time, paints if a
 * frame is allowed, and sets the alarm for the next due moment. Input and focus changes catch up
 * first too, so the game meets them at the current time, and then ask for a step at once. Closing
 * the window only tells the application to exit; the following step sees that and ends Qt's event
 * loop.
 */
#include "app/window.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "device/save_file_dialog.h"
#include "runtime/display/stage.h"
#include "runtime/time/scheduler.h"

namespace qf {
namespace {

/// A little under a sixtieth of a second, so that rounding never skips a frame of a tween.
constexpr double kShortestFrameMs = 15;

}  // namespace

Window::Window(Runtime& runtime) : runtime_(runtime) {
    setTitle("Quillfen");
    resize(kStageWidth, kStageHeight);
    setMinimumSize({kStageWidth / 4, kStageHeight / 4});
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    connect(&alarm_, &QTimer::timeout, this, &Window::step);
    clock_.start();
    // Even with no delay this fires only once the event loop runs, which leaves time to start the
    // game after the window is made.
    alarm_.start(0);
}

bool Window::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            catchUp();
            // While the save dialog is open the clock still moves on, but the mouse is ignored.
            if (!saveDialogIsOpen()) takeMouse(*static_cast<QMouseEvent*>(event));
            break;
        case QEvent::Leave:
            stage().pointerLeft();
            break;
        case QEvent::KeyPress:
            catchUp();
            if (!saveDialogIsOpen()) takeKey(*static_cast<QKeyEvent*>(event));
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            catchUp();
            application().setFocused(event->type() == QEvent::FocusIn);
            break;
        case QEvent::Expose:
        case QEvent::Resize:
            renderer_.forget();
            break;
        case QEvent::Close:
            application().exit();
            break;
        default:
            return QWindow::event(event);
    }
    // The event may have changed what is due or shown, so an immediate step replaces the pending
    // one.
    alarm_.start(0);
    return true;
}

// Window positions become stage units: in a window half the stage's width, x = 100 becomes 200.
void Window::takeMouse(const QMouseEvent& event) {
    // A drag that leaves the window stays at its edge, so that the game still hears its release.
    const Point point{
        std::clamp(event.position().x() * kStageWidth / width(), 0.0, kStageWidth - 0.5),
        std::clamp(event.position().y() * kStageHeight / height(), 0.0, kStageHeight - 0.5)};
    if (event.type() == QEvent::MouseMove) {
        stage().movePointer(point);
    } else if (event.button() != Qt::LeftButton) {
        return;
    } else if (event.type() == QEvent::MouseButtonPress) {
        // Some window managers report the focus only after the click that brought it.
        application().setFocused(true);
        stage().pressPointer(point);
    } else {
        stage().releasePointer(point);
        // A lifted finger hovers over nothing.
        if (event.deviceType() == QInputDevice::DeviceType::TouchScreen) stage().pointerLeft();
    }
    const Qt::CursorShape shape =
        stage().showsHandCursor() ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (cursor().shape() != shape) setCursor(shape);
}

void Window::takeKey(const QKeyEvent& event) {
    // A key held down counts as one press.
    if (event.isAutoRepeat()) return;
    if (event.key() == Qt::Key_Escape) application().pressKey(Key::Back);
    if (event.key() == Qt::Key_Menu) application().pressKey(Key::Menu);
}

void Window::catchUp() {
    runtime_.advanceTo(static_cast<double>(clock_.nsecsElapsed()) / 1e6);
}

void Window::step() {
    catchUp();
    if (application().hasExited()) {
        QCoreApplication::exit(0);
        return;
    }
    double wake = runtime_.nextDue();
    if (scheduler().now() >= nextPaintMs_) {
        paintChanges();
    } else {
        // A change made too soon after a frame must not wait for the next due moment. With the
        // next frame allowed at 115 and nothing due until 140, the alarm is set for 115.
        wake = std::min(wake, nextPaintMs_);
    }
    const double wait = wake - static_cast<double>(clock_.nsecsElapsed()) / 1e6;
    // Rounded up, since waking early would find nothing due: 3.2 ms becomes 4. A moment already
    // past gives 0.
    alarm_.start(static_cast<int>(std::ceil(std::max(wait, 0.0))));
}

void Window::paintChanges() {
    if (!isExposed()) return;
    const double ratio = devicePixelRatio();
    const QRegion damage = renderer_.prepare(size() * ratio);
    // With nothing painted, nextPaintMs_ stays as it was, so the next change need not wait for a
    // frame that never came.
    if (damage.isEmpty()) return;
    nextPaintMs_ = scheduler().now() + kShortestFrameMs;

    // The renderer counts real pixels, the window system may count larger ones.
    const QTransform toWindow = QTransform::fromScale(1 / ratio, 1 / ratio);
    QRegion shown;
    // Rounding outwards keeps partly covered pixels: at ratio 2, an edge pair of 3 and 6 becomes
    // 1.5 and 3, then 1 and 3.
    for (const QRect& area : damage) shown += toWindow.mapRect(QRectF(area)).toAlignedRect();
    if (backingStore_.size() != size()) backingStore_.resize(size());
    backingStore_.beginPaint(shown);
    renderer_.paint(dynamic_cast<QImage&>(*backingStore_.paintDevice()), damage);
    backingStore_.endPaint();
    backingStore_.flush(shown);
}

}  // namespace qf
