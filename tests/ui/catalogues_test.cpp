// Every language's catalogue holds a finished translation of every text the
// sources have now: lupdate is run over the sources into a copy of each
// catalogue, so a new English text without its translations fails here.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One message of a catalogue as read back from its XML; context is not inside the message element
// but carried over from the last context name read before it.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete" or empty
};

// Both an unopenable file and an XML error give an empty list, so the caller's single isEmpty
// check fails the row in either case. Each message start element resets the message, its fields
// are filled as its children come by, and the end element appends it.
QList<Message> ReadCatalogue(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<Message> messages;
    QString context;
    Message message;
    QXmlStreamReader xml(&in);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                // Starting from a fresh value keeps the previous message's source, translation and
                // type from leaking into one that lacks those elements.
                message = Message{context, {}, {}, {}};
            } else if (xml.name() == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // The attribute is read before readElementText, which moves the reader past the
                // element; a translation with no type attribute gives an empty type, which counts
                // as finished.
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                message.translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages << message;
        }
    }
    if (xml.hasError()) {
        qWarning("%s: %s", qPrintable(file), qPrintable(xml.errorString()));
        return {};
    }
    return messages;
}

// Collects each "%" followed by one digit as a set, so order and repeats do not matter: "%1 of %2"
// and "%2 from %1" compare equal. A "%10" is seen as "%1".
QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression kPlaceholder(QStringLiteral("%\\d"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : kPlaceholder.globalMatch(text)) {
        found << match.captured();
    }
    return found;
}

// A menu's or button's access key: one "&" before a letter ("&&" is an
// ampersand shown).
bool HasAccessKey(const QString& text) {
    // "&Save" matches; in "Tom && Jerry" the first "&" is followed by "&" and the second is
    // preceded by one, so neither matches.
    static const QRegularExpression kKey(QStringLiteral("(^|[^&])&[^&\\s]"));
    return kKey.match(text).hasMatch();
}

}  // namespace

class CataloguesTest : public QObject {
    Q_OBJECT
private slots:
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
};

// One row for each name in the comma-separated list; SkipEmptyParts keeps a trailing comma from
// making a row with an empty language.
void CataloguesTest::everyTextIsTranslated_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language :
         QStringLiteral(TESSARIL_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

void CataloguesTest::everyTextIsTranslated() {
    QFETCH(QString, language);
    const QString source = QStringLiteral(TESSARIL_SOURCE_DIR);
    const QString catalogue =
        source + QStringLiteral("/src/ui/translations/tessaril_%1.ts").arg(language);
    QVERIFY2(QFile::exists(catalogue), qPrintable(catalogue));

    // lupdate rewrites the catalogue it is given, so it works on a copy in a scratch folder and
    // the catalogue in the sources is left as it is; the permissions let it write the copy even
    // when the original is read-only.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString copy = scratch.filePath(QFileInfo(catalogue).fileName());
    QVERIFY(QFile::copy(catalogue, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // Texts that are new in the sources are added to the copy with no translation. -no-obsolete
    // leaves out texts the sources no longer have, so they are not counted as faults, and
    // -locations none writes no line references.
    lupdate.start(QStringLiteral(TESSARIL_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-no-obsolete"), QStringLiteral("-I"), source + "/src",
                   source + QStringLiteral("/src/ui"), source + QStringLiteral("/web/words.js"),
                   QStringLiteral("-ts"), copy});
    // -1 waits with no time limit; with the channels merged, readAll below holds lupdate's error
    // output for the failure message.
    QVERIFY(lupdate.waitForFinished(-1));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

    const QList<Message> messages = ReadCatalogue(copy);
    QVERIFY2(!messages.isEmpty(), "lupdate found no text");
    QStringList faults;
    for (const Message& message : messages) {
        const QString where = message.context + QStringLiteral(": \"") + message.source + '"';
        // The checks are chained, so each message reports at most one fault. Every fault is
        // collected before the single check at the end, so one run names them all.
        if (!message.type.isEmpty() || message.translation.isEmpty()) {
            faults << where + QStringLiteral(" is not translated");
        } else if (Placeholders(message.source) != Placeholders(message.translation)) {
            faults << where + QStringLiteral(" has other placeholders: \"") + message.translation +
                          '"';
        } else if (HasAccessKey(message.source) && !HasAccessKey(message.translation)) {
            faults << where + QStringLiteral(" lost its access key: \"") + message.translation +
                          '"';
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(CataloguesTest)
#include "catalogues_test.moc"
