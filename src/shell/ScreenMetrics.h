#pragma once
// Twips (1440 to the inch) against the screen's pixels.  Window and control
// places are given in twips; the grids report their sizes in pixels.  The
// measure is taken anew at every call.

class QRect;

namespace shell {

// Twips in one screen pixel across / down: 1440 / logical dots per inch
// (15 at 96 dpi, 12 at 120, 10 at 144).
double twipsPerPixelX();
double twipsPerPixelY();
// A length in twips as whole pixels (rounded to the nearest).
int twipsToPixelsX(int twips);
int twipsToPixelsY(int twips);
// The same, short, for code that lays out a window.
inline int px(int twips) { return twipsToPixelsX(twips); }
inline int py(int twips) { return twipsToPixelsY(twips); }
// A place given in twips (left, top, width, height) as pixels.
QRect twipsRect(int left, int top, int width, int height);
QRect twipsToPixels(const QRect& twips);

} // namespace shell
