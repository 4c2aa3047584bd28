/*
 * Exceptions unwind to one handler that returns a status, whereas Qt's fatal messages end the
 * process from within Qt's message handler.
 */
#include "app/failures.h"

#include <cstdlib>
#include <iostream>

#include <QString>

namespace qf {
namespace {

template <bool kVerbose>
void takeQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (kVerbose) std::cerr << "[Qt] " + message.toStdString() + "\n";
    if (type != QtFatalMsg) return;
    std::cerr << "quillfen: " << message.section('\n', 0, 0).toStdString() << '\n';
    std::_Exit(1);
}

}  // namespace

void routeQtMessages(const Options& options) {
    // Qt takes a plain function pointer, which can capture nothing, so the flag travels as a
    // template argument.
    qInstallMessageHandler(options.verbose ? takeQtMessage<true> : takeQtMessage<false>);
}

int runReportingFailure(const std::function<int()>& program) {
    try {
        return program();
    } catch (const std::exception& failure) {
        std::cerr << "quillfen: " << failure.what() << '\n';
        return 1;
    }
}

}  // namespace qf
