#pragma once
// The satcom editor's data: ten phone numbers, ten descriptions beside them,
// ten e-mail messages and five e-mail addresses with their forwarding choices.
// Rows are addressed by position from 1, the index the frames carry.  The
// window shows these lists; files and transfers read and fill them.

#include <QString>

#include <array>

namespace satcom {

constexpr int kPhoneRows = 10;
constexpr int kMessageRows = 10;
constexpr int kAddressRows = 5;

constexpr int kAddressLimit = 31;
constexpr int kPhoneNumberLimit = 20;
constexpr int kDescriptionLimit = 11;
// Longer messages are kept whole but only this much goes to the unit.
constexpr int kMessageLimit = 63;

// The flags of an address row as built: forward to the e-mail address only.
constexpr int kBaseForwardFlags = 33;

struct MessageRow {
    QString rowText;  // the message with each CR LF shown as one blank
    QString fullText; // the message as typed, line breaks as CR LF
};

struct AddressRow {
    QString rowText;
    int forwardFlags = kBaseForwardFlags;
};

// The list a frame letter names.
enum class ListKind { PhoneNumbers, Descriptions, Messages, Addresses };

class SatcomLists {
public:
    // Rows 1..n; every function ignores a position outside its list.
    std::array<QString, kPhoneRows> phoneNumbers;
    std::array<QString, kPhoneRows> descriptions;
    std::array<MessageRow, kMessageRows> messages;
    std::array<AddressRow, kAddressRows> addresses;

    static int rowCount(ListKind list);
    QString rowText(ListKind list, int position) const;
    // Sets the main text of a row; a message row takes it as its full text too
    // (storeMessage).
    void setRowText(ListKind list, int position, const QString& text);

    // Whenever a message is stored: the full text as given, the row's text with
    // its CR LF pairs shown as blanks.
    void storeMessage(int position, const QString& fullText);
    int forwardFlags(int position) const;
    void setForwardFlags(int position, int flags);

    void clearMessages();
    void clearAddresses();
    void clearPhoneBook();
    // Clear Data: every row empty, every address back to its base flags.
    void clear();

    bool operator==(const SatcomLists& other) const;
};

bool operator==(const MessageRow& a, const MessageRow& b);
bool operator==(const AddressRow& a, const AddressRow& b);

// Every CR LF pair, scanned left to right, as one blank; a lone CR or LF stays.
QString messageRowText(const QString& fullText);

// ---- the checks of the in-place edits (true: the new text is taken) ----------
bool acceptAddress(const QString& text);
// Digits, optionally after one leading "+"; never empty.
bool acceptPhoneNumber(const QString& text);
bool acceptDescription(const QString& text);
// Why the check of `list` refuses the text an in-place edit ends with, in
// the words the window shows; empty when it takes it (a message always).
QString rowEditRefusal(ListKind list, const QString& text);

// ---- the message editor's counter --------------------------------------------
// Characters of the editor's text, a line break counting as its CR and LF.
int messageLength(const QString& fullText);
// The editor's text turns red above the unit's limit.
bool messageTooLong(const QString& fullText);

// ---- the forwarding boxes ------------------------------------------------------
struct ForwardBoxes {
    bool toAddress = true;    // box 1
    bool toRelay = false;     // box 2
    bool toRelayMail = false; // box 3
    bool operator==(const ForwardBoxes&) const = default;
};
int forwardFlagsFromBoxes(const ForwardBoxes& boxes);
// The boxes that show a row's flags: box 1 follows the sign, boxes 2 and 3 are
// checked only for the values the boxes themselves make.
ForwardBoxes boxesFromForwardFlags(int flags);

} // namespace satcom
