#pragma once

#include <functional>
#include <memory>

#include <QProcess>

#include "runtime/display/image.h"

namespace qf {

/// Only a failing test waits this long.
constexpr int kPatienceMs = 90'000;

/// An X server of the stage's size, and the programs that use it.
class VirtualScreen {
public:
    VirtualScreen();
    ~VirtualScreen();

    std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments) const;
    /// Runs a command of words split at spaces. Throws unless it ends well.
    QByteArray run(const QString& command) const;

    /// Asks again and again, until the condition holds or patience runs out.
    bool comesTrue(const std::function<bool()>& condition) const;
    bool comesToShow(const Image& picture) const;
    /// Whether the window that has the keyboard is called so.
    bool focusIsOn(const QString& windowName) const;

private:
    bool shows(const Image& picture) const;

    QProcess server_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
};

}  // namespace qf
