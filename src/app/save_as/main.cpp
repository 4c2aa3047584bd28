// quillfen-save-as PATH [WINDOW]: the game's "save as" dialog, in a process of its own so that the
// game need not carry the widgets. It opens on PATH, stays above the game's window WINDOW, prints
// the chosen path and ends with 0, or ends with 1 when the player cancels. Window 0 is none.

#include <iostream>
#include <string>

#include <signal.h>
#include <sys/prctl.h>

#include <QApplication>
#include <QFileDialog>
#include <QScreen>
#include <QWindow>

int main(int argc, char** argv) {
    // A dialog whose game has gone could only write where nobody looks.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const QApplication qt(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: quillfen-save-as PATH [WINDOW]\n";
        return 2;
    }
    QFileDialog dialog(nullptr, QString(), QFile::decodeName(argv[1]), "JPEG (*.jpg)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("jpg");
    // Belonging to the game's window keeps the dialog above it in full screen.
    if (const WId game = argc > 2 ? std::stoull(argv[2]) : 0) {
        dialog.winId();
        dialog.windowHandle()->setTransientParent(QWindow::fromWinId(game));
        // Qt would centre the dialog on the game's window, whose place it does not know.
        dialog.move(dialog.screen()->availableGeometry().center() - dialog.rect().center());
    }
    if (dialog.exec() != QDialog::Accepted) return 1;
    std::cout << QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString() << '\n';
    return 0;
}
