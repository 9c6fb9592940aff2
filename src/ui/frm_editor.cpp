#include "ui/frm_editor.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <filesystem>
#include <optional>
#include <utility>

#include "live/live_session.h"
#include "state/versions.h"
#include "ui/announcer.h"
#include "ui/character_panel.h"
#include "ui/editor_settings.h"
#include "ui/field_accessible.h"
#include "ui/file_drop.h"
#include "ui/frm_about.h"
#include "ui/frm_versions.h"
#include "ui/languages.h"
#include "ui/messages.h"
#include "ui/path_text.h"
#include "ui/state_folders.h"
#include "ui/status_line.h"
#include "ui/tab_strip_accessible.h"
#include "ui/twips.h"

namespace tessaril {
namespace ui {

// The pointer while File > Load reads a file, until it ends (or a failure
// is about to be shown).
class WaitPointer {
public:
    WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { end(); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
    void end() {
        if (std::exchange(on_, false)) {
            QApplication::restoreOverrideCursor();
        }
    }

private:
    bool on_ = true;
};

namespace {

// The pointer of a program at work in the background, for as long as a
// save, a restore or a connect runs; the usual one while a question is open.
class BusyPointer {
public:
    static void Set(bool busy) {
        if (busy && !on_) {
            QApplication::setOverrideCursor(Qt::BusyCursor);
        } else if (!busy && on_) {
            QApplication::restoreOverrideCursor();
        }
        on_ = busy;
    }

private:
    static inline bool on_ = false;
};

bool IsFolder(const QString& path) {
    return QFileInfo(path).isDir();
}

QFont WindowFont() {
    // The window is laid out for Arial's metrics. Liberation Sans and Arimo
    // have the same, for a system without Arial that offers no substitute of
    // its own (Wine, a bare Windows font folder). One family is chosen once,
    // the first the system has: a list of families or a style hint would
    // have each looked up, with its fallbacks, at every start.
    static const QString family = [] {
        for (const QString& candidate : {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                         QStringLiteral("Arimo")}) {
            if (QFontDatabase::hasFamily(candidate)) {
                return candidate;
            }
        }
        return QStringLiteral("Arial");  // the system's own substitute, then
    }();
    QFont font(family);
    font.setPointSizeF(8.25);
    font.setWeight(QFont::Normal);
    return font;
}

constexpr const char* kCannotChange = QT_TRANSLATE_NOOP(
    "tessaril::ui::FrmEditor", "The party cannot be changed until the work under way has ended.");

}  // namespace

FrmEditor::FrmEditor(UserPrompts* prompts, QWidget* parent)
    : QMainWindow(parent),
      ownPrompts_(prompts == nullptr ? std::make_unique<UserPrompts>() : nullptr),
      prompts_(prompts == nullptr ? ownPrompts_.get() : prompts) {
    setObjectName(QStringLiteral("frmEditor"));
    // "[*]" shows unsaved edits the way desktop editors do.
    setWindowTitle(tr("Tessaril Editor v1.0") + QStringLiteral("[*]"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/editor-32.png"));
    icon.addFile(QStringLiteral(":/icons/editor-16.png"));
    setWindowIcon(icon);
    setFont(WindowFont());
    setAcceptDrops(true);
    InstallTabStripAccessibility();  // before the tab strip is made
    InstallFieldAccessibility();     // and the fields

    session_ = new EditorSession(this);
    session_->setAsker([this](const EditorSession::Question& question) { return ask(question); });
    buildMenus();
    buildControls();
    buildStatusBar();
    announcer_ = new Announcer(statusBar());
    buildTabShortcuts();
    bindFields();
    bindSession();
    // The client area has a fixed size; the window fits itself around it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

FrmEditor::~FrmEditor() {
    // What the widgets do as they go (focus and tabs changing, their last
    // events) no longer reaches this window, which is half gone by then.
    disconnect(qApp, nullptr, this, nullptr);
    tabs_->disconnect(this);
    tabs_->tabBar()->removeEventFilter(this);
    panel_->disconnect(this);
    for (const FieldRule& rule : kFieldRules) {
        panel_->control(rule)->removeEventFilter(this);
    }
    // The work may be asking this window: it ends (its questions answered
    // No) before the window goes.
    delete session_;
}

void FrmEditor::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->setFont(WindowFont());

    QAction* load = file->addAction(tr("&Load"), this, &FrmEditor::fileLoad);
    load->setObjectName(QStringLiteral("mnuFileLoad"));
    load->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));

    saveAction_ = file->addAction(tr("&Save"), this, &FrmEditor::fileSave);
    saveAction_->setObjectName(QStringLiteral("mnuFileSave"));
    saveAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAction_->setEnabled(false);

    saveAsAction_ = file->addAction(tr("Save &As\u2026"), this, &FrmEditor::fileSaveAs);
    saveAsAction_->setObjectName(QStringLiteral("mnuFileSaveAs"));
    saveAsAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    saveAsAction_->setEnabled(false);

    versionsAction_ = file->addAction(tr("&Versions\u2026"), this, &FrmEditor::fileVersions);
    versionsAction_->setObjectName(QStringLiteral("mnuFileVersions"));
    versionsAction_->setEnabled(false);

    QAction* connectLive =
        file->addAction(tr("&Connect to RetroArch\u2026"), this, &FrmEditor::fileConnect);
    connectLive->setObjectName(QStringLiteral("mnuFileConnect"));

    file->addSeparator()->setObjectName(QStringLiteral("mnuFileSep2"));

    QAction* exit = file->addAction(tr("&Exit"), this, &QWidget::close);
    exit->setObjectName(QStringLiteral("mnuFileExit"));

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    edit->setFont(WindowFont());
    undoAction_ = edit->addAction(tr("&Undo"), this, [this] { changeBack(true); });
    undoAction_->setObjectName(QStringLiteral("mnuEditUndo"));
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction_ = edit->addAction(tr("&Redo"), this, [this] { changeBack(false); });
    redoAction_->setObjectName(QStringLiteral("mnuEditRedo"));
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    showHistory();

    // The language takes effect at the next start: the menu says so.
    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    view->setFont(WindowFont());
    QMenu* languages = view->addMenu(tr("&Language (from the next start)"));
    languages->setObjectName(QStringLiteral("mnuViewLanguage"));
    languages->setFont(WindowFont());
    auto* group = new QActionGroup(languages);
    const QString chosen = StartLanguage(RememberedLanguage(), {CurrentLanguage()});
    for (const Language& language : Languages()) {
        const QString code = language.code;
        const QString name = language.ownName;
        QAction* item = languages->addAction(name);
        item->setObjectName(QStringLiteral("mnuViewLanguage_%1").arg(code));
        item->setCheckable(true);
        item->setChecked(code == chosen);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, code, name] {
            RememberLanguage(code);
            status_->showNote(code == CurrentLanguage()
                                  ? tr("The editor speaks %1.").arg(name)
                                  : tr("The editor speaks %1 from its next start.").arg(name));
        });
    }

    QAction* about = menuBar()->addAction(tr("&About"), this, &FrmEditor::showAbout);
    about->setObjectName(QStringLiteral("mnuFileAbout"));
}

void FrmEditor::buildControls() {
    auto* client = new QWidget(this);
    client->setFixedSize(TwipsSize(5670, 5070));
    setCentralWidget(client);

    tabs_ = new QTabWidget(client);
    tabs_->setObjectName(QStringLiteral("tbsOptions"));
    tabs_->setGeometry(TwipsRect(120, 120, 5415, 4815));
    for (int player = 1; player <= 3; ++player) {
        tabs_->addTab(new QWidget(tabs_), PlayerName(player));
    }
    tabs_->tabBar()->setAccessibleName(tr("Players"));

    // The same panel serves every tab: it lies in front of the tab pages.
    panel_ = new CharacterPanel(client);
    panel_->setGeometry(TwipsRect(240, 600, 5055, 4215));
    panel_->setEnabled(false);
    panel_->raise();
    setTabOrder(tabs_, panel_->firstControl());

    // A language longer than English widens the window by as much.
    if (const int growth = panel_->fitRowsToText(); growth > 0) {
        tabs_->resize(tabs_->width() + growth, tabs_->height());
        client->setFixedSize(client->width() + growth, client->height());
    }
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

void FrmEditor::bindFields() {
    for (const FieldRule& rule : kFieldRules) {
        QWidget* control = panel_->control(rule);
        control->setAccessibleName(FieldName(rule));
        // Undo and redo are the party's, across every box: a box's own
        // would take the keys first.
        control->installEventFilter(this);
    }
    connect(panel_, &CharacterPanel::typed, this, &FrmEditor::typed);
    // Keystrokes after the player left a box are a step of their own.
    connect(qApp, &QApplication::focusChanged, this, [this] { session_->document().EndStep(); });

    // A click on another tab arrives as a change of the selection; a click
    // on the tab already selected is seen by eventFilter.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { ShowSelectedCharacter(); });
    tabs_->tabBar()->installEventFilter(this);
}

void FrmEditor::bindSession() {
    EditorSession* session = session_;
    connect(session, &EditorSession::opened, this, &FrmEditor::opened);
    connect(session, &EditorSession::replaced, this, &FrmEditor::refill);
    connect(session, &EditorSession::fieldChanged, this,
            [this](std::size_t slot, const FieldRule& rule, const std::string& text) {
                // Another player's field shows when that player does.
                if (rule.kind == RuleKind::Money || slot + 1 == currentSlot_) {
                    panel_->show(rule, text);
                }
            });
    connect(session, &EditorSession::statusChanged, this, [this](const DocumentStatus& status) {
        setWindowModified(status.unsaved);
        showHistory();
    });
    connect(session, &EditorSession::workChanged, this, [this] {
        BusyPointer::Set(session_->work() != EditorSession::Work::None);
        showEditable();
    });
    connect(session, &EditorSession::loadFailed, this,
            [this](const std::filesystem::path& path, const Failure& failure) {
                if (loading_ != nullptr) {
                    loading_->end();
                }
                prompts_->showError(this, LoadFailureMessage(path, failure));
            });
    connect(session, &EditorSession::connectStarted, this, [this](std::uint16_t port) {
        status_->showNote(tr("Connecting to RetroArch on port %1\u2026").arg(port));
        announcer_->announce(status_->accessibleName());
    });
    connect(session, &EditorSession::connectFailed, this, [this](const Failure& failure) {
        showOpenState();
        prompts_->showError(this, ConnectFailureMessage(failure));
    });
    connect(session, &EditorSession::saveEnded, this, &FrmEditor::saveEnded);
    connect(session, &EditorSession::restoreEnded, this, &FrmEditor::restoreEnded);
    connect(session, &EditorSession::closeReady, this, &QWidget::close);
    connect(session, &EditorSession::workEnded, this, &FrmEditor::workEnded);
}

bool FrmEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit*>(watched) != nullptr) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* action : {undoAction_, redoAction_}) {
            if (action->shortcuts().contains(pressed)) {
                event->ignore();  // left to the window's Edit menu
                return true;
            }
        }
    }
    if (event->type() == QEvent::KeyPress &&
        (qobject_cast<QLineEdit*>(watched) != nullptr || watched == panel_->classList() ||
         watched == tabs_->tabBar())) {
        // The keys of an Undo or Redo with nothing to do reach the field: the
        // player is told so, and a box's own undo never runs.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (QAction* action : {undoAction_, redoAction_}) {
            if (action->shortcuts().contains(pressed)) {
                changeBack(action == undoAction_);
                return true;
            }
        }
    }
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

void FrmEditor::typed(const FieldRule& rule) {
    if (!session_->isOpen()) {
        return;  // no state to edit yet
    }
    EditDocument& document = session_->document();
    const std::size_t slot = currentSlot_ - 1u;
    if (!editable()) {
        // Only the class list can still change (the boxes are read-only):
        // back to what the party holds, which is about to be replaced.
        panel_->show(rule, ShownValue(document.image(), slot, rule));
        announcer_->announce(tr(kCannotChange));
        return;
    }
    if (rule.kind == RuleKind::Class) {
        QComboBox* classList = panel_->classList();
        document.ChooseClass(slot, classList->currentIndex());
        // A closed drop-down list that changes under the arrow keys is not
        // read out by Orca, which hears the change as a new accessible name, a
        // kind it ignores for such lists; the open list reads its entries.
        if (classList->hasFocus() && !classList->view()->isVisible()) {
            announcer_->announce(classList->currentText());
        }
        return;
    }
    const FieldText result = document.Type(slot, rule, panel_->text(rule));
    if (result.text != panel_->text(rule)) {
        panel_->show(rule, result.text);
    }
    if (result.corrected != FieldText::Corrected::No && panel_->control(rule)->hasFocus()) {
        announcer_->announce(CorrectedText(rule, result));
    }
}

void FrmEditor::showHistory() {
    const EditDocument& document = session_->document();
    undoAction_->setEnabled(editable() && document.canUndo());
    redoAction_->setEnabled(editable() && document.canRedo());
}

void FrmEditor::showEditable() {
    panel_->setReadOnly(!editable());
    showHistory();
}

void FrmEditor::showOpenState() {
    if (!session_->isOpen()) {
        return;
    }
    QString kind = openStateKind();
    if (session_->gameSilent()) {
        kind += tr(" (not answering)");
    }
    status_->showState(kind, session_->state()->file());
}

QString FrmEditor::openStateKind() const {
    return StateKindText(session_->state()->kind());
}

void FrmEditor::changeBack(bool undo) {
    if (!session_->isOpen()) {
        return;
    }
    if (!editable()) {
        announcer_->announce(tr(kCannotChange));
        return;
    }
    const std::optional<ChangedBack> changed = undo ? session_->undo() : session_->redo();
    if (!changed) {
        announcer_->announce(undo ? tr("Nothing to undo.") : tr("Nothing to redo."));
        return;
    }
    // The field it changed is shown: its player, then the field itself.
    if (changed->rule->kind != RuleKind::Money &&
        tabs_->currentIndex() != static_cast<int>(changed->slot)) {
        tabs_->setCurrentIndex(static_cast<int>(changed->slot));
    }
    panel_->control(*changed->rule)->setFocus(Qt::OtherFocusReason);
    announcer_->announce(ChangedBackText(*changed));
}

void FrmEditor::ShowSelectedCharacter() {
    if (!session_->isOpen()) {
        return;
    }
    currentSlot_ = static_cast<std::uint8_t>(tabs_->currentIndex() + 1);
    EditDocument& document = session_->document();
    document.EndStep();
    // Screen readers hear the field the player is in change; the others are
    // read as they are reached.
    const QuietFields quiet(panel_);
    for (const ShownField& field : document.Show(currentSlot_ - 1u)) {
        panel_->show(*field.rule, field.text);
    }
}

void FrmEditor::refill() {
    const QuietFields quiet(panel_);
    panel_->show(*RuleOf("txtLuc"), session_->document().moneyText());
    ShowSelectedCharacter();
}

bool FrmEditor::loadFile(const QString& path) {
    return loadFile(PathFromQt(path));
}

void FrmEditor::sayBusy(const QString& whatWaits) {
    QString note;
    switch (session_->work()) {
        case EditorSession::Work::Connecting:
            note = tr("The editor is still reading the game: %1").arg(whatWaits);
            break;
        case EditorSession::Work::Restoring:
            note = tr("A version is being restored: %1").arg(whatWaits);
            break;
        case EditorSession::Work::Saving:
        case EditorSession::Work::None:
            note = tr("A save is already under way: %1").arg(whatWaits);
            break;
    }
    status_->showNote(note);
    announcer_->announce(status_->accessibleName());
}

bool FrmEditor::loadFile(const std::filesystem::path& path) {
    if (busy()) {
        // Opened once the work has ended, and the party takes no changes
        // until then.
        session_->load(path);
        sayBusy(tr("%1 opens once it has ended; until then the party cannot be changed.")
                    .arg(DisplayName(path)));
        return false;
    }
    WaitPointer pointer;
    loading_ = &pointer;
    const bool loaded = session_->load(path);
    loading_ = nullptr;
    if (loaded) {
        RememberFolder(path);
    }
    return loaded;
}

void FrmEditor::opened() {
    {
        const QuietFields quiet(panel_);
        panel_->setEnabled(true);
        saveAction_->setEnabled(true);
        saveAsAction_->setEnabled(session_->isFile());
        versionsAction_->setEnabled(session_->isFile());
    }
    setWindowModified(session_->document().unsaved());
    showEditable();
    showOpenState();
    const QString kind = openStateKind();
    const QString player = tabs_->tabText(tabs_->currentIndex());
    announcer_->announce(session_->isLive()
                             ? ConnectedMessage(kind, player)
                             : OpenedMessage(DisplayName(session_->state()->file()), kind, player));
}

void FrmEditor::fileLoad() {
    const FolderBases bases = CurrentFolderBases();
    const QStringList candidates = EmulatorStateFolders(kEmulatorFolders, CurrentPlatform(), bases);
    OpenDialogRequest request;
    request.sidebarFolders = ExistingFolders(candidates, IsFolder);
    if (!currentFile().empty() && IsFolder(QtFromPath(currentFile().parent_path()))) {
        request.start = QtFromPath(currentFile());  // its folder, its name filled in
    } else {
        request.start = StartFolder(LastFolder(), candidates, bases.home, IsFolder);
    }
    const QString picked = prompts_->pickStateFile(this, request);
    if (!picked.isEmpty()) {
        loadFile(picked);
    }
}

void FrmEditor::fileSave() {
    if (!session_->isOpen()) {
        return;
    }
    if (busy()) {
        sayBusy(tr("save again once it has ended."));
        return;
    }
    session_->save();
}

void FrmEditor::fileSaveAs() {
    if (!session_->isFile()) {
        return;
    }
    if (busy()) {
        sayBusy(tr("save again once it has ended."));
        return;
    }
    const QString picked = prompts_->pickSaveFile(this, QtFromPath(session_->state()->file()));
    if (picked.isEmpty()) {
        return;
    }
    session_->save(PathFromQt(picked));
}

void FrmEditor::saveEnded(const SaveOutcome& outcome,
                          const std::optional<EditorSession::Waiting>& dropped) {
    showOpenState();
    switch (outcome.result) {
        case SaveOutcome::Result::Saved:
            status_->showSaved(outcome.backups);
            // A status bar is not read out by itself: tell screen readers.
            announcer_->announce(status_->accessibleName());
            if (session_->isFile()) {
                RememberFolder(session_->currentFile());
            }
            break;
        case SaveOutcome::Result::Declined:
            break;  // the player said No: the edits stay
        case SaveOutcome::Result::Failed: {
            QString message = SaveFailureMessage(session_->state()->file(), outcome.failure);
            if (dropped) {
                const QString name =
                    dropped->file.empty() ? tr("RetroArch") : DisplayName(dropped->file);
                message += QStringLiteral("\n\n") +
                           tr("%1 was not opened, so that your edits stay here.").arg(name);
            }
            if (session_->isFile() && outcome.failure.kind == Failure::Kind::File) {
                // A folder that takes no new file, a disk that is full: the
                // edits can still go elsewhere.
                if (prompts_->offer(this,
                                    message + QStringLiteral("\n\n") +
                                        tr("Save the edited state under another name?"),
                                    tr("Save &As\u2026"))) {
                    fileSaveAs();
                }
                break;
            }
            prompts_->showError(this, message);
            break;
        }
    }
}

bool FrmEditor::ask(const EditorSession::Question& question) {
    using Kind = EditorSession::Question::Kind;
    QString text;
    QString yes = tr("Save");
    switch (question.kind) {
        case Kind::OverwriteChanged:
            text = ChangedOnDiskQuestion(question.state);
            break;
        case Kind::SaveAsFromChanged:
            text = SaveAsFromChangedQuestion(question.state);
            break;
        case Kind::SaveWithoutBackup:
            text = SaveWithoutBackupQuestion(question.copy, question.failure);
            break;
        case Kind::GameChanged:
            text = GameChangedQuestion(question.addresses);
            yes = tr("Write");
            break;
        case Kind::RestoreOverChanged:
            text = RestoreOverChangedQuestion(question.state, question.version);
            yes = tr("Restore");
            break;
        case Kind::RestoreWithoutCopy:
            text = RestoreWithoutCopyQuestion(question.state, question.version, question.copy,
                                              question.failure);
            yes = tr("Restore without a copy");
            break;
    }
    // A question is no busy time, so the pointer is the usual one.
    BusyPointer::Set(false);
    QWidget* parent = QApplication::activeModalWidget();
    const bool answer = prompts_->confirm(parent != nullptr ? parent : this, text, yes);
    BusyPointer::Set(session_->work() != EditorSession::Work::None);
    return answer;
}

void FrmEditor::fileVersions() {
    if (!session_->isFile()) {
        return;
    }
    if (busy()) {
        sayBusy(tr("look at the versions once it has ended."));
        return;
    }
    const std::filesystem::path state = session_->state()->file();
    const EditDocument& document = session_->document();
    VersionsRequest request{state, VersionNames(state), document.image(), document.money(), {}};
    request.confirmRestore = [this, state](const std::filesystem::path& version) {
        QString question;
        if (file_access::Status(state).type == file_access::FileType::Missing) {
            question = tr("%1 is no longer on disk. Make %2 the state %1 again?")
                           .arg(DisplayName(state), DisplayName(version));
        } else {
            question = tr("Make %1 the state %2? The state as it is now is kept as a copy.")
                           .arg(DisplayName(version), DisplayName(state));
        }
        if (session_->document().unsaved()) {
            question += QLatin1Char(' ') + tr("Your unsaved edits are given up.");
        }
        QWidget* parent = QApplication::activeModalWidget();
        return prompts_->confirm(parent != nullptr ? parent : this, question, tr("Restore"));
    };
    const std::optional<std::filesystem::path> chosen = prompts_->pickVersion(this, request);
    if (chosen) {
        session_->restore(*chosen);
    }
}

void FrmEditor::restoreEnded(const std::filesystem::path& version, const SaveOutcome& outcome) {
    switch (outcome.result) {
        case SaveOutcome::Result::Saved:
            // The party restored was shown as a state newly opened.
            showOpenState();
            status_->showRestored(version, outcome.backups);
            announcer_->announce(status_->accessibleName());
            break;
        case SaveOutcome::Result::Declined:
            break;
        case SaveOutcome::Result::Failed:
            prompts_->showError(
                this, RestoreFailureMessage(session_->state()->file(), version, outcome.failure));
            break;
    }
}

void FrmEditor::fileConnect() {
    const int port = prompts_->askRetroArchPort(this, RememberedPort(live::kDefaultPort));
    if (port <= 0 || port > 65535) {
        return;
    }
    RememberPort(port);
    // The party read from the game takes the place of the one in the window.
    if (session_->isOpen() && session_->document().unsaved()) {
        const QString of =
            session_->isFile() ? DisplayName(session_->state()->file()) : tr("the game");
        if (!prompts_->confirm(
                this,
                tr("Your unsaved edits of %1 are given up when the party is read from RetroArch. "
                   "Connect anyway?")
                    .arg(of),
                tr("Connect"))) {
            return;
        }
    }
    connectLive(static_cast<std::uint16_t>(port));
}

void FrmEditor::connectLive(std::uint16_t port) {
    const bool waits = busy();
    session_->connectTo(port);
    if (waits) {
        sayBusy(
            tr("the editor connects to RetroArch once it has ended; until then the party "
               "cannot be changed."));
    }
}

void FrmEditor::closeEvent(QCloseEvent* event) {
    // The outcome of the work under way is shown before the window goes: a
    // save that fails keeps it open, with the edits.
    if (!session_->mayClose()) {
        event->ignore();
        status_->showNote(session_->work() == EditorSession::Work::Connecting
                              ? tr("Closing once RetroArch has answered.")
                              : tr("Closing once the save under way has ended."));
        return;
    }
    QMainWindow::closeEvent(event);
}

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

}  // namespace ui
}  // namespace tessaril
