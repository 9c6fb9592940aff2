// A stand-in for RetroArch's network commands, playing Tessaril with the
// window tests' party (Aria, Bram and Cato; money 123456), for driving the
// real window's File > "Connect to RetroArch…" from a script. It prints the
// local UDP port it answers on and then serves until it is ended:
// tessaril-fake-retroarch
#include <QCoreApplication>
#include <QTextStream>

#include "fake_retroarch.h"
#include "state/state_image.h"
#include "state_builder.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 1) {
        QTextStream(stderr) << "Usage: tessaril-fake-retroarch\n";
        return 2;
    }
    tessaril::testing::FakeRetroArch game;
    const tessaril::RegionBytes regions =
        tessaril::RegionsFromImage(tessaril::testing::CanonicalImage(), 123456);
    for (std::size_t r = 0; r < tessaril::kRegions.size(); ++r) {
        game.setWram(tessaril::kRegions[r].wramOffset, regions[r]);
    }
    // The port on a line of its own, at once: the script waits for it.
    QTextStream(stdout) << game.port() << Qt::endl;
    return QCoreApplication::exec();
}
