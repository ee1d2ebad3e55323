#pragma once
// The windows' own font where they name none: "MS Sans Serif" at 8.25 points.
// Apart from the fonts' set-up (Fonts.h), so that the profiles, which hold no
// widget, can name its size.

namespace platform {

inline constexpr const char* kWindowFontFamily = "MS Sans Serif";
inline constexpr double kWindowFontPoints = 8.25;

} // namespace platform
