#pragma once
// The reader of the channel lines of one file or one upload.  It holds every
// line until the lines have ended, then reads them all into the band they
// came from (bandOfLines): the band most of them belong to, unless their
// rows tell another (rows it lacks that another band has, or every row of
// another band where it has rows they lack); where the lines read whole
// into two bands, the one on show; for lines whose values no band's limits
// hold, the band on show where they fit it.  So a channel 1 of
// another band's range, or the first lines of a file in another band's
// values, neither send the whole file or upload into another band nor are
// lost.  It counts every line that names a row and is not stored, for the
// one message that follows.

#include "editors/pattern/data/ChannelLineGate.h"
#include "editors/pattern/data/LinesNotRead.h"

#include <QList>

#include <any>
#include <functional>
#include <optional>

namespace pattern {

// The band the lines of a file or an upload go into, `shownBand` the band on
// show when they came (-1: none), `editorState` what the profile's band rule
// reads of the window.  The lines "fill" a band exactly when they name every
// row of it, each in the band's own form (lineInBandForm), and no line names
// a row it lacks or is out of its form.  Its tiers, in the order asked:
// - The band their values choose: the band most lines belong to
//   (lineBelongsToBand); of bands with as many, the band of the first line
//   that belongs to one of them.  It takes the lines when they fill it.
// - Where the lines name rows that band lacks (NoSuchRow there), or rows of
//   the other kind than it has there (a guard line where it has a channel, a
//   channel's line where it has a guard row), a band that has every row they
//   name, in its own form (a VHF band with guard rows whose every row took a
//   channel 1 in UHF's range is VHF's); of several, the one whose check
//   takes most of the lines' receive frequencies (lineInBandLimits), then the
//   one on show, then the one more lines belong to.
// - Where the lines leave rows of that band unnamed and fill another band,
//   that band (a UHF band of 200 rows whose every row took a channel 1 in
//   VHF's range is UHF's, though VHF's limits hold its values, and VHF has
//   two guard rows more); of several, the one on show; where it is none of
//   them the rows tell no band.  Where the band their values choose is on
//   show and takes every line, they stay in it: such lines read whole both
//   ways (200 VHF channels without VHF's guard lines are byte for byte that
//   UHF band), and only the user's choice of band tells the two apart.
// - Else the band their values choose, whatever its rows.
// When no line belongs to any band (every frequency outside the limits or
// off the raster, as a band copied from such a channel 1 holds them):
// - The band on show, when the lines fill it.
// - Else a band whose every row the lines name in its own form: of such
//   bands the one with most lines in its form, then the one the band rule
//   gives most of them (lineBand), then the band of the first such line.
// - Else the band on show, when every line that names a row names one of it
//   in its own form, however few.
// Nothing when none of these is found.
std::optional<int> bandOfLines(const EditorProfile& profile, const QList<ReadableLine>& lines,
                               const std::any& editorState = {}, int shownBand = -1);

// What the window does while lines are read: switch to the band chosen (as
// its option's Click does), and show each line's row once it is read.
struct LineReaderHooks {
    std::function<void(int band)> switchBand;
    std::function<void(const LineRead& read)> afterLine;
};

class ChannelLineReader {
public:
    // Reads into `table`; `editorState` is what the profile's band rule reads
    // of the window, `shownBand` the band on show as the lines began (-1:
    // none), where lines whose values no band's limits hold go when they fit
    // it (bandOfLines).
    ChannelLineReader(const EditorProfile& profile, ChannelTable& table, LineReaderHooks hooks = {},
                      std::any editorState = {}, int shownBand = -1);

    // One line, with or without its CR and LF: held until the lines end.
    void read(const ReadableLine& line);
    // The lines have ended: the band of the lines held is chosen (switchBand)
    // and every line is read into it, in the order they came.  When no band
    // is chosen nothing is stored, and every line that names a
    // row is counted in the band most of their frequencies go to (lineBand).
    // Running it again, with no line read since, does nothing.
    void finish();

    // The band chosen; -1 until then, and when none is.
    int band() const { return band_; }
    // The row of the last line read (LineRead::row), 0 before any.
    int row() const { return row_; }
    // True once a line naming the last row of the band chosen was read
    // (stored, or counted as not valid), whatever lines came after it: the
    // source gave the band's last channel.
    bool lastRowRead() const { return lastRowRead_; }
    const LinesNotRead& notRead() const { return notRead_; }

private:
    void readInBand(const ReadableLine& line);
    void countWithoutBand(const QList<ReadableLine>& lines);

    const EditorProfile& profile_;
    ChannelTable& table_;
    int band_ = -1;
    int row_ = 0;
    bool lastRowRead_ = false;
    LineReaderHooks hooks_;
    std::any editorState_;
    int shownBand_ = -1;
    QList<ReadableLine> held_;
    LinesNotRead notRead_;
};

} // namespace pattern
