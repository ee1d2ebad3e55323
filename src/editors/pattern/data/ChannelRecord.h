#pragma once
// One channel of a pattern editor's table, its 46-byte stored form, and the
// per-band tables of records with their txFollowsRx flags.

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

namespace pattern {

// A ten-character single-byte text field: storing keeps the first ten
// characters and fills the rest with spaces; reading gives all ten.
class FieldText {
public:
    static constexpr int kSize = 10;

    FieldText();                             // ten spaces
    explicit FieldText(QByteArrayView text); // first ten characters, space-padded

    void assign(QByteArrayView text);
    QByteArray bytes() const;   // all ten characters, trailing spaces included
    QByteArray trimmed() const; // leading and trailing spaces removed
    QByteArrayView view() const { return QByteArrayView(chars_.data(), kSize); } // all ten characters
    QByteArrayView trimmedView() const; // the same characters as trimmed(), in place
    QByteArray left(int count) const;   // the first `count` characters
    const char* data() const { return chars_.data(); }

    friend bool operator==(const FieldText&, const FieldText&) = default;

private:
    std::array<char, kSize> chars_;
};

// Eleven fields in their stored order.  Integers are signed 16-bit.
struct ChannelRecord {
    static constexpr int kStoredSize = 46;

    qint16 portMenuIndex = 0; // record 1 of a DefaultsFile: 1-based Com Port menu position
    qint16 scanBits = 0;      // bit i-1 = scan list i (lists 1 to 5); 0 = in no list
    FieldText description;    // at most 9 characters are ever entered
    qint16 mode = 0;          // 0 narrow, 1 wide
    FieldText rxFreq;         // MHz text, "157.0000" or "41.0000"
    qint16 rxTone = 0;        // ToneList index, 63 = Off (-1 after a "00" tone field)
    qint16 rxCode = 0;        // value of the three octal digits, 0 = none
    FieldText txFreq;
    qint16 txTone = 0;
    qint16 txCode = 0;
    qint16 flags = 0; // always written 0

    // True when the transmit frequency (all ten characters), tone and code equal
    // the receive ones.
    bool txMatchesRx() const;

    // 46 bytes: integers little-endian, texts as ten single-byte characters.
    QByteArray toStored() const;
    // Nothing when fewer than 46 bytes are given; extra bytes are ignored.
    static std::optional<ChannelRecord> fromStored(QByteArrayView bytes);

    friend bool operator==(const ChannelRecord&, const ChannelRecord&) = default;
};

// The editor's records, addressed by band and row (row r = channel r+1), with
// one txFollowsRx flag per record.  Every band holds the same number of
// records; a band uses only its first `rows` of them.
class ChannelTable {
public:
    ChannelTable(int bands, int recordsPerBand);

    int bandCount() const { return bands_; }
    int recordsPerBand() const { return recordsPerBand_; }
    bool contains(int band, int row) const;

    // Callers keep band and row inside the table (see contains()).
    ChannelRecord& at(int band, int row);
    const ChannelRecord& at(int band, int row) const;

    bool txFollowsRx(int band, int row) const;
    void setTxFollowsRx(int band, int row, bool follows);
    // txFollowsRx := the record's transmit side equals its receive side.
    void updateTxFollowsRx(int band, int row);
    // The same for rows 0 .. rowsInUse-1 of one band.
    void updateTxFollowsRxRows(int band, int rowsInUse);

private:
    int index(int band, int row) const { return band * recordsPerBand_ + row; }

    int bands_;
    int recordsPerBand_;
    std::vector<ChannelRecord> records_;
    std::vector<char> txFollowsRx_;
};

} // namespace pattern
