#include "ui/frm_about.h"

#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "ui/twips.h"

namespace tessaril::ui {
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
    static const char16_t* const kLines[] = {
        u"Tessaril Editor",
        u"",
        u"Programming: The Tessaril Editor team",
        u"Offsets by:  State explorers & Tessaril players",
        u"Save State Editor Series #1",
        u"",
        u"Believe or not the coolest thing of this editor is the ",
        u"Experience editor. The Exp. is stored in the most weird ",
        u"way I\u00B4ve ever seen. Open a state in xxd to see what I ",
        u"mean.",
        u"",
        u"- ZSNES, Snes9x and RetroArch states supported",
        u"- Backup your states, the game gets glitchy sometimes",
        u"",
        u"editor@tessaril.example",
        u"https://tessaril.example/",
    };
    QString text;
    for (const char16_t* line : kLines) {
        text += QString::fromUtf16(line) + QStringLiteral("\r\n");
    }
    return text;
}

FrmAbout::FrmAbout(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Tessaril Editor"));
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

    auto* title = new QLabel(QStringLiteral("Tessaril Editor"), this);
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
    const int kLines = 16;
    const int visibleHeight = height() - text->y() - 4;
    QFont textFont = AboutFont(9.75);
    while (QFontMetrics(textFont).lineSpacing() * kLines > visibleHeight &&
           textFont.pointSizeF() > 6.0) {
        textFont.setPointSizeF(textFont.pointSizeF() - 0.25);
    }
    text->setFont(textFont);
    text->document()->setDocumentMargin(2);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFrameShape(QFrame::NoFrame);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The window's one focus stop: a screen reader reads the text line by
    // line as the arrow keys move through it.
    text->setFocusPolicy(Qt::StrongFocus);
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text->setTabChangesFocus(true);
    text->setAccessibleName(QStringLiteral("About Tessaril Editor"));
    // QPlainTextEdit keeps a carriage return as a visible character; lines
    // are broken at the line feeds.
    text->setPlainText(aboutText().remove(QLatin1Char('\r')));
}

}  // namespace tessaril::ui
