#pragma once
// A settings file as a user writes it by hand, in the forms the README gives
// for port paths (a comma, a leading "@", double quotes), with comments, a
// notice with a comma, and the model section twice: the last "radio" counts,
// and it records no model yet.

#include <QByteArray>

namespace testsupport {

inline QByteArray handWrittenSettings(const char* radio = "0") {
    return QByteArray("; Chanmira, edited by hand\n"
                      "[radiotype]\n"
                      "radio=9\n"
                      "\n"
                      "[comports]\n"
                      "# the radio on the bench\n"
                      "COM1=/dev/serial/by-id/usb-FTDI,_Inc-if00\n"
                      "COM2=@/path\n"
                      "COM3=\"/dev/serial/by-id/usb-A,B-if00\"\n"
                      "\n"
                      "[about]\n"
                      "notice=Made by us, 2024\n"
                      "website=https://example.com/radios,all\n"
                      "\n"
                      "[radiotype]\n"
                      "radio = ") +
           radio + "\n; no model until one is chosen\n";
}

} // namespace testsupport
