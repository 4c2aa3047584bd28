#include "device/save_file_dialog.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QWindow>

#include "runtime/core/components.h"
#include "runtime/io/files.h"

namespace qf {
namespace {

class AcceptingDialog : public SaveFileDialog {
public:
    void save(std::string jpeg, const std::string& defaultName) override {
        if (!files().resolve(Place::Pictures, defaultName).write(jpeg)) dispatchEvent(IO_ERROR);
    }

    bool isOpen() const override { return false; }
};

/// Runs quillfen-save-as, which lies beside the game and keeps the widgets out of it.
class HostDialog : public SaveFileDialog {
public:
    /// A dialog left open when the game ends goes with it, and reports nothing.
    ~HostDialog() override {
        if (!isOpen()) return;
        process_->disconnect();
        process_->kill();
        process_->waitForFinished();
    }

    void save(std::string jpeg, const std::string& defaultName) override {
        if (isOpen()) return;
        const auto offered = files().resolve(Place::Pictures, defaultName).nativePath();
        std::error_code ignored;
        std::filesystem::create_directories(offered.parent_path(), ignored);

        jpeg_ = std::move(jpeg);
        process_ = std::make_unique<QProcess>();
        // Like the game's own, the dialog's Qt messages are not the player's business.
        process_->setStandardErrorFile(QProcess::nullDevice());
        QObject::connect(process_.get(), &QProcess::errorOccurred, process_.get(),
                         [this](QProcess::ProcessError error) {
                             if (error == QProcess::FailedToStart) dispatchEvent(IO_ERROR);
                         });
        QObject::connect(process_.get(), &QProcess::finished, process_.get(),
                         [this](int code, QProcess::ExitStatus status) { finish(code, status); });
        const QWindow* game = QGuiApplication::focusWindow();
        process_->start(
            QFile::decodeName((assetsDir().parent_path() / "quillfen-save-as").c_str()),
            {QFile::decodeName(offered.c_str()), QString::number(game ? game->winId() : 0)});
    }

    bool isOpen() const override { return process_ && process_->state() != QProcess::NotRunning; }

private:
    void finish(int code, QProcess::ExitStatus status) {
        const std::string jpeg = std::exchange(jpeg_, {});
        // A dialog that crashed has lost the picture as surely as a failed write.
        if (status == QProcess::CrashExit) return dispatchEvent(IO_ERROR);
        if (code != 0) return;
        QByteArray path = process_->readAllStandardOutput();
        if (path.endsWith('\n')) path.chop(1);
        if (!File(path.toStdString()).write(jpeg)) dispatchEvent(IO_ERROR);
    }

    std::string jpeg_;
    std::unique_ptr<QProcess> process_;
};

}  // namespace

bool saveDialogIsOpen() {
    const auto* dialog = findComponent<SaveFileDialog>();
    return dialog && dialog->isOpen();
}

std::shared_ptr<SaveFileDialog> makeSaveFileDialog() {
    // The driver and the tools run off screen, where no one could answer a dialog.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
        QGuiApplication::platformName() != "offscreen") {
        return std::make_shared<HostDialog>();
    }
    return std::make_shared<AcceptingDialog>();
}

}  // namespace qf
