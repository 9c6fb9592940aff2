#include "ui/frm_versions.h"

#include <QAccessible>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/path_text.h"

namespace tessaril::ui {
namespace {

QString KindText(KeptVersion::Kind kind) {
    switch (kind) {
        case KeptVersion::Kind::State:
            return QObject::tr("the state");
        case KeptVersion::Kind::Original:
            return QObject::tr("kept before the first save");
        case KeptVersion::Kind::Replaced:
            break;
    }
    return QObject::tr("a version a save replaced");
}

QString WrittenText(std::int64_t modifiedNs) {
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(modifiedNs / 1000000);
    return QLocale::system().toString(when, QLocale::ShortFormat);
}

}  // namespace

QString VersionRow(const KeptVersion& version, const StateImage& open, std::uint32_t openMoney) {
    const QString dash = QStringLiteral(" \u2014 ");
    QString row = DisplayName(version.path) + dash + KindText(version.kind) + dash +
                  QObject::tr("written %1").arg(WrittenText(version.modifiedNs)) + dash;
    if (!version.image) {
        return row + QObject::tr("cannot be read: %1").arg(QString::fromStdString(version.problem));
    }
    const std::string differences = PartyDifferences(
        open, openMoney, *version.image, static_cast<std::uint32_t>(version.image->Money()));
    return row + (differences.empty() ? QObject::tr("the same party as in the window")
                                      : QString::fromStdString(differences));
}

FrmVersions::FrmVersions(const VersionsRequest& request, QWidget* owner)
    : QDialog(owner), versions_(request.versions) {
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
    for (const KeptVersion& version : versions_) {
        list_->addItem(VersionRow(version, request.open, request.openMoney));
    }
    list_->setMinimumWidth(560);
    list_->installEventFilter(this);

    auto* buttons = new QDialogButtonBox(this);
    restore_ = buttons->addButton(tr("&Restore"), QDialogButtonBox::AcceptRole);
    restore_->setObjectName(QStringLiteral("btnRestore"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("btnClose"));
    connect(restore_, &QPushButton::clicked, this, &FrmVersions::restore);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::currentRowChanged, this, &FrmVersions::selectionChanged);
    connect(list_, &QListWidget::itemActivated, this, &FrmVersions::restore);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(list_);
    layout->addWidget(buttons);

    // The newest copy first in the player's reach: the row after the state.
    list_->setCurrentRow(versions_.size() > 1 ? 1 : 0);
    selectionChanged();
    list_->setFocus();
}

bool FrmVersions::eventFilter(QObject* watched, QEvent* event) {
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
    // The state itself is what Restore replaces; a copy that cannot be read
    // is no state to restore.
    const bool restorable =
        row >= 0 && static_cast<std::size_t>(row) < versions_.size() &&
        versions_[static_cast<std::size_t>(row)].kind != KeptVersion::Kind::State &&
        versions_[static_cast<std::size_t>(row)].image.has_value();
    restore_->setEnabled(restorable);
}

void FrmVersions::restore() {
    if (!restore_->isEnabled()) {
        return;
    }
    chosen_ = versions_[static_cast<std::size_t>(list_->currentRow())].path;
    accept();
}

}  // namespace tessaril::ui
