/*
 * Checks checkAirbandFrequency against a table of texts, for whether each passes the airband check
 * and whether a passing one is wide. A failing text must report wide as false. It then checks that
 * airbandRowForm turns a passing text into its seven-character row form and a failing one into an
 * empty string.
 */
#include "editors/hvn54/AirbandFrequency.h"

#include <gtest/gtest.h>

using namespace hvn54;

TEST(CheckAirbandFrequency, Table) {
    struct Case {
        const char* text;
        bool passes;
        bool wide;
    };
    // Going by these cases, a text passes only if it is seven characters once outer spaces are
    // cut, with no sign but a leading plus. It must lie from 118.000 to 138.000. Endings
    // .000/.025/.050/.075 are wide, .005/.010/.015/.030 are narrow, and .020/.045/.070/.095 fail.
    const Case cases[] = {
        {"118.000", true, true},
        {"136.975", true, true},
        {"138.000", true, true},
        {"118.025", true, true},
        {"118.050", true, true},
        {"118.075", true, true},
        {"118.005", true, false},
        {"118.010", true, false},
        {"118.015", true, false},
        {"118.030", true, false},
        {"0118.00", true, true},
        {"+118.00", true, true},
        {"118.000 ", true, true},
        {" 118.000", true, true},
        {"118.020", false, false},
        {"118.045", false, false},
        {"118.070", false, false},
        {"118.095", false, false},
        {"118.012", false, false},
        {"117.995", false, false},
        {"138.005", false, false},
        {"118.00", false, false},
        {"118.0000", false, false},
        {"1l8.000", false, false},
        {"118.0.0", false, false},
        {"118,000", false, false},
        {"-118.00", false, false},
        {"1.18e+2", false, false},
        {"", false, false},
        {"       ", false, false},
        {"118.00\n", false, false},
        // Only spaces are trimmed: a tab or line break around the number counts.
        {"118.000\t", false, false},
        {"\n118.000", false, false},
        {"118.000\r\n", false, false},
    };
    for (const Case& c : cases) {
        const AirbandCheck check = checkAirbandFrequency(QString::fromLatin1(c.text));
        EXPECT_EQ(check.passes, c.passes) << c.text;
        // The bool conversion of the result must agree with its passes field in every case.
        EXPECT_EQ(static_cast<bool>(check), c.passes) << c.text;
        EXPECT_EQ(check.wide, c.wide) << c.text; // a failing text names no band
    }
}

TEST(AirbandRowForm, Table) {
    struct Case {
        const char* text;
        const char* form; // empty: the text fails the check
    };
    // The row form is the value rewritten with three decimals. For example, "+118.00" becomes
    // "118.000" and "0000118" becomes "118.000". Surrounding spaces are cut.
    const Case cases[] = {
        {"121.500", "121.500"},
        {"  121.500", "121.500"},
        {"121.500  ", "121.500"},
        {"+118.00", "118.000"},
        {"0127.05", "127.050"},
        {"0000118", "118.000"},
        {"+136.98", "136.980"},
        {"118.005", "118.005"},
        {"  118.02", ""},
        {"118.020", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(airbandRowForm(QString::fromLatin1(c.text)), c.form) << c.text;
}
