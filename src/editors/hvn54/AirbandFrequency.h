#pragma once
#include "editors/hvn54/AirbandCheck.h"

#include <QString>

namespace hvn54 {

// The airband channel check: the text without its outer spaces is 7 characters and a number
// (optional sign, digits, at most one "."), 118 to 138 MHz, and its last two of
// three decimals name a 25 kHz channel (00, 25, 50, 75: `wide` true) or an
// 8.33 kHz channel (any other multiple of 5 but 20, 45, 70, 95: false).
AirbandCheck checkAirbandFrequency(const QString& text);

// The form a row, its file and the radio hold for a text that passes the
// check: three digits, a point and three decimals ("121.500" for "  121.500",
// "118.000" for "+118.00", "127.050" for "0127.05").  Empty when the text fails.
QString airbandRowForm(const QString& text);

// The text without leading and trailing spaces; tabs, carriage returns and
// line feeds stay.
QString trimSpaces(const QString& text);

} // namespace hvn54
