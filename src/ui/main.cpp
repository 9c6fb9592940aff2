/*
 * Starts the editor: names the application, switches the interface to the remembered language or
 * else the system's, reads the command line, then shows the main window centred, loads any state
 * file named there into it and runs the event loop.
 */
#include <QApplication>
#include <QLocale>
#include <QTextStream>

#include "ui/command_line.h"
#include "ui/frm_editor.h"
#include "ui/languages.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tessaril"));
    QApplication::setApplicationName(QStringLiteral("Tessaril Editor"));
    QApplication::setApplicationVersion(QStringLiteral(TESSARIL_VERSION));

    // The language chosen in View > Language, else the system's.
    tessaril::ui::UseLanguage(app, tessaril::ui::StartLanguage(tessaril::ui::RememberedLanguage(),
                                                               QLocale::system().uiLanguages()));

    // QApplication has taken its own options out of argc and argv.
    const tessaril::ui::CommandLine commandLine =
        tessaril::ui::ParseCommandLine(tessaril::ui::CommandLineArguments(argc, argv));
    // A command line it cannot use prints the usage on standard error and exits with status 2
    // before any window opens.
    if (!commandLine.valid) {
        QTextStream(stderr) << "Usage: tessaril-editor [STATE_FILE]\n";
        return 2;
    }

    tessaril::ui::FrmEditor window;
    window.centreOnScreen();
    window.show();
    if (commandLine.stateFile) {
        window.loadFile(*commandLine.stateFile);
    }
    return QApplication::exec();
}
