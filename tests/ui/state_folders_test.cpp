// Where the open dialog starts and what its sidebar offers, as pure functions
// of the remembered folder, the emulators' folders and home.
#include <QSet>
#include <QTest>

#include "ui/state_folders.h"

using namespace tessaril::ui;

namespace {

// The predicate checks exact strings against the given list and never touches the file system, so
// each case decides for itself which folders exist.
FolderExists ExistingOnly(const QStringList& folders) {
    const QSet<QString> existing(folders.begin(), folders.end());
    return [existing](const QString& folder) { return existing.contains(folder); };
}

// kLast lies outside home and outside every emulator folder, so a start there can only come from
// the remembered folder.
const QString kHome = QStringLiteral("/home/p");
const QString kRetroArch = QStringLiteral("/home/p/.config/retroarch/states");
const QString kZsnes = QStringLiteral("/home/p/.zsnes");
const QString kLast = QStringLiteral("/media/usb/states");

}  // namespace

class StateFoldersTest : public QObject {
    Q_OBJECT

private slots:
    void startFolder_data();
    void startFolder();
    void sidebarListsTheExistingFoldersInTableOrder();
    void tableRowsFollowThePlatformAndItsBases_data();
    void tableRowsFollowThePlatformAndItsBases();
};

// The rows walk the order of preference. The remembered folder comes first if it exists, then the
// first existing emulator folder in the order given, then home. Home is returned even though it is
// not in the existing list.
void StateFoldersTest::startFolder_data() {
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");

    const QStringList both{kLast, kRetroArch, kZsnes};
    QTest::newRow("remembered and there") << kLast << both << kLast;
    QTest::newRow("remembered, gone: first emulator folder")
        << kLast << QStringList{kRetroArch, kZsnes} << kRetroArch;
    QTest::newRow("remembered, gone: a later emulator folder")
        << kLast << QStringList{kZsnes} << kZsnes;
    QTest::newRow("nothing remembered") << QString() << both << kRetroArch;
    QTest::newRow("nothing remembered, no emulator folder") << QString() << QStringList{} << kHome;
    QTest::newRow("remembered, gone, no emulator folder") << kLast << QStringList{} << kHome;
}

void StateFoldersTest::startFolder() {
    QFETCH(QString, remembered);
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    // The emulator folders go in as RetroArch then ZSNES; the row with both present shows that
    // this order wins.
    QCOMPARE(StartFolder(remembered, {kRetroArch, kZsnes}, kHome, ExistingOnly(existing)),
             expected);
}

void StateFoldersTest::sidebarListsTheExistingFoldersInTableOrder() {
    // The snes9x candidate does not exist, and kLast exists but is no candidate. Only RetroArch
    // and ZSNES remain, in the candidates' order rather than the order of the set.
    const QStringList candidates{kRetroArch, QStringLiteral("/home/p/.snes9x/snapshots"), kZsnes};
    QCOMPARE(ExistingFolders(candidates, ExistingOnly({kZsnes, kRetroArch, kLast})),
             QStringList({kRetroArch, kZsnes}));
    // With nothing existing the sidebar is empty; it does not fall back to home.
    QCOMPARE(ExistingFolders(candidates, ExistingOnly({})), QStringList());
}

void StateFoldersTest::tableRowsFollowThePlatformAndItsBases_data() {
    QTest::addColumn<int>("platform");
    QTest::addColumn<QString>("configHome");
    QTest::addColumn<QString>("appData");
    QTest::addColumn<QStringList>("expected");

    // On Linux the config home leads the RetroArch and snes9x rows, while the Flatpak, .snes9x and
    // .zsnes rows hang off home.
    QTest::newRow("Linux") << int(Platform::Linux) << QStringLiteral("/home/p/.config") << QString()
                           << QStringList{kRetroArch,
                                          "/home/p/.var/app/org.libretro.RetroArch/config/"
                                          "retroarch/states",
                                          "/home/p/.snes9x/snapshots",
                                          "/home/p/.config/snes9x",
                                          "/home/p/.var/app/com.snes9x.Snes9x/config/snes9x",
                                          kZsnes};
    // A trailing slash on the config home gives no doubled slash in the joined paths.
    QTest::newRow("Linux, XDG_CONFIG_HOME elsewhere")
        << int(Platform::Linux) << QStringLiteral("/cfg/") << QString()
        << QStringList{"/cfg/retroarch/states",
                       "/home/p/.var/app/org.libretro.RetroArch/config/retroarch/states",
                       "/home/p/.snes9x/snapshots",
                       "/cfg/snes9x",
                       "/home/p/.var/app/com.snes9x.Snes9x/config/snes9x",
                       kZsnes};
    // On Windows the APPDATA row comes first and the fixed one under the root second.
    QTest::newRow("Windows") << int(Platform::Windows) << QString()
                             << QStringLiteral("C:/Users/p/AppData/Roaming")
                             << QStringList{"C:/Users/p/AppData/Roaming/RetroArch/states",
                                            "C:/RetroArch-Win64/states"};
    // An empty APPDATA drops its row entirely; no path is made from an empty base.
    QTest::newRow("Windows without APPDATA") << int(Platform::Windows) << QString() << QString()
                                             << QStringList{"C:/RetroArch-Win64/states"};
}

void StateFoldersTest::tableRowsFollowThePlatformAndItsBases() {
    // The platform travels as an int in the data table, so the column needs no metatype of its
    // own.
    QFETCH(int, platform);
    QFETCH(QString, configHome);
    QFETCH(QString, appData);
    QFETCH(QStringList, expected);
    const Platform which = static_cast<Platform>(platform);
    // Home and root follow the platform: C:/Users/p and C:/ on Windows, kHome and / elsewhere. The
    // config home and APPDATA come from the row.
    const FolderBases bases{which == Platform::Windows ? QStringLiteral("C:/Users/p") : kHome,
                            configHome, appData,
                            which == Platform::Windows ? QStringLiteral("C:/") : "/"};
    QCOMPARE(EmulatorStateFolders(kEmulatorFolders, which, bases), expected);
}

QTEST_GUILESS_MAIN(StateFoldersTest)
#include "state_folders_test.moc"
