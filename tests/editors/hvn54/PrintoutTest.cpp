/*
 * Checks the printout's pure helpers: serialEntryRule against a table of typed or pasted texts,
 * and printoutText against a fixed clock and the C locale. No window is needed.
 */
#include "editors/hvn54/Printout.h"

#include <gtest/gtest.h>

using namespace hvn54;

TEST(SerialEntryRule, Table) {
    // Each case gives the rule's four outputs. label6 is compared with lastCharacter, and
    // "CR->end" is what it holds once the entry is accepted.
    struct Case {
        const char* name;
        QString text;
        bool changed;
        bool accepted;
        QString serial;
        QString label6;
    };
    // An eighth character or a line break at the end accepts the entry. More than eight characters
    // keeps the first eight, while a break followed by more text does not accept.
    const Case cases[] = {
        {"empty", "", false, false, "", ""},
        {"one character", "A", true, false, "", "A"},
        {"seven characters", "1234567", true, false, "", "7"},
        {"the eighth ends the entry and is kept", "12345678", true, true, "12345678", "CR->end"},
        {"three and Enter (LF)", "ABC\n", true, true, "ABC", "CR->end"},
        {"three and Enter (CR LF)", "ABC\r\n", true, true, "ABC", "CR->end"},
        {"Enter alone", "\n", true, true, "", "CR->end"},
        {"a pasted line break alone", "\r\n", true, true, "", "CR->end"},
        {"pasted longer text", "123456789", true, true, "12345678", "CR->end"},
        {"line break inside", "AB\nC", true, false, "", "C"},
    };
    for (const Case& c : cases) {
        const SerialEntry e = serialEntryRule(c.text);
        EXPECT_EQ(e.changed, c.changed) << c.name;
        EXPECT_EQ(e.accepted, c.accepted) << c.name;
        EXPECT_EQ(e.serialText, c.serial) << c.name;
        EXPECT_EQ(e.lastCharacter, c.label6) << c.name;
    }
}

TEST(Printout, TextWithAFixedClock) {
    // Date and time come from the same C-locale short formats the printout is given, so the
    // expected head does not depend on the machine's locale.
    const QDateTime now(QDate(2026, 3, 4), QTime(15, 6, 0));
    const QLocale c = QLocale::c();
    const QString date = c.toString(now.date(), QLocale::ShortFormat);
    const QString time = c.toString(now.time(), QLocale::ShortFormat);
    const QStringList rows = {"118.000", "118.005", "121.500", "136.975", "137.010", "+118.00"};
    // The rule line is 68 copies of U+00AF.
    const QString rule = QString(68, QChar(0x00AF));
    const QString head =
        "\r\n\r\n\r\n\r\n\tSerial No:  \tSN1\t\t\t\t" + date + "   " + time + "\r\n\t" + rule + "\r\n\r\n";

    // The channel count limits the rows. With 1 only "Channel 1" is printed, and with 6 all six
    // rows, "+118.00" among them, are printed as given.
    EXPECT_EQ(printoutText("SN1", now, rows, 1, c), head + "\tChannel 1:\t118.000\tMHz\r\n");
    EXPECT_EQ(printoutText("SN1", now, rows, 6, c), head +
                                                        "\tChannel 1:\t118.000\tMHz\r\n\tChannel 2:\t118.005\tMHz\r\n"
                                                        "\tChannel 3:\t121.500\tMHz\r\n\tChannel 4:\t136.975\tMHz\r\n"
                                                        "\tChannel 5:\t137.010\tMHz\r\n\tChannel 6:\t+118.00\tMHz\r\n");
    // An empty serial number leaves the TAB before it and the four after it.
    EXPECT_TRUE(printoutText("", now, rows, 1, c).contains("\tSerial No:  \t\t\t\t\t" + date));
}
