// Renders the editor window with a sample state loaded into a PNG, for the
// README: tessaril-screenshot OUTPUT.png
#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>

#include "state_builder.h"
#include "ui/frm_editor.h"

using namespace tessaril;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "Usage: tessaril-screenshot OUTPUT.png\n";
        return 2;
    }
    StateImage image = fixture::RandomImage(7);
    const char* names[] = {"Rowan", "Mira", "Tessa"};
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        // Reset the whole field first, so that no random bytes from the drawn image trail after
        // the shorter name.
        image.names[slot] = NameField{};
        for (std::size_t i = 0; names[slot][i] != '\0'; ++i) {
            // Each character goes at every other byte and the bytes between stay zero: "Mira" puts
            // 'M', 'i', 'r', 'a' at bytes 0, 2, 4 and 6.
            image.names[slot][2 * i] = static_cast<std::uint8_t>(names[slot][i]);
        }
    }
    // Only the first record gets these values; the other players keep what the random image gave
    // them.
    testing::SetFields(
        image.records[0],
        {{Field::HP, 412},      {Field::HPMax, 530},    {Field::MP, 88},    {Field::MPMax, 120},
         {Field::Str, 24},      {Field::Agl, 19},       {Field::Vit, 21},   {Field::Int, 12},
         {Field::Spirit, 15},   {Field::Luck, 9},       {Field::Level, 37}, {Field::Class, 5},
         {Field::ExpHigh, 24},  {Field::ExpLow, 31415}, {Field::ATKL, 186}, {Field::ATKR, 142},
         {Field::EvdRateL, 34}, {Field::EvdRateR, 28},  {Field::DefL, 96},  {Field::DefR, 71},
         {Field::MagDefL, 54},  {Field::MagDefR, 48}});
    // The temporary directory lasts until main returns, so the file stays there while the window
    // loads it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tessaril.zs1"));
    testing::WriteStateFile(path, image, 123456);

    ui::FrmEditor window;
    window.show();
    // If the load fails, exit with 1 and write no PNG.
    if (!window.loadFile(path)) {
        return 1;
    }
    // Save picks the image format from the output name's extension; exit with 0 on success and 1
    // on failure.
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
