#pragma once
// A pattern editor's defaults file: one 46-byte ChannelRecord per band (record
// n holds band n-1's default channel; record 1 also the Com Port menu
// position), no header.  It lives in the current directory under the
// profile's defaultsFileName.  Every write goes to a temporary file in the same
// folder that replaces the file only once every byte is written.
//
// Only a regular file (reached through links or not) is read, without waiting
// and no further than the records asked for, and only a regular file is ever
// replaced.  A FIFO, a device or a folder in the file's place reads as a file
// that cannot be read and is never written, renamed over or replaced; so is a
// link that someone other than the user (or the folder's owner) put in its
// place.  A rewrite keeps every other byte of the file and so reads it whole:
// a file of more than kMaxFileBytes is no defaults file this program wrote (it
// holds one 46-byte record a band), and a rewrite keeps only its records.

#include "editors/pattern/data/ChannelRecord.h"
#include "editors/pattern/data/EditorProfile.h"

#include <QString>

#include <optional>
#include <vector>

namespace pattern {

namespace DefaultsFile {

// The longest file a rewrite reads to keep its other bytes.
constexpr qint64 kMaxFileBytes = 4096;

// The created default record of a band: portMenuIndex 1, no scan list,
// "Channels ", wide, defaultFreqText on both sides, defaultTone on both sides,
// no codes, flags 0.
ChannelRecord createdRecord(const BandProfile& band);
// One created record per band, in band order.
std::vector<ChannelRecord> createdRecords(const EditorProfile& profile);

// Records 1..count of the file (the bytes after them are not read).  Nothing
// when the file is missing, is no regular file, cannot be read or holds fewer
// than `count` whole records (the caller then rebuilds it).
std::optional<std::vector<ChannelRecord>> read(const QString& path, int count);

// Writes `records` as records firstRecord, firstRecord+1, ... (1-based) and
// keeps every other byte of an existing file; a missing file is created (a gap
// before firstRecord is filled with zero bytes).  A file that already holds
// these bytes is left as it is.  A file longer than kMaxFileBytes keeps only
// the records before the written ones: the bytes after the last record
// written, which no reader reads, are dropped.  False when nothing could be
// written: the path holds no regular file that may be replaced, or the write
// failed; whatever was there is then unchanged.
bool writeRecords(const QString& path, int firstRecord, const std::vector<ChannelRecord>& records);
// Rewrites record 1 (the Com Port menu position is kept in it) of the
// profile's file; a file longer than kMaxFileBytes keeps its other records,
// one a band, and drops the bytes after them.
bool writeRecord1(const EditorProfile& profile, const QString& path, const ChannelRecord& record);

// True when every value the rows take from a band's default record is one
// the band's checks accept when it is typed: each frequency as its box shows
// it, in the band's form, within the band's limits and on its raster; both
// codes three octal digits (0 to 0777); scan lists 1 to 5 only; a mode of 0
// or 1; and, on a band with tones, both tones in the list.  The description
// and the Com Port position are no row values (rows take "CHAN n"), so they
// are not judged.  A row shows another value as something else, or as a text
// no channel line can carry, and stores that back, so such a record would
// change every channel of its band unasked.
bool rowsAccept(const BandProfile& band, const ChannelRecord& record);

// Start-up: the file's records 1..bands, or, when it cannot be read (a FIFO, a
// device or a folder in its place included) or one of its records is one the
// rows do not accept, the created records, written as records 1..bands by
// writeRecords (a failed or refused write is ignored: the created records are
// returned all the same).
std::vector<ChannelRecord> loadOrCreate(const EditorProfile& profile, const QString& path);

} // namespace DefaultsFile

} // namespace pattern
