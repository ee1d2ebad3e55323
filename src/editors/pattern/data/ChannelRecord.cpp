/*
 * Converts channel records to and from a fixed 46-byte stored form and keeps them in a flat
 * per-band table. toStored writes the eleven fields in declared order, and fromStored reads them
 * back at fixed offsets that must match that order. Each FieldText is a ten-byte block padded with
 * spaces, so every record has the same size. ChannelTable keeps band*recordsPerBand+row in one
 * vector, with a txFollowsRx_ vector of the same length beside it.
 */
#include "editors/pattern/data/ChannelRecord.h"

#include <algorithm>

namespace pattern {

// ---- FieldText ------------------------------------------------------------------

FieldText::FieldText() { chars_.fill(' '); }

FieldText::FieldText(QByteArrayView text) { assign(text); }

void FieldText::assign(QByteArrayView text) {
    // Clearing first means a shorter text leaves no bytes from the old value: "157.0000" has 8
    // characters, so 2 spaces follow it.
    chars_.fill(' ');
    const qsizetype count = std::min<qsizetype>(text.size(), kSize);
    std::copy_n(text.data(), count, chars_.begin());
}

QByteArray FieldText::bytes() const { return QByteArray(chars_.data(), kSize); }

QByteArrayView FieldText::trimmedView() const {
    // For " AB" and seven spaces, first becomes 1 and last becomes 3, giving "AB". For ten spaces,
    // first reaches 10 and the view is empty.
    int first = 0;
    int last = kSize;
    while (first < last && chars_[first] == ' ') ++first;
    while (last > first && chars_[last - 1] == ' ') --last;
    return QByteArrayView(chars_.data() + first, last - first);
}

QByteArray FieldText::trimmed() const { return trimmedView().toByteArray(); }

// Clamping keeps the copy inside the ten characters for negative or too-large counts.
QByteArray FieldText::left(int count) const { return QByteArray(chars_.data(), std::clamp(count, 0, kSize)); }

// ---- ChannelRecord ---------------------------------------------------------------

bool ChannelRecord::txMatchesRx() const { return txFreq == rxFreq && txTone == rxTone && txCode == rxCode; }

namespace {

// The low byte is written first: -2 becomes 0xFFFE and is written as FE FF.
void putInt(QByteArray& out, qint16 value) {
    const auto bits = static_cast<quint16>(value);
    out.append(static_cast<char>(bits & 0xff));
    out.append(static_cast<char>(bits >> 8));
}

void putText(QByteArray& out, const FieldText& text) { out.append(text.data(), FieldText::kSize); }

// Going through quint16 gives the sign back: FE FF gives 0xFFFE, which is -2.
qint16 getInt(const char* at) {
    const auto low = static_cast<quint8>(at[0]);
    const auto high = static_cast<quint8>(at[1]);
    return static_cast<qint16>(static_cast<quint16>(low | (high << 8)));
}

FieldText getText(const char* at) { return FieldText(QByteArrayView(at, FieldText::kSize)); }

} // namespace

QByteArray ChannelRecord::toStored() const {
    QByteArray out;
    out.reserve(kStoredSize);
    putInt(out, portMenuIndex);
    putInt(out, scanBits);
    putText(out, description);
    putInt(out, mode);
    putText(out, rxFreq);
    putInt(out, rxTone);
    putInt(out, rxCode);
    putText(out, txFreq);
    putInt(out, txTone);
    putInt(out, txCode);
    putInt(out, flags);
    return out;
}

std::optional<ChannelRecord> ChannelRecord::fromStored(QByteArrayView bytes) {
    if (bytes.size() < kStoredSize) return std::nullopt;
    const char* p = bytes.data();
    ChannelRecord r;
    // The offsets are the running sum of field sizes (2, 2, 10, 2, 10, 2, 2, 10, 2, 2, 2), which
    // ends at 46.
    r.portMenuIndex = getInt(p + 0);
    r.scanBits = getInt(p + 2);
    r.description = getText(p + 4);
    r.mode = getInt(p + 14);
    r.rxFreq = getText(p + 16);
    r.rxTone = getInt(p + 26);
    r.rxCode = getInt(p + 28);
    r.txFreq = getText(p + 30);
    r.txTone = getInt(p + 40);
    r.txCode = getInt(p + 42);
    r.flags = getInt(p + 44);
    return r;
}

// ---- ChannelTable ----------------------------------------------------------------

ChannelTable::ChannelTable(int bands, int recordsPerBand)
    : bands_(std::max(bands, 0)), recordsPerBand_(std::max(recordsPerBand, 0)),
      records_(static_cast<size_t>(bands_) * static_cast<size_t>(recordsPerBand_)), txFollowsRx_(records_.size(), 0) {}

// at() and index() do no checks of their own, so the flag accessors below use this bound test and
// skip rows outside the table.
bool ChannelTable::contains(int band, int row) const {
    return band >= 0 && band < bands_ && row >= 0 && row < recordsPerBand_;
}

ChannelRecord& ChannelTable::at(int band, int row) {
    Q_ASSERT(contains(band, row));
    return records_[static_cast<size_t>(index(band, row))];
}

const ChannelRecord& ChannelTable::at(int band, int row) const {
    Q_ASSERT(contains(band, row));
    return records_[static_cast<size_t>(index(band, row))];
}

bool ChannelTable::txFollowsRx(int band, int row) const {
    return contains(band, row) && txFollowsRx_[static_cast<size_t>(index(band, row))] != 0;
}

void ChannelTable::setTxFollowsRx(int band, int row, bool follows) {
    if (contains(band, row)) txFollowsRx_[static_cast<size_t>(index(band, row))] = follows ? 1 : 0;
}

void ChannelTable::updateTxFollowsRx(int band, int row) {
    if (contains(band, row)) setTxFollowsRx(band, row, at(band, row).txMatchesRx());
}

// If rowsInUse is larger than the band, only recordsPerBand rows are updated. If it is zero or
// negative, no row is updated.
void ChannelTable::updateTxFollowsRxRows(int band, int rowsInUse) {
    const int last = std::min(rowsInUse, recordsPerBand_);
    for (int row = 0; row < last; ++row) updateTxFollowsRx(band, row);
}

} // namespace pattern
