// Start-up of the editor to a shown window with a state, beside a twin that
// only lays out the same controls (the same menus, tabs, labels, boxes,
// lines and status line, in the same font), for a fresh-process comparison
// of instructions and peak memory:
//
//   tessaril-startup-bench editor|twin STATE
//
// measured with `valgrind --tool=callgrind` (instructions) and
// `/usr/bin/time -f %M` (peak memory); see the README's Benchmarks.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextStream>
#include <cstring>

#include "state/field_rules.h"
#include "ui/editor_layout.h"
#include "ui/frm_editor.h"
#include "ui/path_text.h"
#include "ui/twips.h"

using namespace tessaril;
using namespace tessaril::ui;

namespace {

// The window with nothing behind it: what laying out the controls costs.
class Twin : public QMainWindow {
public:
    Twin() {
        // The one family the system has of those with Arial's metrics.
        QString family = QStringLiteral("Arial");
        for (const QString& candidate : {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                         QStringLiteral("Arimo")}) {
            if (QFontDatabase::hasFamily(candidate)) {
                family = candidate;
                break;
            }
        }
        QFont font(family);
        font.setPointSizeF(8.25);
        setFont(font);
        QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
        for (const char* item : {"&Load", "&Save", "Save &As\u2026", "&Versions\u2026",
                                 "&Connect to RetroArch\u2026"}) {
            file->addAction(QString::fromUtf8(item));
        }
        file->addSeparator();
        file->addAction(QStringLiteral("&Exit"));
        QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
        edit->addAction(QStringLiteral("&Undo"));
        edit->addAction(QStringLiteral("&Redo"));
        menuBar()->addAction(QStringLiteral("&About"));

        auto* client = new QWidget(this);
        client->setFixedSize(TwipsSize(5670, 5070));
        setCentralWidget(client);
        auto* tabs = new QTabWidget(client);
        tabs->setGeometry(TwipsRect(120, 120, 5415, 4815));
        for (const char* caption : {"Player #1", "Player #2", "Player #3"}) {
            tabs->addTab(new QWidget(tabs), QString::fromLatin1(caption));
        }
        auto* panel = new QWidget(client);
        panel->setGeometry(TwipsRect(240, 600, 5055, 4215));
        for (const LabelPlacement& placement : kLabels) {
            auto* label = new QLabel(QString::fromLatin1(placement.caption), panel);
            label->move(TwipsToPixels(placement.left), TwipsToPixels(placement.top));
            label->adjustSize();
        }
        for (const auto& [element, top] : kLines) {
            auto* line = new QFrame(panel);
            line->setFrameShape(QFrame::HLine);
            line->setGeometry(0, TwipsToPixels(top), TwipsToPixels(kLineLength), 1);
        }
        for (const ControlPlacement& placement : kControls) {
            if (std::strcmp(placement.name, "cboClass") == 0) {
                auto* list = new QComboBox(panel);
                for (std::string_view entry : kClassEntries) {
                    list->addItem(QString::fromLatin1(entry.data(), qsizetype(entry.size())));
                }
                list->setGeometry(
                    TwipsRect(placement.left, placement.top, placement.width, kClassListHeight));
            } else {
                auto* box = new QLineEdit(QStringLiteral("123"), panel);
                box->setGeometry(
                    TwipsRect(placement.left, placement.top, placement.width, kBoxHeight));
            }
        }
        statusBar()->addWidget(new QLabel(QStringLiteral("tessaril.zs1 \u2014 ZSNES state (V143)")),
                               1);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3 ||
        (arguments[1] != QLatin1String("editor") && arguments[1] != QLatin1String("twin"))) {
        QTextStream(stderr) << "Usage: tessaril-startup-bench editor|twin STATE\n";
        return 2;
    }
    std::unique_ptr<QMainWindow> window;
    if (arguments[1] == QLatin1String("editor")) {
        auto editor = std::make_unique<FrmEditor>();
        editor->show();
        if (!editor->loadFile(PathFromQt(arguments[2]))) {
            return 1;
        }
        window = std::move(editor);
    } else {
        window = std::make_unique<Twin>();
        window->show();
    }
    // Shown and painted once, as a player first sees it.
    QApplication::processEvents();
    window->grab();
    return 0;
}
