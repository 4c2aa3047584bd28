#include "device/save_file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QWindow>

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

class HostDialog : public SaveFileDialog {
public:
    void save(std::string jpeg, const std::string& defaultName) override {
        if (isOpen()) return;
        const auto offered = files().resolve(Place::Pictures, defaultName).nativePath();
        std::error_code ignored;
        std::filesystem::create_directories(offered.parent_path(), ignored);

        dialog_ = std::make_unique<QFileDialog>(nullptr, QString(),
                                                QFile::decodeName(offered.c_str()), "JPEG (*.jpg)");
        dialog_->setAcceptMode(QFileDialog::AcceptSave);
        dialog_->setDefaultSuffix("jpg");
        dialog_->setAttribute(Qt::WA_QuitOnClose, false);
        dialog_->setModal(true);
        QObject::connect(dialog_.get(), &QFileDialog::fileSelected, dialog_.get(),
                         [this, jpeg = std::move(jpeg)](const QString& path) {
                             const File chosen(QFile::encodeName(path).toStdString());
                             if (!chosen.write(jpeg)) dispatchEvent(IO_ERROR);
                         });
        // Belonging to the game's window keeps the dialog above it in full screen.
        dialog_->winId();
        dialog_->windowHandle()->setTransientParent(QGuiApplication::focusWindow());
        dialog_->show();
    }

    bool isOpen() const override { return dialog_ && dialog_->isVisible(); }

private:
    std::unique_ptr<QFileDialog> dialog_;
};

}  // namespace

std::shared_ptr<SaveFileDialog> makeSaveFileDialog() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return std::make_shared<HostDialog>();
    }
    return std::make_shared<AcceptingDialog>();
}

}  // namespace qf
