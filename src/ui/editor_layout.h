// Where the main window's labels, edit controls and lines sit on the
// character panel, in twips from its top left corner.
#pragma once

#include <QtGlobal>
#include <utility>

namespace tessaril {
namespace ui {

struct LabelPlacement {
    int element;
    const char* caption;
    int left;
    int top;
};

// Labels of the panel; each sizes itself to its text, in the language
// the window speaks.
inline constexpr LabelPlacement kLabels[] = {
    {0, QT_TRANSLATE_NOOP("tessaril::ui::FrmEditor", "Level:"), 0, 0},
    {1, QT_TRANSLATE_NOOP("tessaril::ui::FrmEditor", "Class:"), 1320, 0},
    {13, QT_TRANSLATE_NOOP("tessaril::ui::FrmEditor", "Name:"), 3480, 0},
    {16, QT_TRANSLATE_NOOP("tessaril::ui::FrmEditor", "HP:"), 0, 720},
    {17, QT_TRANSLATE_NOOP("tessaril::ui::FrmEditor", "MP:"), 3240, 720},
    {3, QT_TRANSLATE_NOOP("tessaril::ui::FrmEditor", "Str:"), 0, 1440},
    {4, QT_TRANSLATE_NOOP("tessaril::ui::FrmEditor", "Agl:"), 1320, 1440},
    {5, QT_TRANSLATE_NOOP("tessaril::ui::FrmEditor", "Vit:"), 2640, 1440},
    {6, QT_TRANSLATE_NOOP("tessaril::ui::FrmEditor", "Int:"), 4080, 1440},
    {7, QT_TRANSLATE_NOOP("tessaril::ui::FrmEditor", "Spirit:"), 0, 1920},
    {8, QT_TRANSLATE_NOOP("tessaril::ui::FrmEditor", "Luck:"), 1320, 1920},
    {2, QT_TRANSLATE_NOOP("tessaril::ui::FrmEditor", "Exp:"), 2640, 1920},
    {9, QT_TRANSLATE_NOOP("tessaril::ui::FrmEditor", "Attack:"), 0, 2640},
    {11, QT_TRANSLATE_NOOP("tessaril::ui::FrmEditor", "Defense:"), 2880, 2640},
    {10, QT_TRANSLATE_NOOP("tessaril::ui::FrmEditor", "Evd Rate:"), 0, 3120},
    {12, QT_TRANSLATE_NOOP("tessaril::ui::FrmEditor", "Mag Def:"), 2880, 3120},
    {14, QT_TRANSLATE_NOOP("tessaril::ui::FrmEditor", "Luc:"), 0, 3840},
    {15, QT_TRANSLATE_NOOP("tessaril::ui::FrmEditor", "tessaril.example"), 3360, 3960},
};

struct ControlPlacement {
    const char* name;
    int left;
    int top;
    int width;
    // objectName of the label in front of it, if it has one of its own. The
    // label of a pair ("HP:") is the pair's, not the left box's: that box is
    // told by its accessible name ("HP current"), as the right one is. So is
    // the money's box: "Luc" alone sounds like the Luck attribute.
    const char* label;
};

inline constexpr int kBoxHeight = 255;
inline constexpr int kClassListHeight = 330;

// Every edit control of the panel, in focus order.
inline constexpr ControlPlacement kControls[] = {
    {"txtLevel", 480, 0, 495, "Label1_0"},     {"cboClass", 1920, 0, 1335, "Label1_1"},
    {"txtExp", 3000, 1920, 2055, "Label1_2"},  {"txtStr", 480, 1440, 495, "Label1_3"},
    {"txtAgl", 1800, 1440, 495, "Label1_4"},   {"txtVit", 3120, 1440, 495, "Label1_5"},
    {"txtInt", 4560, 1440, 495, "Label1_6"},   {"txtSpirit", 480, 1920, 495, "Label1_7"},
    {"txtLuck", 1800, 1920, 495, "Label1_8"},  {"txtATKL", 840, 2640, 615, nullptr},
    {"txtATKR", 1680, 2640, 615, nullptr},     {"txtEvdRateL", 840, 3120, 615, nullptr},
    {"txtEvdRateR", 1680, 3120, 615, nullptr}, {"txtDefL", 3720, 2640, 615, nullptr},
    {"txtDefR", 4440, 2640, 615, nullptr},     {"txtMagDefL", 3720, 3120, 615, nullptr},
    {"txtMagDefR", 4440, 3120, 615, nullptr},  {"txtName", 3960, 0, 1095, "Label1_13"},
    {"txtLuc", 480, 3840, 1815, nullptr},      {"txtHPL", 480, 720, 615, nullptr},
    {"txtHPR", 1200, 720, 615, nullptr},       {"txtMPL", 3720, 720, 615, nullptr},
    {"txtMPR", 4440, 720, 615, nullptr},
};

// Separator lines, element and height; each runs past the panel's right
// edge, which clips it.
inline constexpr std::pair<int, int> kLines[] = {{0, 480}, {3, 1200}, {1, 2400}, {2, 3600}};
inline constexpr int kLineLength = 5160;

}  // namespace ui
}  // namespace tessaril
