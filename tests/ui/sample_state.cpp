// Writes a ZSNES state with the window tests' party in it (Aria, Bram and
// Cato), for driving the real window from a script:
// tessaril-sample-state OUTPUT.zst
#include <QCoreApplication>
#include <QTextStream>

#include "state_builder.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "Usage: tessaril-sample-state OUTPUT.zst\n";
        return 2;
    }
    tessaril::testing::WriteStateFile(QString::fromLocal8Bit(argv[1]),
                                      tessaril::testing::CanonicalImage(), 123456);
    return 0;
}
