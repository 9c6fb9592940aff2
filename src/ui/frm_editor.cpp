#include "ui/frm_editor.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>

#include "convert/experience.h"
#include "convert/name_text.h"
#include "convert/number_text.h"
#include "live/live_session.h"
#include "state/file_safety.h"
#include "state/state_file.h"
#include "ui/announcer.h"
#include "ui/frm_about.h"
#include "ui/path_text.h"
#include "ui/state_folders.h"
#include "ui/tab_strip_accessible.h"
#include "ui/twips.h"

namespace tessaril::ui {
namespace {

struct LabelPlacement {
    int element;
    const char* caption;
    int left;
    int top;
};

// Labels of the panel; each sizes itself to its text.
constexpr LabelPlacement kLabels[] = {
    {0, "Level:", 0, 0},        {1, "Class:", 1320, 0},
    {13, "Name:", 3480, 0},     {16, "HP:", 0, 720},
    {17, "MP:", 3240, 720},     {3, "Str:", 0, 1440},
    {4, "Agl:", 1320, 1440},    {5, "Vit:", 2640, 1440},
    {6, "Int:", 4080, 1440},    {7, "Spirit:", 0, 1920},
    {8, "Luck:", 1320, 1920},   {2, "Exp:", 2640, 1920},
    {9, "Attack:", 0, 2640},    {11, "Defense:", 2880, 2640},
    {10, "Evd Rate:", 0, 3120}, {12, "Mag Def:", 2880, 3120},
    {14, "Luc:", 0, 3840},      {15, "tessaril.example", 3360, 3960},
};

struct ControlPlacement {
    const char* name;
    int left;
    int top;
    int width;
    // objectName of the label in front of it, if it has one of its own. The
    // label of a pair ("HP:") is the pair's, not the left box's: that box is
    // told by its accessible name ("HP current"), as the right one is.
    const char* label;
};

constexpr int kBoxHeight = 255;
constexpr int kClassListHeight = 330;

// Every edit control of the panel, in focus order.
constexpr ControlPlacement kControls[] = {
    {"txtLevel", 480, 0, 495, "Label1_0"},     {"cboClass", 1920, 0, 1335, "Label1_1"},
    {"txtExp", 3000, 1920, 2055, "Label1_2"},  {"txtStr", 480, 1440, 495, "Label1_3"},
    {"txtAgl", 1800, 1440, 495, "Label1_4"},   {"txtVit", 3120, 1440, 495, "Label1_5"},
    {"txtInt", 4560, 1440, 495, "Label1_6"},   {"txtSpirit", 480, 1920, 495, "Label1_7"},
    {"txtLuck", 1800, 1920, 495, "Label1_8"},  {"txtATKL", 840, 2640, 615, nullptr},
    {"txtATKR", 1680, 2640, 615, nullptr},     {"txtEvdRateL", 840, 3120, 615, nullptr},
    {"txtEvdRateR", 1680, 3120, 615, nullptr}, {"txtDefL", 3720, 2640, 615, nullptr},
    {"txtDefR", 4440, 2640, 615, nullptr},     {"txtMagDefL", 3720, 3120, 615, nullptr},
    {"txtMagDefR", 4440, 3120, 615, nullptr},  {"txtName", 3960, 0, 1095, "Label1_13"},
    {"txtLuc", 480, 3840, 1815, "Label1_14"},  {"txtHPL", 480, 720, 615, nullptr},
    {"txtHPR", 1200, 720, 615, nullptr},       {"txtMPL", 3720, 720, 615, nullptr},
    {"txtMPR", 4440, 720, 615, nullptr},
};

// Separator lines, element and height; each runs past the panel's right
// edge, which clips it.
constexpr std::pair<int, int> kLines[] = {{0, 480}, {3, 1200}, {1, 2400}, {2, 3600}};
constexpr int kLineLength = 5160;

// The name field holds one byte per character.
class Latin1Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& /*pos*/) const override {
        for (const QChar c : input) {
            if (c.unicode() > 0xFF) {
                return Invalid;
            }
        }
        return Acceptable;
    }
};

// The busy pointer for the span of a file operation, restored on every exit.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// The editor's settings, whatever the application object is named.
QSettings EditorSettings() {
    return QSettings(QStringLiteral("Tessaril"), QStringLiteral("Tessaril Editor"));
}

// The settings key of the folder of the last state opened or saved.
constexpr auto kLastFolderKey = "openDialog/lastFolder";

// The time in the player's own form, to the second (two saves in a minute
// must read differently), without the zone name.
QString LocalTimeText(const QTime& time) {
    const QLocale locale = QLocale::system();
    QStringList parts = locale.timeFormat(QLocale::LongFormat).split(QLatin1Char(' '));
    parts.removeIf([](const QString& part) { return part.startsWith(QLatin1Char('t')); });
    return locale.toString(time, parts.join(QLatin1Char(' ')));
}

bool IsFolder(const QString& path) {
    return QFileInfo(path).isDir();
}

QString Reason(const std::exception& error) {
    if (const auto* fileError = dynamic_cast<const StateFileError*>(&error)) {
        return QString::fromUtf8(fileError->reason());
    }
    return QString::fromStdString(error.what());
}

// The message for a state file that could not be loaded or saved (doing is
// "loaded" or "saved").
QString FileFailure(const std::filesystem::path& path, const std::exception& error,
                    const QString& doing) {
    if (dynamic_cast<const UnsupportedStateError*>(&error) != nullptr) {
        QString finding = Reason(error);
        while (finding.endsWith(QLatin1Char('.'))) {
            finding.chop(1);
        }
        return QCoreApplication::translate("FrmEditor",
                                           "%1 is not a save state this editor can edit: %2.")
            .arg(DisplayPath(path), finding);
    }
    return QCoreApplication::translate("FrmEditor", "The state file %1 could not be %2.\n\n%3")
        .arg(DisplayPath(path), doing, Reason(error));
}

// One step of the file work that failed, for a message: "Could not rename
// /a/b.zs1.bak: Is a directory".
QString FailedStep(const std::exception& error) {
    const auto* fileError = dynamic_cast<const StateFileError*>(&error);
    if (fileError == nullptr) {
        return QString::fromStdString(error.what());
    }
    const QString action = fileError->action() == "status"
                               ? QStringLiteral("look at")
                               : QString::fromStdString(fileError->action());
    return QCoreApplication::translate("FrmEditor", "Could not %1 %2: %3")
        .arg(action, DisplayPath(fileError->path()), Reason(error));
}

// A box never holds a zero character: text given to it stops before the first.
void SetBoxText(QLineEdit* box, const QString& text) {
    const qsizetype zero = text.indexOf(QChar(u'\0'));
    box->setText(zero < 0 ? text : text.left(zero));
}

QFont WindowFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace

// The status bar's one line. The file name in it is elided in the middle when
// the line is too long, so that what follows the name (the kind, the time)
// always shows; the whole line stays the label's accessible name.
class StatusLabel : public QLabel {
public:
    explicit StatusLabel(QWidget* parent) : QLabel(parent) {
        setTextFormat(Qt::PlainText);  // a file name is shown as it is
        // The line never widens the window: it elides instead.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setIndent(4);
    }

    // The line is pieces joined by the file name.
    void setLine(const QStringList& pieces, const QString& name) {
        pieces_ = pieces;
        name_ = name;
        refresh();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        refresh();
    }

private:
    void refresh() {
        const QString full = pieces_.join(name_);
        QString shown = full;
        const QFontMetrics metrics(font());
        const int room = contentsRect().width() - indent();
        const auto names = pieces_.size() - 1;
        if (names > 0 && room > 0 && metrics.horizontalAdvance(full) > room) {
            const int rest = metrics.horizontalAdvance(pieces_.join(QString()));
            const int each = std::max(0, (room - rest) / int(names));
            shown = pieces_.join(metrics.elidedText(name_, Qt::ElideMiddle, each));
        }
        setText(shown);
        if (accessibleName() != full) {
            setAccessibleName(full);
            // Said outright: not every Qt version reports a new name by itself.
            QAccessibleEvent changed(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }

    QStringList pieces_;
    QString name_;
};

FrmEditor::FrmEditor(UserPrompts* prompts, QWidget* parent)
    : QMainWindow(parent),
      ownPrompts_(prompts == nullptr ? std::make_unique<UserPrompts>() : nullptr),
      prompts_(prompts == nullptr ? ownPrompts_.get() : prompts) {
    setObjectName(QStringLiteral("frmEditor"));
    setWindowTitle(QStringLiteral("Tessaril Editor v1.0"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/editor-32.png"));
    icon.addFile(QStringLiteral(":/icons/editor-16.png"));
    setWindowIcon(icon);
    setFont(WindowFont());
    setAcceptDrops(true);
    InstallTabStripAccessibility();  // before the tab strip is made

    buildMenus();
    buildControls();
    buildStatusBar();
    announcer_ = new Announcer(statusBar());
    buildTabShortcuts();
    wireRules();
    // The client area has a fixed size; the window fits itself around it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

FrmEditor::~FrmEditor() = default;

void FrmEditor::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->setFont(WindowFont());

    QAction* load = file->addAction(QStringLiteral("&Load"), this, &FrmEditor::fileLoad);
    load->setObjectName(QStringLiteral("mnuFileLoad"));
    load->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));

    saveAction_ = file->addAction(QStringLiteral("&Save"), this, &FrmEditor::fileSave);
    saveAction_->setObjectName(QStringLiteral("mnuFileSave"));
    saveAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAction_->setEnabled(false);

    QAction* connectLive =
        file->addAction(tr("&Connect to RetroArch\u2026"), this, &FrmEditor::fileConnect);
    connectLive->setObjectName(QStringLiteral("mnuFileConnect"));

    file->addSeparator()->setObjectName(QStringLiteral("mnuFileSep2"));

    QAction* exit = file->addAction(QStringLiteral("&Exit"), this, &QWidget::close);
    exit->setObjectName(QStringLiteral("mnuFileExit"));

    QAction* about = menuBar()->addAction(QStringLiteral("&About"), this, &FrmEditor::showAbout);
    about->setObjectName(QStringLiteral("mnuFileAbout"));
}

void FrmEditor::buildControls() {
    auto* client = new QWidget(this);
    client->setFixedSize(TwipsSize(5670, 5070));
    setCentralWidget(client);

    tabs_ = new QTabWidget(client);
    tabs_->setObjectName(QStringLiteral("tbsOptions"));
    tabs_->setGeometry(TwipsRect(120, 120, 5415, 4815));
    for (const char* caption : {"Player #1", "Player #2", "Player #3"}) {
        tabs_->addTab(new QWidget(tabs_), QString::fromLatin1(caption));
    }
    tabs_->tabBar()->setAccessibleName(tr("Players"));

    // The same panel serves every tab: it lies in front of the tab pages.
    panel_ = new QWidget(client);
    panel_->setObjectName(QStringLiteral("picOptions"));
    panel_->setGeometry(TwipsRect(240, 600, 5055, 4215));
    panel_->setEnabled(false);
    panel_->raise();

    QHash<QString, QLabel*> labels;
    for (const LabelPlacement& placement : kLabels) {
        auto* label = new QLabel(QString::fromLatin1(placement.caption), panel_);
        label->setObjectName(QStringLiteral("Label1_%1").arg(placement.element));
        label->move(TwipsToPixels(placement.left), TwipsToPixels(placement.top));
        label->adjustSize();
        labels.insert(label->objectName(), label);
    }

    for (const auto& [element, top] : kLines) {
        auto* line = new QFrame(panel_);
        line->setObjectName(QStringLiteral("Line1_%1").arg(element));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setLineWidth(1);
        line->setGeometry(0, TwipsToPixels(top), TwipsToPixels(kLineLength), 1);
    }

    QWidget* previous = tabs_;
    for (const ControlPlacement& placement : kControls) {
        const QString name = QString::fromLatin1(placement.name);
        QWidget* control = nullptr;
        if (name == QLatin1String("cboClass")) {
            classList_ = new QComboBox(panel_);
            for (std::string_view entry : kClassEntries) {
                classList_->addItem(QString::fromLatin1(entry.data(), entry.size()));
            }
            classList_->setCurrentIndex(-1);
            classList_->setGeometry(
                TwipsRect(placement.left, placement.top, placement.width, kClassListHeight));
            control = classList_;
        } else {
            auto* edit = new QLineEdit(panel_);
            edit->setAcceptDrops(false);  // a dropped state file goes to the window
            edit->setGeometry(
                TwipsRect(placement.left, placement.top, placement.width, kBoxHeight));
            boxes_.insert(name, edit);
            control = edit;
        }
        control->setObjectName(name);
        if (placement.label != nullptr) {
            labels.value(QString::fromLatin1(placement.label))->setBuddy(control);
        }
        setTabOrder(previous, control);
        previous = control;
    }

    nameBox_ = box("txtName");
    nameBox_->setMaxLength(static_cast<int>(kNameLength));
    nameBox_->setValidator(new Latin1Validator(nameBox_));
    expBox_ = box("txtExp");
    moneyBox_ = box("txtLuc");
}

void FrmEditor::buildStatusBar() {
    // Below the client area, which keeps its size and every control its place.
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbrStatus"));
    bar->setSizeGripEnabled(false);
    status_ = new StatusLabel(bar);
    status_->setObjectName(QStringLiteral("lblStatus"));
    bar->addWidget(status_, 1);

    savedTimer_ = new QTimer(this);
    savedTimer_->setObjectName(QStringLiteral("tmrSavedMessage"));
    savedTimer_->setSingleShot(true);
    savedTimer_->setInterval(kSavedMessageMs);
    connect(savedTimer_, &QTimer::timeout, this, &FrmEditor::showStateStatus);
}

void FrmEditor::buildTabShortcuts() {
    // Desktop tab strips switch pages with these keys from anywhere in the
    // window, not only while the strip has focus.
    struct TabKeys {
        const char* name;
        int step;
        QList<QKeySequence> keys;
    };
    const TabKeys rows[] = {
        {"actNextPlayer", 1, {Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown}},
        {"actPreviousPlayer", -1, {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageUp}},
    };
    for (const TabKeys& row : rows) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(row.name));
        action->setShortcuts(row.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        const int step = row.step;
        connect(action, &QAction::triggered, this, [this, step] { selectTabBy(step); });
        addAction(action);
    }
}

void FrmEditor::selectTabBy(int step) {
    const int count = tabs_->count();
    // The same as a click on that tab: the selection changes, which refills.
    tabs_->setCurrentIndex((tabs_->currentIndex() + step + count) % count);
    announcer_->announce(PlayerShownMessage(tabs_->tabText(tabs_->currentIndex()), panel_));
}

void FrmEditor::wireRules() {
    for (const FieldRule& rule : kFieldRules) {
        const QString name = QString::fromLatin1(rule.control.data(), rule.control.size());
        const QString accessible =
            QString::fromLatin1(rule.accessibleName.data(), rule.accessibleName.size());
        if (rule.kind == RuleKind::Class) {
            classList_->setAccessibleName(accessible);
            connect(classList_, &QComboBox::currentIndexChanged, this,
                    [this, &rule] { runRule(rule); });
            continue;
        }
        QLineEdit* edit = box(rule.control);
        edit->setAccessibleName(accessible);
        connect(edit, &QLineEdit::textChanged, this, [this, &rule] { runRule(rule); });
    }

    // A click on another tab arrives as a change of the selection; a click
    // on the tab already selected is seen by eventFilter.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { ShowSelectedCharacter(); });
    tabs_->tabBar()->installEventFilter(this);
}

bool FrmEditor::eventFilter(QObject* watched, QEvent* event) {
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (press && watched == tabs_->tabBar()) {
        // Only a left click is a click: the tab bar ignores the other buttons
        // for selecting, so they must not refill either.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int index = tabs_->tabBar()->tabAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && index >= 0 && index == tabs_->currentIndex()) {
            ShowSelectedCharacter();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QLineEdit* FrmEditor::box(std::string_view control) const {
    return boxes_.value(QString::fromLatin1(control.data(), control.size()));
}

CharRecord& FrmEditor::record() {
    return image_.records[currentSlot_ - 1];
}

void FrmEditor::clampBox(QLineEdit* edit, std::int32_t maximum) {
    const QString clamped = FromStd(ClampTextValue(edit->text().toStdString(), maximum));
    if (clamped != edit->text()) {
        edit->setText(clamped);  // runs this box's rule again, nested
        if (edit->hasFocus()) {
            announcer_->announce(ClampedMessage(edit->accessibleName(), clamped,
                                                clamped == QString::number(maximum)));
        }
    }
}

void FrmEditor::runRule(const FieldRule& rule) {
    if (rule.kind == RuleKind::Class) {
        const int entry = classList_->currentIndex();
        if (entry < 0 || currentSlot_ == 0) {
            return;  // no entry selected: the stored byte stays as it is
        }
        const double number = LeadingNumber(classList_->currentText().left(3).toStdString());
        record().Set(*rule.field, static_cast<std::int32_t>(RoundHalfEven(number)));
        return;
    }

    QLineEdit* edit = box(rule.control);
    if (edit->text().contains(QChar(u'\0'))) {
        SetBoxText(edit, edit->text());  // the rule runs again on the cut text
        return;
    }
    if (rule.kind != RuleKind::Name) {
        clampBox(edit, rule.maximum);
    }
    if (rule.kind == RuleKind::Money || currentSlot_ == 0) {
        return;
    }

    const double number = LeadingNumber(edit->text().toStdString());
    switch (rule.kind) {
        case RuleKind::Name:
            image_.names[currentSlot_ - 1] =
                NameFieldFromText(edit->text().toLatin1().toStdString());
            break;
        case RuleKind::Experience: {
            const ExpWords words = ExpToWords(number);
            record().Set(Field::ExpHigh, words.high);
            record().Set(Field::ExpLow, words.low);
            break;
        }
        case RuleKind::Numeric: {
            const auto whole = static_cast<std::int32_t>(RoundHalfEven(number));
            record().Set(*rule.field, whole);
            if (rule.copy) {
                record().Set(*rule.copy, whole);
            }
            break;
        }
        case RuleKind::Class:
        case RuleKind::Money:
            break;
    }
}

void FrmEditor::ShowSelectedCharacter() {
    if (!saveAction_->isEnabled()) {
        return;
    }
    currentSlot_ = static_cast<std::uint8_t>(tabs_->currentIndex() + 1);
    // Each row is read only when it is set: the rules of earlier rows may
    // have changed the record already.
    for (const FieldRule& rule : kFieldRules) {
        switch (rule.kind) {
            case RuleKind::Name: {
                const NameField& field = image_.names[currentSlot_ - 1];
                const std::string name = NameFromState(
                    std::string_view(reinterpret_cast<const char*>(field.data()), field.size()));
                SetBoxText(nameBox_, QString::fromLatin1(name.data(), qsizetype(name.size())));
                break;
            }
            case RuleKind::Experience:
                SetBoxText(expBox_, FromStd(DecimalText(ExpFromWords(
                                        static_cast<std::int16_t>(record().Get(Field::ExpHigh)),
                                        static_cast<std::int16_t>(record().Get(Field::ExpLow))))));
                break;
            case RuleKind::Numeric:
                SetBoxText(box(rule.control), FromStd(DecimalText(record().Get(*rule.field))));
                break;
            case RuleKind::Class: {
                const std::int32_t stored = record().Get(Field::Class);
                classList_->setCurrentIndex(stored < classList_->count() ? stored : -1);
                break;
            }
            case RuleKind::Money:
                break;  // the money belongs to the state, not to a character
        }
    }
}

bool FrmEditor::loadFile(const QString& path) {
    return loadFile(PathFromQt(path));
}

bool FrmEditor::loadFile(const std::filesystem::path& path) {
    std::optional<LoadedState> loaded;
    std::optional<FileStamp> stamp;
    QString failure;
    {
        BusyCursor busy;
        try {
            // The stamp before the read: a change in between shows at Save.
            stamp = TakeStamp(path);
            loaded = LoadState(path);
        } catch (const std::exception& error) {
            failure = FileFailure(path, error, tr("loaded"));
        }
    }
    if (!loaded) {
        prompts_->showError(this, failure);
        return false;
    }

    endLive();
    image_ = loaded->image;
    kind_ = QString::fromStdString(loaded->kind);
    currentFile_ = path;
    loadedStamp_ = stamp;
    SetBoxText(moneyBox_, QString::number(image_.Money()));
    panel_->setEnabled(true);
    saveAction_->setEnabled(true);
    ShowSelectedCharacter();
    showStateStatus();
    announcer_->announce(
        OpenedMessage(DisplayName(currentFile_), kind_, tabs_->tabText(tabs_->currentIndex())));
    rememberFolder();
    return true;
}

void FrmEditor::fileLoad() {
    const FolderBases bases = CurrentFolderBases();
    const QStringList candidates = EmulatorStateFolders(kEmulatorFolders, CurrentPlatform(), bases);
    OpenDialogRequest request;
    request.sidebarFolders = ExistingFolders(candidates, IsFolder);
    if (!currentFile_.empty() && IsFolder(QtFromPath(currentFile_.parent_path()))) {
        request.start = QtFromPath(currentFile_);  // its folder, its name filled in
    } else {
        request.start =
            StartFolder(EditorSettings().value(QLatin1String(kLastFolderKey)).toString(),
                        candidates, bases.home, IsFolder);
    }
    const QString picked = prompts_->pickStateFile(this, request);
    if (!picked.isEmpty()) {
        loadFile(picked);
    }
}

void FrmEditor::fileSave() {
    if (live_ && saveAction_->isEnabled()) {
        saveLive();
        return;
    }
    if (!saveAction_->isEnabled() || currentFile_.empty()) {
        return;
    }
    std::optional<FileStamp> now;
    try {
        now = TakeStamp(currentFile_);
    } catch (const std::exception& error) {
        showStateStatus();
        prompts_->showError(this, FileFailure(currentFile_, error, tr("saved")));
        return;
    }
    // A file that has gone is no question: the save reports it.
    bool backedUp = false;
    if (now && (!confirmOverwriteIfChanged(*now) || !backUpBeforeFirstSave(backedUp))) {
        return;
    }

    std::optional<LoadedState> reloaded;
    QString failure;
    {
        BusyCursor busy;
        try {
            reloaded = SaveState(currentFile_, image_, moneyBox_->text().toStdString());
        } catch (const std::exception& error) {
            failure = FileFailure(currentFile_, error, tr("saved"));
        }
    }
    if (!reloaded) {
        showStateStatus();  // an earlier "Saved" must not linger past a failure
        prompts_->showError(this, failure);
        return;
    }
    // The fields keep what they show; the image and the money follow the file.
    image_ = reloaded->image;
    kind_ = QString::fromStdString(reloaded->kind);
    try {
        loadedStamp_ = TakeStamp(currentFile_);
    } catch (const std::exception&) {
        loadedStamp_.reset();  // unknown: the next save asks
    }
    SetBoxText(moneyBox_, QString::number(image_.Money()));
    showSavedStatus(backedUp);
    rememberFolder();
}

void FrmEditor::showStateStatus() {
    savedTimer_->stop();
    if (live_) {
        status_->setLine({liveStatus()}, {});
        status_->setToolTip({});
        return;
    }
    if (currentFile_.empty()) {
        status_->setLine({}, {});
        status_->setToolTip({});
        return;
    }
    const QString kind = kind_.isEmpty() ? QString() : QStringLiteral(" \u2014 ") + kind_;
    status_->setLine({QString(), kind}, DisplayName(currentFile_));
    status_->setToolTip(DisplayPath(currentFile_));
}

void FrmEditor::showSavedStatus(bool backedUp) {
    const QString time = LocalTimeText(QTime::currentTime());
    QStringList pieces{tr("Saved "), tr(" at %1").arg(time)};
    if (backedUp) {
        // The backup is the state's own name with ".bak" added.
        pieces.last() += tr("; the original is kept as ");
        pieces << QStringLiteral(".bak");
    }
    status_->setLine(pieces, DisplayName(currentFile_));
    status_->setToolTip(DisplayPath(currentFile_));
    // A status bar is not read out by itself: tell screen readers.
    announcer_->announce(status_->accessibleName());
    savedTimer_->start();
}

void FrmEditor::rememberFolder() const {
    EditorSettings().setValue(QLatin1String(kLastFolderKey),
                              QtFromPath(currentFile_.parent_path()));
}

bool FrmEditor::confirmOverwriteIfChanged(const FileStamp& now) {
    if (loadedStamp_ && now == *loadedStamp_) {
        return true;
    }
    return prompts_->confirm(this,
                             tr("The file %1 has changed on disk since it was loaded. "
                                "Save your edits into it anyway?")
                                 .arg(DisplayName(currentFile_)),
                             tr("Save"));
}

bool FrmEditor::backUpBeforeFirstSave(bool& backedUp) {
    if (backedUp_.contains(currentFile_)) {
        return true;
    }
    QString step;
    {
        BusyCursor busy;
        try {
            MakeBackup(currentFile_);
        } catch (const std::exception& error) {
            step = FailedStep(error);
        }
    }
    if (step.isEmpty()) {
        backedUp_.insert(currentFile_);
        backedUp = true;
        return true;
    }
    return prompts_->confirm(this,
                             tr("The backup %1 could not be written.\n\n%2\n\n"
                                "Save without a backup?")
                                 .arg(DisplayPath(BackupPathOf(currentFile_)), step),
                             tr("Save"));
}

namespace {

// The port asked for last, offered by the next connect.
constexpr auto kPortSetting = "retroarch/port";

// What the player knows the game's bytes as: "Player #2 Level", "Luc".
QString DescribeGameByte(std::uint32_t address) {
    const auto within = [&](Region region) {
        const RegionLayout& layout = LayoutOf(region);
        return address >= layout.wramOffset && address - layout.wramOffset < layout.size;
    };
    if (within(Region::Money)) {
        return QStringLiteral("Luc");
    }
    if (within(Region::Names)) {
        return QStringLiteral("Player #%1 Name")
            .arg((address - LayoutOf(Region::Names).wramOffset) / kNameFieldSize + 1);
    }
    const std::uint32_t offset = address - LayoutOf(Region::Records).wramOffset;
    const QString player = QStringLiteral("Player #%1 ").arg(offset / kRecordSize + 1);
    const std::uint32_t inRecord = offset % kRecordSize;
    for (const FieldLayout& field : kRecordLayout) {
        if (inRecord < field.offset || inRecord >= field.offset + field.width) {
            continue;
        }
        if (field.field == Field::ExpHigh || field.field == Field::ExpLow) {
            return player + QStringLiteral("Exp");
        }
        for (const FieldRule& rule : kFieldRules) {
            if (rule.field == field.field || rule.copy == field.field) {
                return player + QString::fromLatin1(rule.accessibleName.data(),
                                                    qsizetype(rule.accessibleName.size()));
            }
        }
    }
    return player + QStringLiteral("data");
}

QString DescribeGameBytes(const std::vector<std::uint32_t>& addresses) {
    QStringList names;
    for (const std::uint32_t address : addresses) {
        const QString name = DescribeGameByte(address);
        if (!names.contains(name)) {
            names << name;
        }
    }
    return names.join(QStringLiteral(", "));
}

}  // namespace

void FrmEditor::fileConnect() {
    QSettings settings = EditorSettings();
    const int remembered = settings.value(kPortSetting, live::kDefaultPort).toInt();
    const int port = prompts_->askRetroArchPort(
        this, remembered > 0 && remembered <= 65535 ? remembered : live::kDefaultPort);
    if (port <= 0 || port > 65535) {
        return;
    }
    settings.setValue(kPortSetting, port);
    connectLive(static_cast<std::uint16_t>(port));
}

bool FrmEditor::connectLive(std::uint16_t port) {
    auto session = std::make_unique<live::LiveSession>(port);
    std::optional<StateImage> image;
    QString reason;
    {
        BusyCursor busy;
        try {
            image = session->Connect();
        } catch (const live::LiveError& error) {
            reason = QString::fromStdString(error.what());
        }
    }
    if (!image) {
        prompts_->showError(this,
                            tr("The party could not be read from RetroArch.\n\n%1").arg(reason));
        return false;
    }

    // Filled as a loaded state fills the window; no file is written from now on.
    live_ = std::move(session);
    image_ = *image;
    SetBoxText(moneyBox_, QString::number(image_.Money()));
    panel_->setEnabled(true);
    saveAction_->setEnabled(true);
    ShowSelectedCharacter();
    showStateStatus();
    return true;
}

QString FrmEditor::liveStatus() const {
    return tr("Live: RetroArch %1 \u2014 %2")
        .arg(QString::fromStdString(live_->game().version),
             QString::fromStdString(live_->game().content));
}

void FrmEditor::saveLive() {
    const auto overwrite = [this](const std::vector<std::uint32_t>& conflicts) {
        QApplication::restoreOverrideCursor();  // the question is no busy time
        const bool yes = prompts_->confirm(
            this,
            tr("The game has changed %1 since the editor read it, and your edits change it "
               "too. Write your edits over the game's values?")
                .arg(DescribeGameBytes(conflicts)),
            tr("Write"));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return yes;
    };
    std::optional<StateImage> written;
    QString reason;
    bool failed = false;
    {
        BusyCursor busy;
        try {
            written = live_->Save(image_, moneyBox_->text().toStdString(), overwrite);
        } catch (const live::LiveError& error) {
            reason = QString::fromStdString(error.what());
            failed = true;
        }
    }
    if (failed) {
        showStateStatus();  // an earlier "written" must not linger past a failure
        prompts_->showError(this,
                            tr("Your edits could not be written into the game.\n\n%1").arg(reason));
        return;
    }
    if (!written) {
        return;  // the player kept the game's values; the edits stay in the window
    }
    // As after saving a file: the fields keep what they show, the image and
    // the money follow the game.
    image_ = *written;
    SetBoxText(moneyBox_, QString::number(image_.Money()));
    status_->setLine(
        {liveStatus() +
         tr(" \u2014 written into the game at %1").arg(LocalTimeText(QTime::currentTime()))},
        {});
    announcer_->announce(status_->accessibleName());
    savedTimer_->start();
}

void FrmEditor::endLive() {
    live_.reset();
}

namespace {

// The local file a drag carries first, or nothing for anything else.
QString FirstLocalFile(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasUrls() || mime->urls().isEmpty()) {
        return {};
    }
    const QUrl url = mime->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// A dropped state is read, never taken: a source that honours a move would
// delete the player's file.
std::optional<Qt::DropAction> ReadingAction(Qt::DropActions offered) {
    if (offered.testFlag(Qt::CopyAction)) {
        return Qt::CopyAction;
    }
    if (offered.testFlag(Qt::LinkAction)) {
        return Qt::LinkAction;
    }
    return std::nullopt;
}

// Accepts a drag or drop of a local file as a copy or a link; refuses
// anything else. Returns the file accepted.
QString AcceptAsReading(QDropEvent* event) {
    const QString path = FirstLocalFile(event->mimeData());
    const auto action = ReadingAction(event->possibleActions());
    if (path.isEmpty() || !action) {
        event->ignore();
        return {};
    }
    event->setDropAction(*action);
    event->accept();
    return path;
}

}  // namespace

void FrmEditor::dragEnterEvent(QDragEnterEvent* event) {
    AcceptAsReading(event);
}

void FrmEditor::dragMoveEvent(QDragMoveEvent* event) {
    AcceptAsReading(event);
}

void FrmEditor::dropEvent(QDropEvent* event) {
    const QString path = AcceptAsReading(event);
    if (!path.isEmpty()) {
        loadFile(path);
    }
}

void FrmEditor::showAbout() {
    FrmAbout about(this);
    about.exec();
}

void FrmEditor::centreOnScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        adjustSize();
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

}  // namespace tessaril::ui
