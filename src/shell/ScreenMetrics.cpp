/*
 * Converts twips to pixels from the primary screen's logical dots per inch, read again on every
 * call. It falls back to 96 when there is no screen or the screen reports zero or less.
 */
#include "shell/ScreenMetrics.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <cmath>

namespace shell {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kDefaultDpi = 96.0;

// The ratio is narrowed to float before widening back. 1440/96 = 15 stays exact, while a ratio
// like 1440/110 keeps only float precision.
double twipsPerPixel(bool across) {
    double dpi = kDefaultDpi;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const double measured = across ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
        if (measured > 0) dpi = measured;
    }
    // Single precision, as the old measure was.
    return static_cast<double>(static_cast<float>(kTwipsPerInch / dpi));
}

// Rounds half away from zero: at 15 per pixel, 52 twips give 3.47, so 3, and 53 give 3.53, so 4.
int toPixels(int twips, double perPixel) { return static_cast<int>(std::lround(twips / perPixel)); }

} // namespace

double twipsPerPixelX() { return twipsPerPixel(true); }
double twipsPerPixelY() { return twipsPerPixel(false); }
int twipsToPixelsX(int twips) { return toPixels(twips, twipsPerPixelX()); }
int twipsToPixelsY(int twips) { return toPixels(twips, twipsPerPixelY()); }

QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width), twipsToPixelsY(height));
}

QRect twipsToPixels(const QRect& twips) { return twipsRect(twips.x(), twips.y(), twips.width(), twips.height()); }

} // namespace shell
