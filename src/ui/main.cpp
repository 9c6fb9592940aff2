#include <QApplication>
#include <QFileInfo>
#include <QTextStream>

#include "ui/frm_editor.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaril Editor"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 2) {
        QTextStream(stderr) << "Usage: tessaril-editor [STATE_FILE]\n";
        return 2;
    }

    tessaril::ui::FrmEditor window;
    window.centreOnScreen();
    window.show();
    if (arguments.size() == 2) {
        // Kept absolute, so that the open dialog and Save still find it.
        window.loadFile(QFileInfo(arguments.at(1)).absoluteFilePath());
    }
    return QApplication::exec();
}
