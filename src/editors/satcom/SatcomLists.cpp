/*
 * Stores the editor's four fixed-size lists and checks the texts that go into them. Each accessor
 * turns a 1-based position into an array index after a range check, so a position outside a list
 * reads as empty text or base flags and writes nothing. Message rows keep the typed text and a
 * derived one-line text side by side, and storeMessage updates both together. Free functions hold
 * the in-place edit checks, the message counter and the two-way mapping between forwarding boxes
 * and flag values.
 */
#include "editors/satcom/SatcomLists.h"

namespace satcom {

namespace {
template <typename Rows>
bool inside(const Rows& rows, int position) {
    return position >= 1 && position <= static_cast<int>(rows.size());
}
} // namespace

int SatcomLists::rowCount(ListKind list) {
    switch (list) {
    case ListKind::PhoneNumbers:
    case ListKind::Descriptions: return kPhoneRows;
    case ListKind::Messages: return kMessageRows;
    case ListKind::Addresses: return kAddressRows;
    }
    // Reached only for a value outside the enum, which then has no rows.
    return 0;
}

QString SatcomLists::rowText(ListKind list, int position) const {
    // A position out of range gives an empty text, which buildSatcomImage skips like an empty row.
    if (position < 1 || position > rowCount(list)) return {};
    switch (list) {
    case ListKind::PhoneNumbers: return phoneNumbers[position - 1];
    case ListKind::Descriptions: return descriptions[position - 1];
    case ListKind::Messages: return messages[position - 1].rowText;
    case ListKind::Addresses: return addresses[position - 1].rowText;
    }
    return {};
}

void SatcomLists::setRowText(ListKind list, int position, const QString& text) {
    if (position < 1 || position > rowCount(list)) return;
    switch (list) {
    case ListKind::PhoneNumbers: phoneNumbers[position - 1] = text; break;
    case ListKind::Descriptions: descriptions[position - 1] = text; break;
    // Goes through storeMessage, so the text becomes the full text and the row text is derived
    // from it.
    case ListKind::Messages: storeMessage(position, text); break;
    case ListKind::Addresses: addresses[position - 1].rowText = text; break;
    }
}

void SatcomLists::storeMessage(int position, const QString& fullText) {
    if (!inside(messages, position)) return;
    messages[position - 1] = MessageRow{messageRowText(fullText), fullText};
}

int SatcomLists::forwardFlags(int position) const {
    return inside(addresses, position) ? addresses[position - 1].forwardFlags : kBaseForwardFlags;
}

void SatcomLists::setForwardFlags(int position, int flags) {
    if (inside(addresses, position)) addresses[position - 1].forwardFlags = flags;
}

void SatcomLists::clearMessages() { messages.fill(MessageRow{}); }
void SatcomLists::clearAddresses() { addresses.fill(AddressRow{}); }
void SatcomLists::clearPhoneBook() {
    phoneNumbers.fill(QString());
    descriptions.fill(QString());
}

void SatcomLists::clear() {
    clearMessages();
    clearAddresses();
    clearPhoneBook();
}

bool operator==(const MessageRow& a, const MessageRow& b) { return a.rowText == b.rowText && a.fullText == b.fullText; }
bool operator==(const AddressRow& a, const AddressRow& b) {
    return a.rowText == b.rowText && a.forwardFlags == b.forwardFlags;
}

bool SatcomLists::operator==(const SatcomLists& other) const {
    return phoneNumbers == other.phoneNumbers && descriptions == other.descriptions && messages == other.messages &&
           addresses == other.addresses;
}

QString messageRowText(const QString& fullText) {
    QString shown;
    shown.reserve(fullText.size());
    for (qsizetype i = 0; i < fullText.size(); ++i) {
        // For example, "a", CR, LF, "b" becomes "a b", and CR, CR, LF becomes CR followed by one
        // blank.
        if (fullText[i] == u'\r' && i + 1 < fullText.size() && fullText[i + 1] == u'\n') {
            shown += u' ';
            ++i;
        } else {
            shown += fullText[i];
        }
    }
    return shown;
}

bool acceptAddress(const QString& text) { return text.size() <= kAddressLimit; }

bool acceptPhoneNumber(const QString& text) {
    if (text.size() > kPhoneNumberLimit) return false;
    const QStringView digits = QStringView(text).mid(text.startsWith(u'+') ? 1 : 0);
    // A lone "+" leaves no digits and is refused; the length limit counts the "+".
    if (digits.isEmpty()) return false;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9') return false;
    return true;
}

bool acceptDescription(const QString& text) { return text.size() <= kDescriptionLimit; }

QString rowEditRefusal(ListKind list, const QString& text) {
    switch (list) {
    case ListKind::Addresses:
        return acceptAddress(text) ? QString() : QStringLiteral("Address: max %1 characters").arg(kAddressLimit);
    case ListKind::PhoneNumbers:
        // Length is checked first, so an over-long number gets the length message rather than "Not
        // a phone number".
        if (text.size() > kPhoneNumberLimit) return QStringLiteral("Phone number: max %1").arg(kPhoneNumberLimit);
        return acceptPhoneNumber(text) ? QString() : QStringLiteral("Not a phone number");
    case ListKind::Descriptions:
        return acceptDescription(text) ? QString() : QStringLiteral("Description: max %1").arg(kDescriptionLimit);
    case ListKind::Messages: break; // the message editor takes any length
    }
    return QString();
}

// Counts UTF-16 units, so each CR LF adds 2, and 64 units make messageTooLong true.
int messageLength(const QString& fullText) { return static_cast<int>(fullText.size()); }

bool messageTooLong(const QString& fullText) { return messageLength(fullText) > kMessageLimit; }

int forwardFlagsFromBoxes(const ForwardBoxes& boxes) {
    // Worked values: box 1 alone gives 33, boxes 1 and 3 give 33 + 8 = 41, boxes 1 and 2 give 37,
    // and all three give 45. Clearing box 1 negates the value, so box 3 alone gives -41.
    int flags = boxes.toRelay ? 37 : kBaseForwardFlags;
    if (boxes.toRelayMail) flags += 8;
    return boxes.toAddress ? flags : -flags;
}

ForwardBoxes boxesFromForwardFlags(int flags) {
    ForwardBoxes boxes;
    boxes.toAddress = flags >= 0;
    const int f = flags < 0 ? -flags : flags;
    // Any other magnitude, such as 33 or 0, leaves boxes 2 and 3 unchecked. Zero counts as
    // non-negative, so box 1 stays checked.
    boxes.toRelay = f == 37 || f == 45;
    boxes.toRelayMail = f == 41 || f == 45;
    return boxes;
}

} // namespace satcom
