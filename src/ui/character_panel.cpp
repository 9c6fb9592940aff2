/*
 * Builds the player panel from placement tables measured in twips: first the labels, then the
 * separator lines, then each control in table order, which also sets the tab order. Values go in
 * through show and come out through text as byte strings keyed by FieldRule. show sets filling_ so
 * its own changes do not emit typed, while the player's edits do. fitRowsToText pushes later items
 * in each row right by as much as translated labels and class names are longer than English. It
 * then widens the panel and its lines by the largest push.
 */
#include "ui/character_panel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QValidator>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "ui/editor_layout.h"
#include "ui/field_accessible.h"
#include "ui/messages.h"
#include "ui/twips.h"

namespace tessaril {
namespace ui {
namespace {

// The name field holds one byte per character.
class Latin1Validator : public QValidator {
public:
    using QValidator::QValidator;
    // Any character above 0xFF makes the whole input invalid, so the box refuses that keystroke or
    // paste.
    State validate(QString& input, int& /*pos*/) const override {
        for (const QChar c : input) {
            if (c.unicode() > 0xFF) {
                return Invalid;
            }
        }
        return Acceptable;
    }
};

// The labels' words belong to the window they were first laid out in.
constexpr const char* kLabelContext = "tessaril::ui::FrmEditor";

}  // namespace

CharacterPanel::CharacterPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picOptions"));
    QHash<QString, QLabel*> labels;
    // Labels are kept by object name, so a control can be made the buddy of the label its
    // placement names.
    for (const LabelPlacement& placement : kLabels) {
        auto* label =
            new QLabel(QCoreApplication::translate(kLabelContext, placement.caption), this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(placement.element));
        label->move(TwipsToPixels(placement.left), TwipsToPixels(placement.top));
        label->adjustSize();
        labels.insert(label->objectName(), label);
    }

    for (const auto& [element, top] : kLines) {
        auto* line = new QFrame(this);
        line->setObjectName(QStringLiteral("Line1_%1").arg(element));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setLineWidth(1);
        line->setGeometry(0, TwipsToPixels(top), TwipsToPixels(kLineLength), 1);
    }

    QWidget* previous = nullptr;
    for (const ControlPlacement& placement : kControls) {
        const QString name = QString::fromLatin1(placement.name);
        QWidget* control = nullptr;
        if (name == QLatin1String("cboClass")) {
            classList_ = new ClassList(this);
            for (std::string_view entry : kClassEntries) {
                classList_->addItem(ClassName(entry));
            }
            // Index -1 leaves no class chosen until show picks one.
            classList_->setCurrentIndex(-1);
            classList_->setGeometry(
                TwipsRect(placement.left, placement.top, placement.width, kClassListHeight));
            control = classList_;
        } else {
            auto* edit = new FieldBox(this);
            edit->setAcceptDrops(false);  // a dropped state file goes to the window
            edit->setGeometry(
                TwipsRect(placement.left, placement.top, placement.width, kBoxHeight));
            boxes_.insert(name, edit);
            control = edit;
        }
        control->setObjectName(name);
        if (placement.label != nullptr) {
            // A control's label must be one of kLabels, because the lookup's result is used as is.
            labels.value(QString::fromLatin1(placement.label))->setBuddy(control);
        }
        if (previous != nullptr) {
            setTabOrder(previous, control);
        }
        previous = control;
    }

    // The maximum length counts characters, and with Latin-1 only, each character is one byte.
    QLineEdit* name = box("txtName");
    name->setMaxLength(static_cast<int>(kNameLength));
    name->setValidator(new Latin1Validator(name));

    for (const FieldRule& rule : kFieldRules) {
        if (rule.kind == RuleKind::Class) {
            // The lambda keeps a reference to the element of kFieldRules itself, not to a copy.
            connect(classList_, &QComboBox::currentIndexChanged, this, [this, &rule] {
                if (!filling_) {
                    emit typed(rule);
                }
            });
        } else {
            connect(box(rule.control), &QLineEdit::textChanged, this, [this, &rule] {
                if (!filling_) {
                    emit typed(rule);
                }
            });
        }
    }
}

FieldBox* CharacterPanel::box(std::string_view control) const {
    // An unknown control name gives null.
    return boxes_.value(QString::fromLatin1(control.data(), qsizetype(control.size())));
}

QWidget* CharacterPanel::control(const FieldRule& rule) const {
    return rule.kind == RuleKind::Class ? static_cast<QWidget*>(classList_) : box(rule.control);
}

QWidget* CharacterPanel::firstControl() const {
    return findChild<QWidget*>(QString::fromLatin1(kControls[0].name));
}

void CharacterPanel::show(const FieldRule& rule, const std::string& text) {
    // exchange restores the earlier flag afterwards, so a nested show leaves filling_ set for its
    // caller.
    const bool filling = std::exchange(filling_, true);
    if (rule.kind == RuleKind::Class) {
        const auto entry = std::find(kClassEntries.begin(), kClassEntries.end(), text);
        // Text not found in kClassEntries clears the choice rather than adding an entry.
        classList_->setCurrentIndex(
            entry == kClassEntries.end() ? -1 : static_cast<int>(entry - kClassEntries.begin()));
    } else if (rule.kind == RuleKind::Name) {
        // A name is taken byte by byte as Latin-1; every other field is converted from UTF-8.
        box(rule.control)->setText(QString::fromLatin1(text.data(), qsizetype(text.size())));
    } else {
        box(rule.control)->setText(QString::fromStdString(text));
    }
    filling_ = filling;
}

std::string CharacterPanel::text(const FieldRule& rule) const {
    if (rule.kind == RuleKind::Class) {
        const int entry = classList_->currentIndex();
        // No class chosen gives an empty string.
        return entry < 0 ? std::string() : std::string(kClassEntries[std::size_t(entry)]);
    }
    const QString shown = box(rule.control)->text();
    // A name is one byte per character; every other box holds a number's text.
    return rule.kind == RuleKind::Name ? shown.toLatin1().toStdString() : shown.toStdString();
}

void CharacterPanel::setReadOnly(bool readOnly) {
    for (FieldBox* box : std::as_const(boxes_)) {
        box->setReadOnly(readOnly);
    }
}

int CharacterPanel::fitRowsToText() {
    // A row is everything within one band of the panel (the money's box and
    // the web address below its top share one). Whatever follows a label or
    // the class list in its row moves right by as much as the language makes
    // it longer than English, which the panel was laid out for.
    constexpr int kRowBand = 480;
    struct Item {
        QWidget* widget;
        QString english;  // a label's caption as laid out
    };
    std::map<int, std::vector<Item>> rows;
    for (const LabelPlacement& placement : kLabels) {
        rows[placement.top / kRowBand].push_back(
            {findChild<QLabel*>(QStringLiteral("Label1_%1").arg(placement.element)),
             QString::fromLatin1(placement.caption)});
    }
    for (const ControlPlacement& placement : kControls) {
        rows[placement.top / kRowBand].push_back(
            {findChild<QWidget*>(QString::fromLatin1(placement.name)), {}});
    }
    const QFontMetrics metrics = fontMetrics();
    const auto longer = [&metrics](const QString& shown, const QString& english) {
        return std::max(0, metrics.horizontalAdvance(shown) - metrics.horizontalAdvance(english));
    };
    // The class list widens once, by the largest excess of any translated entry over its English
    // text.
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
        // Sorting by x means a shift moves only the items to the right of the one that grew.
        // Example: a label 12 px longer moves the next box 12 px, and a later label 5 px longer
        // pushes the rest 17 px.
        std::sort(items.begin(), items.end(),
                  [](const Item& a, const Item& b) { return a.widget->x() < b.widget->x(); });
        int shift = 0;
        for (const Item& item : items) {
            // Each item moves by the growth before it, then adds its own; a plain box adds
            // nothing.
            item.widget->move(item.widget->x() + shift, item.widget->y());
            if (auto* label = qobject_cast<QLabel*>(item.widget)) {
                shift += longer(label->text(), item.english);
            } else if (item.widget == classList_ && classShortfall > 0) {
                classList_->resize(classList_->width() + classShortfall, classList_->height());
                shift += classShortfall;
            }
        }
        // growth is the widest row's push; other rows keep slack at their right ends.
        growth = std::max(growth, shift);
    }
    if (growth <= 0) {
        // A shorter translation never pulls items left, because longer clamps at 0.
        return 0;  // English: every place as laid out
    }
    resize(width() + growth, height());
    // Lines are found by their Line1_ name prefix and stretched by the same growth.
    for (QFrame* line : findChildren<QFrame*>(QRegularExpression(QStringLiteral("^Line1_")))) {
        line->resize(line->width() + growth, line->height());
    }
    return growth;
}

}  // namespace ui
}  // namespace tessaril
