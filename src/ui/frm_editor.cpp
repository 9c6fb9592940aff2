#include "ui/frm_editor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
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
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QValidator>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <utility>

#include "convert/experience.h"
#include "convert/name_text.h"
#include "convert/number_text.h"
#include "live/live_session.h"
#include "state/open_state.h"
#include "ui/announcer.h"
#include "ui/editor_layout.h"
#include "ui/frm_about.h"
#include "ui/messages.h"
#include "ui/path_text.h"
#include "ui/state_folders.h"
#include "ui/status_line.h"
#include "ui/tab_strip_accessible.h"
#include "ui/twips.h"

namespace tessaril::ui {

QSettings EditorSettings() {
    const QString organisation = QStringLiteral("Tessaril");
    const QString application = QStringLiteral("Tessaril Editor");
#ifdef _WIN32
    // A file in %APPDATA%, not the registry: the program is one unzipped file
    // that leaves nothing behind that a player cannot see and delete.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, organisation, application);
#else
    return QSettings(organisation, application);
#endif
}

namespace {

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

// The settings key of the folder of the last state opened or saved.
constexpr auto kLastFolderKey = "openDialog/lastFolder";

bool IsFolder(const QString& path) {
    return QFileInfo(path).isDir();
}

// A box never holds a zero character: text given to it stops before the first.
void SetBoxText(QLineEdit* box, const QString& text) {
    const qsizetype zero = text.indexOf(QChar(u'\0'));
    box->setText(zero < 0 ? text : text.left(zero));
}

// The message for a save that failed, from what went wrong.
QString FailureText(const std::filesystem::path& state, const Failure& failure) {
    const QString saved = QCoreApplication::translate("FrmEditor", "saved");
    switch (failure.kind) {
        case Failure::Kind::File:
            return FileFailure(state, StateFileError(failure.path, failure.action, failure.reason),
                               saved);
        case Failure::Kind::NotEditable:
            return FileFailure(state, UnsupportedStateError(failure.path, failure.reason), saved);
        case Failure::Kind::Game:  // the whole explanation, what reached the game included
        case Failure::Kind::Other:
            break;
    }
    return FromStd(failure.reason);
}

QFont WindowFont() {
    // The window is laid out for Arial's metrics. Liberation Sans and Arimo
    // have the same, for a system without Arial that offers no substitute of
    // its own (Wine, a bare Windows font folder).
    QFont font;
    font.setFamilies(
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace

FrmEditor::FrmEditor(UserPrompts* prompts, QWidget* parent)
    : QMainWindow(parent),
      ownPrompts_(prompts == nullptr ? std::make_unique<UserPrompts>() : nullptr),
      prompts_(prompts == nullptr ? ownPrompts_.get() : prompts),
      liveTimeout_(live::kDefaultTimeout) {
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
    status_ = new StatusLine(bar);
    status_->setObjectName(QStringLiteral("lblStatus"));
    bar->addWidget(status_, 1);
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
        markEdited(rule);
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
    if (rule.kind == RuleKind::Money) {
        markEdited(rule);
        return;
    }
    if (currentSlot_ == 0) {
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
    markEdited(rule);
}

void FrmEditor::markEdited(const FieldRule& rule) {
    if (filling_) {
        return;  // the window's own rewrite, not the player's edit
    }
    const std::size_t slot = currentSlot_ == 0 ? 0 : currentSlot_ - 1;
    switch (rule.kind) {
        case RuleKind::Name:
            edited_.MarkName(slot);
            break;
        case RuleKind::Experience:
            edited_.MarkField(slot, Field::ExpHigh);
            edited_.MarkField(slot, Field::ExpLow);
            break;
        case RuleKind::Numeric:
        case RuleKind::Class:
            edited_.MarkField(slot, *rule.field);
            if (rule.copy) {
                edited_.MarkField(slot, *rule.copy);
            }
            break;
        case RuleKind::Money:
            edited_.MarkMoney();
            break;
    }
}

void FrmEditor::ShowSelectedCharacter() {
    if (!saveAction_->isEnabled()) {
        return;
    }
    currentSlot_ = static_cast<std::uint8_t>(tabs_->currentIndex() + 1);
    // What the rules store while the fields are filled is the window's own
    // rewrite (a name padded with spaces), not an edit of the player's.
    filling_ = true;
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
    filling_ = false;
}

bool FrmEditor::loadFile(const QString& path) {
    return loadFile(PathFromQt(path));
}

bool FrmEditor::loadFile(const std::filesystem::path& path) {
    if (busy_) {
        return false;
    }
    std::unique_ptr<OpenState> opened;
    QString failure;
    {
        BusyCursor busy;
        try {
            opened = OpenFile::Load(path, backedUp_);
        } catch (const std::exception& error) {
            failure = FileFailure(path, error, tr("loaded"));
        }
    }
    if (!opened) {
        prompts_->showError(this, failure);
        return false;
    }
    currentFile_ = path;
    adopt(std::move(opened));
    rememberFolder(path);
    return true;
}

void FrmEditor::adopt(std::unique_ptr<OpenState> state) {
    state_ = std::move(state);
    image_ = state_->image();
    edited_ = {};
    showMoney();
    panel_->setEnabled(true);
    saveAction_->setEnabled(true);
    ShowSelectedCharacter();
    status_->showState(state_.get());
    const QString player = tabs_->tabText(tabs_->currentIndex());
    const QString kind = QString::fromStdString(state_->kind());
    announcer_->announce(state_->file().empty()
                             ? ConnectedMessage(kind, player)
                             : OpenedMessage(DisplayName(state_->file()), kind, player));
}

void FrmEditor::showMoney() {
    filling_ = true;
    SetBoxText(moneyBox_, QString::number(image_.Money()));
    filling_ = false;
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
    if (!saveAction_->isEnabled() || !state_ || busy_) {
        return;
    }
    // The money is parsed once, here; the box keeps it within three bytes.
    const std::optional<std::uint32_t> money = MoneyFromText(moneyBox_->text().toStdString());
    if (!money) {
        prompts_->showError(
            this,
            tr("The money %1 does not fit in the game's three bytes.").arg(moneyBox_->text()));
        return;
    }
    const Edits edits{image_, *money, edited_};
    std::optional<SaveOutcome> outcome;
    busy_ = true;
    {
        BusyCursor busy;
        outcome = state_->Save(edits, questions());
    }
    endBusy();
    if (outcome->result == SaveOutcome::Result::Failed) {
        status_->showState(state_.get());  // an earlier "Saved" must not linger past a failure
        prompts_->showError(this, FailureText(state_->file(), outcome->failure));
        return;
    }
    if (!outcome->saved()) {
        return;  // the player said No: the edits stay in the window
    }
    // The fields keep what they show; the image and the money follow the state.
    image_ = state_->image();
    edited_ = {};
    showMoney();
    status_->showSaved(*state_, outcome->backups);
    // A status bar is not read out by itself: tell screen readers.
    announcer_->announce(status_->accessibleName());
    if (!state_->file().empty()) {
        rememberFolder(state_->file());
    }
}

SaveQuestions FrmEditor::questions() {
    // A question is no busy time: the pointer is the usual one while it is asked.
    const auto ask = [this](const QString& text, const QString& yes) {
        QApplication::restoreOverrideCursor();
        const bool answer = prompts_->confirm(this, text, yes);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return answer;
    };
    SaveQuestions questions;
    questions.overwriteChanged = [this, ask] {
        return ask(tr("The file %1 has changed on disk since it was loaded. "
                      "Save your edits into it anyway?")
                       .arg(DisplayName(state_->file())),
                   tr("Save"));
    };
    questions.saveWithoutBackup = [ask](const std::filesystem::path& backup,
                                        const Failure& failure) {
        return ask(
            tr("The backup %1 could not be written.\n\n%2\n\n"
               "Save without a backup?")
                .arg(DisplayPath(backup),
                     FailedStep(StateFileError(failure.path, failure.action, failure.reason))),
            tr("Save"));
    };
    questions.overwriteGameChanges = [this, ask](const std::vector<std::uint32_t>& addresses) {
        QStringList names;
        for (const std::uint32_t address : addresses) {
            const QString name = QString::fromStdString(FieldNameAt(address));
            if (!names.contains(name)) {
                names << name;
            }
        }
        return ask(tr("The game has changed %1 since the editor read it, and your edits change "
                      "it too. Write your edits over the game's values?")
                       .arg(names.join(QStringLiteral(", "))),
                   tr("Write"));
    };
    return questions;
}

void FrmEditor::rememberFolder(const std::filesystem::path& file) {
    // Written only when it changes: each write rewrites the settings file.
    const QString folder = QtFromPath(file.parent_path());
    QSettings settings = EditorSettings();
    if (settings.value(QLatin1String(kLastFolderKey)).toString() != folder) {
        settings.setValue(QLatin1String(kLastFolderKey), folder);
    }
}

namespace {

// The port asked for last, offered by the next connect.
constexpr auto kPortSetting = "retroarch/port";

}  // namespace

void FrmEditor::fileConnect() {
    if (busy_) {
        return;
    }
    QSettings settings = EditorSettings();
    const int remembered = settings.value(kPortSetting, live::kDefaultPort).toInt();
    const int port = prompts_->askRetroArchPort(
        this, remembered > 0 && remembered <= 65535 ? remembered : live::kDefaultPort);
    if (port <= 0 || port > 65535) {
        return;
    }
    if (settings.value(kPortSetting).toInt() != port) {
        settings.setValue(kPortSetting, port);
    }
    connectLive(static_cast<std::uint16_t>(port));
}

bool FrmEditor::connectLive(std::uint16_t port) {
    if (busy_) {
        return false;
    }
    auto session = std::make_unique<live::LiveSession>(port, liveTimeout_);
    bool connected = false;
    QString reason;
    busy_ = true;
    {
        BusyCursor busy;
        try {
            session->Connect();
            connected = true;
        } catch (const live::LiveError& error) {
            reason = QString::fromStdString(error.what());
        }
    }
    endBusy();
    if (!connected) {
        prompts_->showError(this,
                            tr("The party could not be read from RetroArch.\n\n%1").arg(reason));
        return false;
    }
    // Filled as a loaded state fills the window; no file is written from now on.
    adopt(std::move(session));
    return true;
}

void FrmEditor::endBusy() {
    busy_ = false;
    if (std::exchange(closeWhenDone_, false)) {
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

void FrmEditor::closeEvent(QCloseEvent* event) {
    // The game waits paused on a save in progress: the window closes after it.
    if (busy_) {
        event->ignore();
        closeWhenDone_ = true;
        return;
    }
    QMainWindow::closeEvent(event);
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
