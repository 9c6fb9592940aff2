/*
 * Builds the dialog listing the kept copies of a state, with a read-only box showing what
 * restoring the selected copy would change, and Restore and Close buttons. Each row starts as a
 * placeholder built from its slot. A background thread then reads every copy, starting with the
 * selected row, and posts each result to the dialog's thread. There versionRead stores it in
 * read_, rewrites the row and refreshes the details if that row is selected. Restore asks
 * request_.confirmRestore when it is set, records the chosen path in chosen_ and accepts. The
 * destructor sets closing_ and waits for the thread.
 */
#include "ui/frm_versions.h"

#include <QAccessible>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/messages.h"
#include "ui/path_text.h"

namespace tessaril {
namespace ui {
namespace {

// Named one by one in a row up to this many; the rest are counted there
// and every one is listed below the list.
constexpr qsizetype kNamedInRow = 4;

QString KindText(KeptVersion::Kind kind) {
    switch (kind) {
        case KeptVersion::Kind::State:
            return FrmVersions::tr("the state");
        // Original and State get their own wording; Replaced leaves the switch and shares the
        // final return with any other value.
        case KeptVersion::Kind::Original:
            return FrmVersions::tr("kept before the first save");
        case KeptVersion::Kind::Replaced:
            break;
    }
    return FrmVersions::tr("a version a save replaced");
}

QString WrittenText(std::int64_t modifiedNs) {
    // modifiedNs counts nanoseconds since the epoch; dividing by 1000000 truncates to
    // milliseconds, so 1 500 999 999 ns becomes 1500 ms.
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(modifiedNs / 1000000);
    return QLocale().toString(when, QLocale::ShortFormat);
}

}  // namespace

QStringList VersionDifferences(const KeptVersion& version, const StateImage& open,
                               std::uint32_t openMoney) {
    // One line per difference between the open party and the copy, comparing each side's money as
    // a 32-bit value; the list is empty both for an unread copy and for an identical party.
    QStringList lines;
    if (version.image) {
        for (const PartyDifference& difference :
             PartyDifferences(open, openMoney, *version.image,
                              static_cast<std::uint32_t>(version.image->Money()))) {
            lines << DifferenceText(difference);
        }
    }
    return lines;
}

QString PendingVersionRow(const VersionSlot& slot) {
    // Until its copy is read, a row carries only what the slot knows: name, kind and write time,
    // with no state kind and no differences.
    const QString dash = QStringLiteral(" \u2014 ");
    return DisplayName(slot.path) + dash + KindText(slot.kind) + dash +
           FrmVersions::tr("written %1").arg(WrittenText(slot.modifiedNs)) + dash +
           FrmVersions::tr("being read\u2026");
}

namespace {

// Why a version is no state to show: what was found in it, or the system's reason.
QString WhyUnread(const KeptVersion& version) {
    // A finding from inside the copy takes precedence over the system's problem and refusal.
    return version.finding ? FindingText(*version.finding)
                           : ReasonText(version.problem, version.refusal);
}

}  // namespace

QString VersionRow(const KeptVersion& version, const StateImage& open, std::uint32_t openMoney) {
    const QString dash = QStringLiteral(" \u2014 ");
    // The row reads as name, kind, optional state kind and write time, then either why the copy
    // cannot be read, "the same party" or its differences.
    QString row = DisplayName(version.path) + dash + KindText(version.kind) + dash;
    if (version.stateKind) {
        row += StateKindText(*version.stateKind) + dash;
    }
    row += FrmVersions::tr("written %1").arg(WrittenText(version.modifiedNs)) + dash;
    if (!version.image) {
        return row + FrmVersions::tr("cannot be read: %1").arg(WhyUnread(version));
    }
    const QStringList differences = VersionDifferences(version, open, openMoney);
    if (differences.isEmpty()) {
        return row + FrmVersions::tr("the same party as in the window");
    }
    // With six differences, the first four are joined by "; " and the row ends "; and 2 more".
    row += differences.mid(0, kNamedInRow).join(QStringLiteral("; "));
    if (differences.size() > kNamedInRow) {
        row += FrmVersions::tr("; and %1 more").arg(differences.size() - kNamedInRow);
    }
    return row;
}

FrmVersions::FrmVersions(const VersionsRequest& request, QWidget* owner)
    : QDialog(owner), request_(request) {
    setObjectName(QStringLiteral("frmVersions"));
    setWindowTitle(tr("Versions of %1").arg(DisplayName(request.state)));

    auto* label = new QLabel(tr("&Versions of %1, and what differs from the party in the "
                                "window:")
                                 .arg(DisplayName(request.state)),
                             this);
    label->setTextFormat(Qt::PlainText);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstVersions"));
    list_->setAccessibleName(tr("Versions of %1").arg(DisplayName(request.state)));
    label->setBuddy(list_);
    // A long row wraps onto more lines rather than being cut at the right.
    list_->setWordWrap(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setResizeMode(QListView::Adjust);
    for (const VersionSlot& slot : request_.versions) {
        list_->addItem(PendingVersionRow(slot));
    }
    // One empty optional per slot, so results can be stored by row and the check for "all read"
    // succeeds only when every slot has been filled.
    read_.resize(request_.versions.size());
    list_->setMinimumWidth(560);
    // The filter catches Enter and focus arrival on the list.
    list_->installEventFilter(this);

    auto* detailsLabel = new QLabel(tr("&What restoring it would change:"), this);
    details_ = new QPlainTextEdit(this);
    details_->setObjectName(QStringLiteral("txtDifferences"));
    details_->setReadOnly(true);
    details_->setTabChangesFocus(true);
    details_->setAccessibleName(tr("What restoring it would change"));
    detailsLabel->setBuddy(details_);

    auto* buttons = new QDialogButtonBox(this);
    restore_ = buttons->addButton(tr("&Restore"), QDialogButtonBox::AcceptRole);
    restore_->setObjectName(QStringLiteral("btnRestore"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("btnClose"));
    connect(restore_, &QPushButton::clicked, this, &FrmVersions::restore);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::currentRowChanged, this, &FrmVersions::selectionChanged);
    // Enter in the list is seen by the event filter, once: the dialog's
    // default button would otherwise take the same key again.
    connect(list_, &QListWidget::itemDoubleClicked, this, &FrmVersions::restore);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(list_, 3);
    layout->addWidget(detailsLabel);
    layout->addWidget(details_, 2);
    layout->addWidget(buttons);

    // The copy written last in the player's reach: the row after the state.
    list_->setCurrentRow(request_.versions.size() > 1 &&
                                 request_.versions.front().kind == KeptVersion::Kind::State
                             ? 1
                             : 0);
    // Called directly so the details and Restore match the starting row even when setCurrentRow
    // emitted nothing, as happens with an empty list.
    selectionChanged();
    list_->setFocus();

    // The copies are read beside the window, the row in reach first: the
    // list answers every key meanwhile.
    reader_ = std::thread([this, names = request_.versions, first = list_->currentRow()] {
        std::vector<std::size_t> order;
        if (first >= 0 && static_cast<std::size_t>(first) < names.size()) {
            order.push_back(static_cast<std::size_t>(first));
        }
        for (std::size_t row = 0; row < names.size(); ++row) {
            // The loop skips the first row because it is already at the front; when the starting
            // row was invalid, order is empty and every row is added. For three slots with first =
            // 1, the order is 1, 0, 2.
            if (order.empty() || row != order.front()) {
                order.push_back(row);
            }
        }
        for (const std::size_t row : order) {
            // Checked before each read, so the destructor waits at most for the read in progress.
            if (closing_) {
                return;
            }
            KeptVersion version = ReadKeptVersion(names[row]);
            // The call is queued so versionRead runs on the dialog's thread, and widgets are
            // touched only there.
            QMetaObject::invokeMethod(
                this, [this, row, version = std::move(version)] { versionRead(row, version); },
                Qt::QueuedConnection);
        }
    });
    // With no slots the thread posts nothing, so allRead is posted here instead.
    if (request_.versions.empty()) {
        QMetaObject::invokeMethod(this, &FrmVersions::allRead, Qt::QueuedConnection);
    }
}

FrmVersions::~FrmVersions() {
    closing_ = true;
    if (reader_.joinable()) {
        reader_.join();
    }
}

void FrmVersions::versionRead(std::size_t row, const KeptVersion& version) {
    // Each row appears once in the reading order, so each slot is filled once and allRead is
    // emitted once, after the last result arrives.
    read_[row] = version;
    list_->item(static_cast<int>(row))
        ->setText(VersionRow(version, request_.open, request_.openMoney));
    if (static_cast<int>(row) == list_->currentRow()) {
        selectionChanged();
    }
    if (std::all_of(read_.begin(), read_.end(),
                    [](const std::optional<KeptVersion>& read) { return read.has_value(); })) {
        emit allRead();
    }
}

bool FrmVersions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true consumes the key, so Enter triggers restore once instead of also pressing
        // the default button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            restore();
            return true;
        }
    }
    if (watched == list_ && event->type() == QEvent::FocusIn) {
        // The list tells a screen reader of its focused row only when that
        // row changes; coming into the list, the row is said too.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (list_->hasFocus() && list_->currentRow() >= 0) {
                    QAccessibleEvent focused(list_, QAccessible::Focus);
                    focused.setChild(list_->currentRow());
                    QAccessible::updateAccessibility(&focused);
                }
            },
            Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void FrmVersions::selectionChanged() {
    const int row = list_->currentRow();
    // Row -1 (empty list) or a row beyond read_ counts as outside the list and leaves the details
    // empty.
    const bool inList = row >= 0 && static_cast<std::size_t>(row) < read_.size();
    const KeptVersion* version = inList && read_[static_cast<std::size_t>(row)]
                                     ? &*read_[static_cast<std::size_t>(row)]
                                     : nullptr;
    // The state itself is what Restore replaces; a copy that cannot be read
    // is no state to restore, and one not read yet not yet.
    restore_->setEnabled(version != nullptr && version->kind != KeptVersion::Kind::State &&
                         version->image.has_value());
    QString details;
    // The details show one of three things: a notice that the row is still being read, the reason
    // it cannot be read, or its differences one per line.
    if (inList && version == nullptr) {
        details = tr("Being read\u2026");
    } else if (version != nullptr) {
        if (!version->image) {
            details = tr("It cannot be read: %1").arg(WhyUnread(*version));
        } else {
            const QStringList lines =
                VersionDifferences(*version, request_.open, request_.openMoney);
            details = lines.isEmpty() ? tr("Nothing: the same party as in the window.")
                                      : lines.join(QLatin1Char('\n'));
        }
    }
    details_->setPlainText(details);
}

void FrmVersions::restore() {
    // Enter and double-click reach this method for any row; the enabled check limits them to
    // restorable rows, which also guarantees the current row indexes request_.versions.
    if (!restore_->isEnabled()) {
        return;
    }
    const std::filesystem::path path =
        request_.versions[static_cast<std::size_t>(list_->currentRow())].path;
    // Asked here, so that No leaves the list as it was.
    if (request_.confirmRestore && !request_.confirmRestore(path)) {
        list_->setFocus();
        return;
    }
    chosen_ = path;
    accept();
}

}  // namespace ui
}  // namespace tessaril
