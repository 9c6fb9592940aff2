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
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QValidator>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "live/live_session.h"
#include "state/versions.h"
#include "ui/announcer.h"
#include "ui/background_work.h"
#include "ui/editor_layout.h"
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

// The pointer of a program at work in the background, for as long as a
// save or a connect runs; the usual one while a question is open.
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

// A name is one byte per character; every other box holds a number's text.
std::string ToDocument(const FieldRule& rule, const QString& text) {
    return rule.kind == RuleKind::Name ? text.toLatin1().toStdString() : text.toStdString();
}

QString FromDocument(const FieldRule& rule, const std::string& text) {
    return rule.kind == RuleKind::Name ? QString::fromLatin1(text.data(), qsizetype(text.size()))
                                       : QString::fromStdString(text);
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

}  // namespace

FrmEditor::FrmEditor(UserPrompts* prompts, QWidget* parent)
    : QMainWindow(parent),
      ownPrompts_(prompts == nullptr ? std::make_unique<UserPrompts>() : nullptr),
      prompts_(prompts == nullptr ? ownPrompts_.get() : prompts),
      liveTimeout_(live::kDefaultTimeout) {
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

    buildMenus();
    buildControls();
    buildStatusBar();
    announcer_ = new Announcer(statusBar());
    buildTabShortcuts();
    bindFields();
    work_ = new BackgroundWork(this);
    // The client area has a fixed size; the window fits itself around it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

FrmEditor::~FrmEditor() {
    // The work may be using the open state: it ends (its questions answered
    // No) before the state goes.
    delete work_;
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
    panel_ = new QWidget(client);
    panel_->setObjectName(QStringLiteral("picOptions"));
    panel_->setGeometry(TwipsRect(240, 600, 5055, 4215));
    panel_->setEnabled(false);
    panel_->raise();

    QHash<QString, QLabel*> labels;
    for (const LabelPlacement& placement : kLabels) {
        auto* label = new QLabel(tr(placement.caption), panel_);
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
            classList_ = new ClassList(panel_);
            for (std::string_view entry : kClassEntries) {
                classList_->addItem(ClassName(entry));
            }
            classList_->setCurrentIndex(-1);
            classList_->setGeometry(
                TwipsRect(placement.left, placement.top, placement.width, kClassListHeight));
            control = classList_;
        } else {
            auto* edit = new FieldBox(panel_);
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

    QLineEdit* name = box("txtName");
    name->setMaxLength(static_cast<int>(kNameLength));
    name->setValidator(new Latin1Validator(name));
    fitRowsToText(client);
}

void FrmEditor::fitRowsToText(QWidget* client) {
    // A row is everything within one band of the panel (the money's box and
    // the web address below its top share one). Whatever follows a label or
    // the class list in its row moves right by as much as the language says
    // it longer than English, which the panel was laid out for.
    constexpr int kRowBand = 480;
    struct Item {
        QWidget* widget;
        QString english;  // a label's caption as laid out
    };
    std::map<int, std::vector<Item>> rows;
    for (const LabelPlacement& placement : kLabels) {
        rows[placement.top / kRowBand].push_back(
            {panel_->findChild<QLabel*>(QStringLiteral("Label1_%1").arg(placement.element)),
             QString::fromLatin1(placement.caption)});
    }
    for (const ControlPlacement& placement : kControls) {
        rows[placement.top / kRowBand].push_back(
            {panel_->findChild<QWidget*>(QString::fromLatin1(placement.name)), {}});
    }
    const QFontMetrics metrics = panel_->fontMetrics();
    const auto longer = [&metrics](const QString& shown, const QString& english) {
        return std::max(0, metrics.horizontalAdvance(shown) - metrics.horizontalAdvance(english));
    };
    int classShortfall = 0;
    for (int entry = 0; entry < classList_->count(); ++entry) {
        const std::string_view english = kClassEntries[static_cast<std::size_t>(entry)];
        classShortfall = std::max(
            classShortfall,
            longer(classList_->itemText(entry),
                   QString::fromLatin1(english.data(), static_cast<qsizetype>(english.size()))));
    }

    int growth = 0;
    for (auto& [band, items] : rows) {
        std::sort(items.begin(), items.end(),
                  [](const Item& a, const Item& b) { return a.widget->x() < b.widget->x(); });
        int shift = 0;
        for (const Item& item : items) {
            item.widget->move(item.widget->x() + shift, item.widget->y());
            if (auto* label = qobject_cast<QLabel*>(item.widget)) {
                shift += longer(label->text(), item.english);
            } else if (item.widget == classList_ && classShortfall > 0) {
                classList_->resize(classList_->width() + classShortfall, classList_->height());
                shift += classShortfall;
            }
        }
        growth = std::max(growth, shift);
    }
    if (growth <= 0) {
        return;  // English: every place as laid out
    }
    panel_->resize(panel_->width() + growth, panel_->height());
    tabs_->resize(tabs_->width() + growth, tabs_->height());
    client->setFixedSize(client->width() + growth, client->height());
    for (QFrame* line :
         panel_->findChildren<QFrame*>(QRegularExpression(QStringLiteral("^Line1_")))) {
        line->resize(line->width() + growth, line->height());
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
        const QString accessible = FieldName(rule);
        if (rule.kind == RuleKind::Class) {
            classList_->setAccessibleName(accessible);
            connect(classList_, &QComboBox::currentIndexChanged, this,
                    [this, &rule] { typed(rule); });
            classList_->installEventFilter(this);
            continue;
        }
        QLineEdit* edit = box(rule.control);
        edit->setAccessibleName(accessible);
        connect(edit, &QLineEdit::textChanged, this, [this, &rule] { typed(rule); });
        // Undo and redo are the party's, across every box: a box's own
        // would take the keys first.
        edit->installEventFilter(this);
    }
    // Keystrokes after the player left a box are a step of their own.
    connect(qApp, &QApplication::focusChanged, this, [this] { document_.EndStep(); });

    // A click on another tab arrives as a change of the selection; a click
    // on the tab already selected is seen by eventFilter.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { ShowSelectedCharacter(); });
    tabs_->tabBar()->installEventFilter(this);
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
        (qobject_cast<QLineEdit*>(watched) != nullptr || watched == classList_ ||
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

FieldBox* FrmEditor::box(std::string_view control) const {
    return boxes_.value(QString::fromLatin1(control.data(), control.size()));
}

void FrmEditor::typed(const FieldRule& rule) {
    if (filling_ || !state_) {
        return;  // the window's own setting of a box, or no state to edit yet
    }
    const std::size_t slot = currentSlot_ - 1;
    if (!editable()) {
        // Only the class list can still change (the boxes are read-only):
        // back to what the party holds, which is about to be replaced.
        showField(rule, ShownValue(document_.image(), slot, rule));
        announcer_->announce(tr("The party cannot be changed until the work under way has ended."));
        return;
    }
    if (rule.kind == RuleKind::Class) {
        document_.ChooseClass(slot, classList_->currentIndex());
        // A closed drop-down list that changes under the arrow keys is not
        // read out by Orca, which hears the change as a new accessible name, a
        // kind it ignores for such lists; the open list reads its entries.
        if (classList_->hasFocus() && !classList_->view()->isVisible()) {
            announcer_->announce(classList_->currentText());
        }
        showUnsaved();
        return;
    }
    QLineEdit* edit = box(rule.control);
    const FieldText result = document_.Type(slot, rule, ToDocument(rule, edit->text()));
    const QString shown = FromDocument(rule, result.text);
    if (shown != edit->text()) {
        showField(rule, result.text);
    }
    if (result.corrected != FieldText::Corrected::No && edit->hasFocus()) {
        announcer_->announce(CorrectedText(rule, result));
    }
    showUnsaved();
}

void FrmEditor::showField(const FieldRule& rule, const std::string& text) {
    const bool filling = std::exchange(filling_, true);
    if (rule.kind == RuleKind::Class) {
        const auto entry = std::find(kClassEntries.begin(), kClassEntries.end(), text);
        classList_->setCurrentIndex(
            entry == kClassEntries.end() ? -1 : static_cast<int>(entry - kClassEntries.begin()));
    } else {
        box(rule.control)->setText(FromDocument(rule, text));
    }
    filling_ = filling;
}

void FrmEditor::showUnsaved() {
    setWindowModified(document_.unsaved());
    showHistory();
}

void FrmEditor::showHistory() {
    undoAction_->setEnabled(editable() && document_.canUndo());
    redoAction_->setEnabled(editable() && document_.canRedo());
}

bool FrmEditor::editable() const {
    return state_ != nullptr && doing_ != Work::Restoring && doing_ != Work::Connecting &&
           !whenDone_;
}

void FrmEditor::showEditable() {
    const bool open = editable();
    for (FieldBox* box : std::as_const(boxes_)) {
        box->setReadOnly(!open);
    }
    showHistory();
}

void FrmEditor::showOpenState() {
    if (!state_) {
        return;
    }
    QString kind = openStateKind();
    if (gameSilent_) {
        kind += tr(" (not answering)");
    }
    status_->showState(kind, state_->file());
}

QString FrmEditor::openStateKind() const {
    return StateKindText(state_->kind());
}

void FrmEditor::changeBack(bool undo) {
    if (!state_) {
        return;
    }
    if (!editable()) {
        announcer_->announce(tr("The party cannot be changed until the work under way has ended."));
        return;
    }
    const std::optional<ChangedBack> changed = undo ? document_.Undo() : document_.Redo();
    if (!changed) {
        announcer_->announce(undo ? tr("Nothing to undo.") : tr("Nothing to redo."));
        return;
    }
    // The field it changed is shown: its player, then the field itself.
    if (changed->rule->kind != RuleKind::Money &&
        tabs_->currentIndex() != static_cast<int>(changed->slot)) {
        tabs_->setCurrentIndex(static_cast<int>(changed->slot));
    }
    showField(*changed->rule, changed->text);
    QWidget* control = changed->rule->kind == RuleKind::Class ? static_cast<QWidget*>(classList_)
                                                              : box(changed->rule->control);
    control->setFocus(Qt::OtherFocusReason);
    announcer_->announce(ChangedBackText(*changed));
    showUnsaved();
}

void FrmEditor::ShowSelectedCharacter() {
    if (!state_) {
        return;
    }
    currentSlot_ = static_cast<std::uint8_t>(tabs_->currentIndex() + 1);
    document_.EndStep();
    // Screen readers hear the field the player is in change; the others are
    // read as they are reached.
    const QuietFields quiet(panel_);
    for (const ShownField& field : document_.Show(currentSlot_ - 1u)) {
        showField(*field.rule, field.text);
    }
}

bool FrmEditor::loadFile(const QString& path) {
    return loadFile(PathFromQt(path));
}

void FrmEditor::sayBusy(const QString& whatWaits) {
    QString note;
    switch (doing_) {
        case Work::Connecting:
            note = tr("The editor is still reading the game: %1").arg(whatWaits);
            break;
        case Work::Restoring:
            note = tr("A version is being restored: %1").arg(whatWaits);
            break;
        case Work::Saving:
        case Work::None:
            note = tr("A save is already under way: %1").arg(whatWaits);
            break;
    }
    status_->showNote(note);
    announcer_->announce(status_->accessibleName());
}

bool FrmEditor::loadFile(const std::filesystem::path& path) {
    if (busy()) {
        // Opened once the work has ended: the edits a save writes are not
        // lost, and nothing typed meanwhile is, as the boxes take none.
        whenDoneName_ = DisplayName(path);
        whenDone_ = [this, path] { loadFile(path); };
        showEditable();
        sayBusy(tr("%1 opens once it has ended; until then the party cannot be changed.")
                    .arg(whenDoneName_));
        return false;
    }
    std::unique_ptr<OpenFile> opened;
    std::optional<Failure> failure;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        opened = OpenFile::Load(path, backedUp_);
    } catch (const StateFileError& error) {
        failure = FailureOf(error);
    } catch (const std::bad_alloc&) {
        failure = Failure{Failure::Kind::Other, {}, path, "not enough memory", {}};
    }
    QApplication::restoreOverrideCursor();
    if (!opened) {
        prompts_->showError(this, LoadFailureMessage(path, *failure));
        return false;
    }
    currentFile_ = path;
    OpenFile* file = opened.get();
    adopt(std::move(opened), file);
    RememberFolder(path);
    return true;
}

void FrmEditor::adopt(std::unique_ptr<OpenState> state, OpenFile* file) {
    state_ = std::move(state);
    file_ = file;
    gameSilent_ = false;
    document_.Reset(state_->image());
    {
        const QuietFields quiet(panel_);
        showField(*RuleOf("txtLuc"), document_.moneyText());
        panel_->setEnabled(true);
        saveAction_->setEnabled(true);
        saveAsAction_->setEnabled(file_ != nullptr);
        versionsAction_->setEnabled(file_ != nullptr);
        ShowSelectedCharacter();
    }
    showUnsaved();
    showEditable();
    showOpenState();
    const QString kind = openStateKind();
    const QString player = tabs_->tabText(tabs_->currentIndex());
    announcer_->announce(file_ == nullptr
                             ? ConnectedMessage(kind, player)
                             : OpenedMessage(DisplayName(state_->file()), kind, player));
}

void FrmEditor::fileLoad() {
    const FolderBases bases = CurrentFolderBases();
    const QStringList candidates = EmulatorStateFolders(kEmulatorFolders, CurrentPlatform(), bases);
    OpenDialogRequest request;
    request.sidebarFolders = ExistingFolders(candidates, IsFolder);
    if (!currentFile_.empty() && IsFolder(QtFromPath(currentFile_.parent_path()))) {
        request.start = QtFromPath(currentFile_);  // its folder, its name filled in
    } else {
        request.start = StartFolder(LastFolder(), candidates, bases.home, IsFolder);
    }
    const QString picked = prompts_->pickStateFile(this, request);
    if (!picked.isEmpty()) {
        loadFile(picked);
    }
}

bool FrmEditor::busy() const {
    return work_->running();
}

void FrmEditor::fileSave() {
    if (!state_) {
        return;
    }
    if (busy()) {
        sayBusy(tr("save again once it has ended."));
        return;
    }
    startSave(std::nullopt);
}

void FrmEditor::fileSaveAs() {
    if (file_ == nullptr) {
        return;
    }
    if (busy()) {
        sayBusy(tr("save again once it has ended."));
        return;
    }
    const QString picked = prompts_->pickSaveFile(this, QtFromPath(file_->file()));
    if (picked.isEmpty()) {
        return;
    }
    startSave(PathFromQt(picked));
}

void FrmEditor::startSave(std::optional<std::filesystem::path> target) {
    // The edits as they are now; what the player types meanwhile stays for
    // the next save.
    auto snapshot = std::make_shared<const EditDocument::Snapshot>(document_.TakeSnapshot());
    OpenState* state = state_.get();
    OpenFile* file = file_;
    const SaveQuestions asked = questions(target.has_value());
    doing_ = Work::Saving;
    showUnsaved();
    BusyPointer::Set(true);
    work_->start([this, state, file, target, snapshot, asked]() -> std::function<void()> {
        SaveOutcome outcome;
        try {
            outcome = target && file != nullptr ? file->SaveAs(*target, snapshot->edits, asked)
                                                : state->Save(snapshot->edits, asked);
        } catch (const std::exception& error) {
            outcome.result = SaveOutcome::Result::Failed;
            outcome.failure = {Failure::Kind::Other, {}, state->file(), error.what(), {}};
            outcome.failure.written = Failure::Written::Unknown;
        }
        return [this, snapshot, outcome] { saveEnded(*snapshot, outcome); };
    });
}

void FrmEditor::saveEnded(const EditDocument::Snapshot& snapshot, const SaveOutcome& outcome) {
    BusyPointer::Set(false);
    doing_ = Work::None;
    if (file_ != nullptr) {
        currentFile_ = file_->file();  // another name after Save As
    }
    const bool everythingWritten = outcome.result == SaveOutcome::Result::Failed &&
                                   outcome.failure.kind == Failure::Kind::Game &&
                                   outcome.failure.written == Failure::Written::Everything;
    if (outcome.saved() || everythingWritten) {
        // What the state now holds: what was written, or the game read back.
        document_.Saved(snapshot, state_->image());
        if (box("txtLuc")->text().toStdString() != document_.moneyText()) {
            showField(*RuleOf("txtLuc"), document_.moneyText());
        }
    } else {
        document_.NotSaved(snapshot, outcome.result == SaveOutcome::Result::Failed
                                         ? outcome.failure.written
                                         : Failure::Written::Nothing);
    }
    gameSilent_ = outcome.result == SaveOutcome::Result::Failed && outcome.failure.silent;
    showUnsaved();
    showOpenState();
    switch (outcome.result) {
        case SaveOutcome::Result::Saved:
            status_->showSaved(outcome.backups);
            // A status bar is not read out by itself: tell screen readers.
            announcer_->announce(status_->accessibleName());
            if (file_ != nullptr) {
                RememberFolder(file_->file());
            }
            break;
        case SaveOutcome::Result::Declined:
            break;  // the player said No: the edits stay
        case SaveOutcome::Result::Failed: {
            QString message = SaveFailureMessage(state_->file(), outcome.failure);
            if (whenDone_) {
                message +=
                    QStringLiteral("\n\n") +
                    tr("%1 was not opened, so that your edits stay here.").arg(whenDoneName_);
            }
            if (file_ != nullptr && outcome.failure.kind == Failure::Kind::File) {
                // A folder that takes no new file, a disk that is full: the
                // edits can still go elsewhere.
                afterWork(true);
                if (prompts_->offer(this,
                                    message + QStringLiteral("\n\n") +
                                        tr("Save the edited state under another name?"),
                                    tr("Save &As\u2026"))) {
                    fileSaveAs();
                }
                return;
            }
            prompts_->showError(this, message);
            break;
        }
    }
    afterWork(outcome.result == SaveOutcome::Result::Failed);
}

void FrmEditor::afterWork(bool failed) {
    std::function<void()> next = std::exchange(whenDone_, nullptr);
    whenDoneName_.clear();
    const bool close = std::exchange(closeWhenDone_, false);
    showEditable();
    if (!failed) {
        if (close) {
            this->close();
        } else if (next) {
            next();
        }
    }
    emit workEnded();
}

bool FrmEditor::askFromWork(std::function<QString()> text, QString yes) {
    // Asked here, on the window's thread, while the work waits on its own;
    // a question is no busy time, so the pointer is the usual one.
    return work_->ask([this, text = std::move(text), yes = std::move(yes)] {
        BusyPointer::Set(false);
        QWidget* parent = QApplication::activeModalWidget();
        const bool answer = prompts_->confirm(parent != nullptr ? parent : this, text(), yes);
        BusyPointer::Set(true);
        return answer;
    });
}

SaveQuestions FrmEditor::questions(bool saveAs) {
    const std::filesystem::path file = state_->file();
    SaveQuestions questions;
    questions.overwriteChanged = [this, file, saveAs] {
        return askFromWork(
            [file, saveAs] {
                return saveAs ? SaveAsFromChangedQuestion(file) : ChangedOnDiskQuestion(file);
            },
            tr("Save"));
    };
    questions.saveWithoutBackup = [this](const std::filesystem::path& backup,
                                         const Failure& failure) {
        return askFromWork([backup, failure] { return SaveWithoutBackupQuestion(backup, failure); },
                           tr("Save"));
    };
    questions.overwriteGameChanges = [this](const std::vector<std::uint32_t>& addresses) {
        return askFromWork([addresses] { return GameChangedQuestion(addresses); }, tr("Write"));
    };
    return questions;
}

SaveQuestions FrmEditor::restoreQuestions(const std::filesystem::path& version) {
    const std::filesystem::path file = state_->file();
    SaveQuestions questions;
    questions.overwriteChanged = [this, file, version] {
        return askFromWork([file, version] { return RestoreOverChangedQuestion(file, version); },
                           tr("Restore"));
    };
    questions.saveWithoutBackup = [this, file, version](const std::filesystem::path& copy,
                                                        const Failure& failure) {
        return askFromWork(
            [file, version, copy, failure] {
                return RestoreWithoutCopyQuestion(file, version, copy, failure);
            },
            tr("Restore without a copy"));
    };
    return questions;
}

void FrmEditor::fileVersions() {
    if (file_ == nullptr) {
        return;
    }
    if (busy()) {
        sayBusy(tr("look at the versions once it has ended."));
        return;
    }
    const std::filesystem::path state = file_->file();
    VersionsRequest request{state, VersionNames(state), document_.image(), document_.money(), {}};
    request.confirmRestore = [this, state](const std::filesystem::path& version) {
        QString question;
        if (file_access::Status(state).type == file_access::FileType::Missing) {
            question = tr("%1 is no longer on disk. Make %2 the state %1 again?")
                           .arg(DisplayName(state), DisplayName(version));
        } else {
            question = tr("Make %1 the state %2? The state as it is now is kept as a copy.")
                           .arg(DisplayName(version), DisplayName(state));
        }
        if (document_.unsaved()) {
            question += QLatin1Char(' ') + tr("Your unsaved edits are given up.");
        }
        QWidget* parent = QApplication::activeModalWidget();
        return prompts_->confirm(parent != nullptr ? parent : this, question, tr("Restore"));
    };
    const std::optional<std::filesystem::path> chosen = prompts_->pickVersion(this, request);
    if (!chosen || busy()) {
        return;
    }
    OpenFile* file = file_;
    const SaveQuestions asked = restoreQuestions(*chosen);
    const std::filesystem::path version = *chosen;
    doing_ = Work::Restoring;
    showEditable();
    BusyPointer::Set(true);
    work_->start([this, file, version, asked]() -> std::function<void()> {
        SaveOutcome outcome;
        try {
            outcome = file->Restore(version, asked);
        } catch (const std::exception& error) {
            outcome.result = SaveOutcome::Result::Failed;
            outcome.failure = {Failure::Kind::Other, {}, file->file(), error.what(), {}};
        }
        return [this, version, outcome] { restoreEnded(version, outcome); };
    });
}

void FrmEditor::restoreEnded(const std::filesystem::path& version, const SaveOutcome& outcome) {
    BusyPointer::Set(false);
    doing_ = Work::None;
    switch (outcome.result) {
        case SaveOutcome::Result::Saved: {
            // The window shows the party restored, as a state newly opened.
            document_.Reset(state_->image());
            {
                const QuietFields quiet(panel_);
                showField(*RuleOf("txtLuc"), document_.moneyText());
                ShowSelectedCharacter();
            }
            showUnsaved();
            showOpenState();
            status_->showRestored(version, outcome.backups);
            announcer_->announce(status_->accessibleName());
            break;
        }
        case SaveOutcome::Result::Declined:
            break;
        case SaveOutcome::Result::Failed:
            prompts_->showError(this,
                                RestoreFailureMessage(state_->file(), version, outcome.failure));
            break;
    }
    afterWork(outcome.result == SaveOutcome::Result::Failed);
}

void FrmEditor::fileConnect() {
    const int port = prompts_->askRetroArchPort(this, RememberedPort(live::kDefaultPort));
    if (port <= 0 || port > 65535) {
        return;
    }
    RememberPort(port);
    // The party read from the game takes the place of the one in the window.
    if (state_ && document_.unsaved()) {
        const QString of = file_ != nullptr ? DisplayName(file_->file()) : tr("the game");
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
    if (busy()) {
        whenDoneName_ = tr("RetroArch");
        whenDone_ = [this, port] { connectLive(port); };
        showEditable();
        sayBusy(
            tr("the editor connects to RetroArch once it has ended; until then the party "
               "cannot be changed."));
        return;
    }
    connecting_ = std::make_unique<live::LiveSession>(port, liveTimeout_);
    live::LiveSession* session = connecting_.get();
    doing_ = Work::Connecting;
    showEditable();
    status_->showNote(tr("Connecting to RetroArch on port %1\u2026").arg(port));
    announcer_->announce(status_->accessibleName());
    BusyPointer::Set(true);
    work_->start([this, session]() -> std::function<void()> {
        std::optional<GameProblem> problem;
        std::optional<std::string> error;  // anything else (memory, say)
        try {
            session->Connect();
        } catch (const live::LiveError& failed) {
            problem = failed.problem();
        } catch (const std::exception& failed) {
            error = failed.what();
        }
        return [this, problem, error] {
            BusyPointer::Set(false);
            doing_ = Work::None;
            std::unique_ptr<live::LiveSession> connected = std::move(connecting_);
            if (problem || error) {
                showEditable();
                showOpenState();
                prompts_->showError(
                    this, problem ? ConnectFailureMessage(*problem)
                                  : tr("The party could not be read from RetroArch.\n\n%1")
                                        .arg(QString::fromStdString(*error)));
            } else {
                // Filled as a loaded state fills the window; no file is
                // written from now on.
                adopt(std::move(connected), nullptr);
            }
            afterWork(false);
        };
    });
}

void FrmEditor::closeEvent(QCloseEvent* event) {
    // The outcome of a save under way is shown before the window goes: a
    // save that fails keeps it open, with the edits.
    if (busy()) {
        event->ignore();
        closeWhenDone_ = true;
        status_->showNote(connecting_ ? tr("Closing once RetroArch has answered.")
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
