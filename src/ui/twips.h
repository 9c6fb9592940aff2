// The window's layout is given in twips: 1/1440 inch, 15 twips to a pixel at
// 96 dots per inch. Qt works in logical pixels, which already follow the
// screen's scale.
#pragma once

#include <QRect>
#include <QSize>

namespace tessaril {
namespace ui {

constexpr int TwipsToPixels(int twips) {
    return (twips + 7) / 15;
}

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

constexpr QSize TwipsSize(int width, int height) {
    return QSize(TwipsToPixels(width), TwipsToPixels(height));
}

}  // namespace ui
}  // namespace tessaril
