// The settings file read as written, and a change of one value that leaves
// every other byte of the user's text in place.
#include "platform/files/IniText.h"

#include <gtest/gtest.h>

namespace {

// One lookup of a section and key, with the value it should give.
struct ReadCase {
    const char* section;
    const char* key;
    // An empty string is a value that was found (as with "Empty="), unlike nullopt.
    std::optional<QString> value; // nothing: no such entry
};

TEST(IniText, EveryValueReadsAsWritten) {
    // The text mixes LF and CR LF line ends, blanks around "=" and inside "[ about ]", a quoted
    // value, a lone quote, lines starting with ";" and "#", a key with no "=", the section
    // [comports] given twice, and bytes that are not UTF-8.
    const QByteArray text = "; written by hand\n"
                            "top=before any section\n"
                            "[comports]\n"
                            "COM1=/dev/serial/by-id/usb-FTDI,_Inc-if00\n"
                            "COM2=@/path\n"
                            "COM3 = \"/dev/a,b\" \r\n"
                            "COM4=first\n"
                            "COM5=@@/stored/by/an/earlier/build\n"
                            "COM6=\"\"\"\"\n"
                            "COM7=\"half\n"
                            "#COM8=commented\n"
                            "COM9\n"
                            "[ about ]\r\n"
                            "notice=Made by us, 2024\\nAll rights reserved.\r\n"
                            "website = https://example.com/a,b\r\n"
                            "Empty=\r\n"
                            "[comports]\n"
                            "COM4=last\n"
                            "name=\xe9t\xe9\n";
    // COM4 gives "last" because the later [comports] section wins. For COM6 only the outer pair of
    // quotes is removed, leaving two. COM7 keeps its unmatched quote. "#COM8" is not read as a
    // key. "com1" misses because keys match by case. The "\n" in notice stays as a backslash and
    // an "n". The section "" reaches the entries before the first header.
    const ReadCase cases[] = {
        {"comports", "COM1", "/dev/serial/by-id/usb-FTDI,_Inc-if00"},
        {"comports", "COM2", "@/path"},
        {"comports", "COM3", "/dev/a,b"},
        {"comports", "COM4", "last"},
        {"comports", "COM5", "@@/stored/by/an/earlier/build"},
        {"comports", "COM6", "\"\""},
        {"comports", "COM7", "\"half"},
        {"comports", "#COM8", std::nullopt},
        {"comports", "COM8", std::nullopt},
        {"comports", "COM9", std::nullopt},
        {"comports", "com1", std::nullopt},
        {"about", "notice", "Made by us, 2024\\nAll rights reserved."},
        {"about", "website", "https://example.com/a,b"},
        {"about", "Empty", ""},
        {"about", "COM1", std::nullopt},
        {"", "top", "before any section"},
        // Not UTF-8: each such byte reads as a replacement character.
        {"comports", "name", QStringLiteral("\ufffdt\ufffd")},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        // The section and key are turned into strings from Latin-1, while the values expected are
        // compared as QString.
        EXPECT_EQ(platform::iniValue(text, QString::fromLatin1(c.section), QString::fromLatin1(c.key)), c.value);
    }
}

// Names one write and the whole text it should produce.
struct WriteCase {
    const char* what;
    QByteArray before;
    const char* section;
    const char* key;
    const char* value;
    // When after is empty, withIniValue must return nullopt.
    QByteArray after; // empty: the value cannot be written
};

TEST(IniText, AWriteChangesItsOwnLineOrAddsOne) {
    // A write changes only the value on the last line with that key, in the last section that has
    // it, and keeps the line's blanks and tab. A new key goes right after the section's last
    // entry, before blank lines and comments. A new section is added after one blank line, using
    // the file's line end. A value with outer blanks or quotes is wrapped in quotes. A line end in
    // a value or section, or a key with "=", a leading ";" or a leading blank, is refused.
    const WriteCase cases[] = {
        {"the line's own form kept", "[radiotype]\nradio = 0\n", "radiotype", "radio", "2", "[radiotype]\nradio = 2\n"},
        {"CR LF lines", "[s]\r\nk=1\r\nx=2\r\n", "s", "k", "5", "[s]\r\nk=5\r\nx=2\r\n"},
        {"a quoted value replaced", "[s]\nk=\t\"a,b\"\n", "s", "k", "5", "[s]\nk=\t5\n"},
        {"the last of a key written twice", "[s]\nk=1\nk=2\n", "s", "k", "5", "[s]\nk=1\nk=5\n"},
        {"the key in the first of two sections", "[s]\nk=1\n[t]\nk=2\n[s]\nj=3\n", "s", "k", "5",
         "[s]\nk=5\n[t]\nk=2\n[s]\nj=3\n"},
        {"the key in the last of two sections", "[s]\nk=1\n[s]\nk=2\n", "s", "k", "5", "[s]\nk=1\n[s]\nk=5\n"},
        {"keys and sections matched exactly", "[ s ]\n K =1\n k = 2\n[S]\nk=3\n", "s", "k", "5",
         "[ s ]\n K =1\n k = 5\n[S]\nk=3\n"},
        {"a key added after the section's last entry", "[s]\nj=1\n\n; the next one\n[t]\nx=1\n", "s", "k", "5",
         "[s]\nj=1\nk=5\n\n; the next one\n[t]\nx=1\n"},
        {"a key added to the last of two sections", "[s]\nj=1\n[t]\n[s]\nj=2\n\n[u]\n", "s", "k", "5",
         "[s]\nj=1\n[t]\n[s]\nj=2\nk=5\n\n[u]\n"},
        {"a key added to a section without entries", "[s]\n[t]\n", "s", "k", "5", "[s]\nk=5\n[t]\n"},
        {"a key added after a last line without a line end", "[s]\nj=1", "s", "k", "5", "[s]\nj=1\nk=5\n"},
        {"a section added", "[t]\nx=1\n", "s", "k", "5", "[t]\nx=1\n\n[s]\nk=5\n"},
        {"a section added after a blank line", "[t]\nx=1\n\n", "s", "k", "5", "[t]\nx=1\n\n[s]\nk=5\n"},
        {"a section added in CR LF lines", "[t]\r\nx=1\r\n", "s", "k", "5", "[t]\r\nx=1\r\n\r\n[s]\r\nk=5\r\n"},
        {"a section added without a line end", "[t]\nx=1", "s", "k", "5", "[t]\nx=1\n\n[s]\nk=5\n"},
        {"a section added to an empty file", "", "s", "k", "5", "[s]\nk=5\n"},
        {"other bytes that are no UTF-8 kept", "[s]\nname=\xe9t\xe9\nk=1\n", "s", "k", "\u00e9",
         "[s]\nname=\xe9t\xe9\nk=\xc3\xa9\n"},
        {"a value with a comma and a leading @", "[s]\nk=1\n", "s", "k", "@/dev/a,b", "[s]\nk=@/dev/a,b\n"},
        {"blanks around a value quoted", "[s]\nk=1\n", "s", "k", " a ", "[s]\nk=\" a \"\n"},
        {"quotes around a value quoted", "[s]\nk=1\n", "s", "k", "\"a\"", "[s]\nk=\"\"a\"\"\n"},
        {"an empty value", "[s]\nk=1\n", "s", "k", "", "[s]\nk=\n"},
        {"a value with a line end", "[s]\nk=1\n", "s", "k", "a\nb", ""},
        {"a key with a \"=\"", "[s]\n", "s", "k=j", "1", ""},
        {"a key read as a comment", "[s]\n", "s", ";k", "1", ""},
        {"a key with blanks around it", "[s]\n", "s", " k", "1", ""},
        {"a section with a line end", "", "s\nt", "k", "1", ""},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QByteArray> after = platform::withIniValue(
            c.before, QString::fromUtf8(c.section), QString::fromUtf8(c.key), QString::fromUtf8(c.value));
        if (c.after.isEmpty()) {
            EXPECT_EQ(after, std::nullopt);
            continue;
        }
        // Fails the case here, so that the dereferences below run only on a result.
        ASSERT_TRUE(after);
        // Compared as std::string so that a mismatch shows the raw bytes, CR and non-UTF-8 bytes
        // included.
        EXPECT_EQ(after->toStdString(), c.after.toStdString());
        // Reading back the written text must give the value, so quoting and line placement are
        // checked through the reader as well. For example, " a " written as "\" a \"" reads back
        // as " a ".
        EXPECT_EQ(platform::iniValue(*after, QString::fromUtf8(c.section), QString::fromUtf8(c.key)),
                  QString::fromUtf8(c.value));
    }
}

} // namespace
