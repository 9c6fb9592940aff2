#include "ui/frm_about.h"

#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <algorithm>
#include <cstring>

#include "ui/twips.h"

namespace tessaril {
namespace ui {
namespace {

QFont AboutFont(qreal pointSize) {
    QFont font;
    // Haettenschweiler is narrow; where it is missing a narrow face keeps
    // every line of the text on one line of the box.
    font.setFamilies({QStringLiteral("Haettenschweiler"), QStringLiteral("Arial Narrow"),
                      QStringLiteral("Liberation Sans Narrow")});
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::ExtraBold);
    return font;
}

}  // namespace

QString FrmAbout::aboutText() {
    // Empty lines are kept as they are; every other line is the player's
    // language's.
    static const char* const kLines[] = {
        QT_TR_NOOP("Tessaril Editor"),
        "",
        QT_TR_NOOP("Programming: The Tessaril Editor team"),
        QT_TR_NOOP("Offsets by:  State explorers & Tessaril players"),
        QT_TR_NOOP("Save State Editor Series #1"),
        "",
        QT_TR_NOOP("Believe or not the coolest thing of this editor is the "),
        QT_TR_NOOP("Experience editor. The Exp. is stored in the most weird "),
        QT_TR_NOOP("way I\u00B4ve ever seen. Open a state in xxd to see what I "),
        QT_TR_NOOP("mean."),
        "",
        QT_TR_NOOP("- ZSNES, Snes9x and RetroArch states supported"),
        QT_TR_NOOP("- Backup your states, the game gets glitchy sometimes"),
        "",
        "editor@tessaril.example",
        "https://tessaril.example/",
    };
    QString text;
    for (const char* line : kLines) {
        const bool words = *line != '\0' && std::strchr(line, '@') == nullptr &&
                           std::strncmp(line, "https:", 6) != 0;
        text += (words ? tr(line) : QString::fromLatin1(line)) + QStringLiteral("\r\n");
    }
    return text;
}

FrmAbout::FrmAbout(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("Tessaril Editor"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/about-32.png"));
    icon.addFile(QStringLiteral(":/icons/about-16.png"));
    setWindowIcon(icon);
    setModal(true);
    setFixedSize(TwipsSize(4620, 4485));

    QPalette palette;
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Text, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    auto* title = new QLabel(tr("Tessaril Editor"), this);
    title->setObjectName(QStringLiteral("lblAbout"));
    title->setFont(AboutFont(26.25));
    title->move(TwipsRect(120, 120, 4335, 555).topLeft());
    title->adjustSize();

    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("txtAbout"));
    text->setGeometry(TwipsRect(120, 960, 4455, 4095));
    // The box runs past the window's bottom edge. A substitute font with
    // taller lines than Haettenschweiler is made a little smaller, so that
    // all sixteen lines stay inside the window.
    // So are the lines of a language that says them longer, down to a
    // size still read; past it they wrap rather than being cut.
    const QStringList lines = aboutText().remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    const int kLines = 16;
    const int visibleHeight = height() - text->y() - 4;
    const int visibleWidth = std::min(width() - text->x(), text->width()) - 8;
    const auto widest = [&lines](const QFont& font) {
        int most = 0;
        for (const QString& line : lines) {
            most = std::max(most, QFontMetrics(font).horizontalAdvance(line));
        }
        return most;
    };
    QFont textFont = AboutFont(9.75);
    while ((QFontMetrics(textFont).lineSpacing() * kLines > visibleHeight ||
            widest(textFont) > visibleWidth) &&
           textFont.pointSizeF() > 6.0) {
        textFont.setPointSizeF(textFont.pointSizeF() - 0.25);
    }
    text->setFont(textFont);
    text->document()->setDocumentMargin(2);
    text->setReadOnly(true);
    const bool fits = widest(textFont) <= visibleWidth;
    text->setLineWrapMode(fits ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    text->setFrameShape(QFrame::NoFrame);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // The window's one focus stop: a screen reader reads the text line by
    // line as the arrow keys move through it.
    text->setFocusPolicy(Qt::StrongFocus);
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text->setTabChangesFocus(true);
    text->setAccessibleName(tr("About Tessaril Editor"));
    // QPlainTextEdit keeps a carriage return as a visible character; lines
    // are broken at the line feeds.
    text->setPlainText(aboutText().remove(QLatin1Char('\r')));
}

}  // namespace ui
}  // namespace tessaril
