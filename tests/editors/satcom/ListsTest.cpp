// The rules of the lists that need no window: edit checks, the message
// counter, the forwarding value both ways, Clear Data.
#include "editors/satcom/SatcomLists.h"

#include <gtest/gtest.h>

using namespace satcom;

namespace {

struct EditCase {
    const char* name;
    bool (*accept)(const QString&);
    QString text;
    bool taken;
};

// Addresses take up to 31 characters and descriptions up to 11, both possibly empty. A phone must
// be non-empty, with digits only after at most one leading plus, and at most 20 digits.
TEST(SatcomLists, InPlaceEditLimits) {
    const EditCase cases[] = {
        {"address of 31", acceptAddress, QString(31, u'a'), true},
        {"address of 32", acceptAddress, QString(32, u'a'), false},
        {"empty address", acceptAddress, "", true},
        {"phone of 20 digits", acceptPhoneNumber, QString(20, u'7'), true},
        {"phone of 21 digits", acceptPhoneNumber, QString(21, u'7'), false},
        {"phone with a letter", acceptPhoneNumber, "123A", false},
        {"phone with a leading plus", acceptPhoneNumber, "+4412", true},
        {"phone of a plus alone", acceptPhoneNumber, "+", false},
        {"phone with two plus signs", acceptPhoneNumber, "++44", false},
        {"phone with a blank", acceptPhoneNumber, " 44", false},
        {"empty phone", acceptPhoneNumber, "", false},
        {"description of 11", acceptDescription, QString(11, u'd'), true},
        {"description of 12", acceptDescription, QString(12, u'd'), false},
        {"empty description", acceptDescription, "", true},
    };
    for (const EditCase& c : cases) EXPECT_EQ(c.accept(c.text), c.taken) << c.name;
}

struct CounterCase {
    QString text;
    int count;
    bool red;
};

// A CR LF counts as two, so 60 characters, a break and one more count 63, while 61 make 64.
// messageTooLong is true from 64.
TEST(SatcomLists, MessageCounterCountsALineBreakAsTwo) {
    const CounterCase cases[] = {
        {"", 0, false},
        {QString(63, u'm'), 63, false},
        {QString(64, u'm'), 64, true},
        {QString(60, u'm') + "\r\n" + "m", 63, false},
        {QString(61, u'm') + "\r\n" + "m", 64, true},
    };
    for (const CounterCase& c : cases) {
        EXPECT_EQ(messageLength(c.text), c.count) << c.count;
        EXPECT_EQ(messageTooLong(c.text), c.red) << c.count;
    }
}

// storeMessage keeps the text as given in fullText and puts a blank in rowText for each CR LF
// pair, so in "\r\r\n\n" only the middle pair becomes a blank.
TEST(SatcomLists, StoringAMessageShowsEachCrLfPairAsOneBlank) {
    const std::pair<QString, QString> cases[] = {
        {"AB\r\nCD", "AB CD"},
        {"A\rB\nC", "A\rB\nC"},
        {"\r\r\n\n", "\r \n"},
        {"A\r\n\r\nB", "A  B"},
    };
    SatcomLists lists;
    for (const auto& [full, shown] : cases) {
        lists.storeMessage(4, full);
        EXPECT_EQ(lists.messages[3].fullText, full);
        EXPECT_EQ(lists.messages[3].rowText, shown);
    }
}

struct FlagCase {
    ForwardBoxes boxes;
    int flags;
};

// The first box gives the sign, the second adds 4 and the third adds 8 to a base of 33. For
// example, all three boxes give 33 + 4 + 8 = 45, and none give -33.
TEST(SatcomLists, ForwardingValueBothWaysForTheEightValues) {
    const FlagCase cases[] = {
        {{true, false, false}, 33},  {{true, true, false}, 37},    {{true, false, true}, 41},
        {{true, true, true}, 45},    {{false, false, false}, -33}, {{false, true, false}, -37},
        {{false, false, true}, -41}, {{false, true, true}, -45},
    };
    for (const FlagCase& c : cases) {
        EXPECT_EQ(forwardFlagsFromBoxes(c.boxes), c.flags);
        EXPECT_EQ(boxesFromForwardFlags(c.flags), c.boxes) << c.flags;
    }
}

// After clear the lists equal default ones, and every address has its flags reset to
// kBaseForwardFlags.
TEST(SatcomLists, ClearDataEmptiesEveryRowAndResetsTheFlags) {
    SatcomLists lists;
    lists.phoneNumbers[2] = "1";
    lists.descriptions[9] = "x";
    lists.storeMessage(1, "m");
    lists.addresses[4] = AddressRow{"a", 0};
    lists.clear();
    EXPECT_EQ(lists, SatcomLists{});
    for (const AddressRow& row : lists.addresses) EXPECT_EQ(row.forwardFlags, kBaseForwardFlags);
}

} // namespace
