#pragma once
// The reader of the channel lines of one file or one upload.  It holds every
// line until the lines have ended, then reads them all into the band most of
// them belong to (bandOfLines), so that a channel 1 of another band's range,
// or the first lines of a file in another band's values, neither send the
// whole file or upload into another band nor are lost.  It counts every
// line that names a row and is not stored, for the one message that follows.

#include "editors/pattern/data/ChannelLineGate.h"
#include "editors/pattern/data/LinesNotRead.h"

#include <QList>

#include <any>
#include <functional>
#include <optional>

namespace pattern {

// The band most of `lines` belong to (lineBelongsToBand, given the window's
// `editorState`); of bands with as many lines, the band of the first line
// that belongs to one of them.  When no line belongs to any band (every
// frequency outside the limits or off the raster, as a band copied from such
// a channel 1 holds them), a band whose every row the lines name in its own
// form (lineInBandForm): of such bands the one with most lines in its form,
// then the one the band rule gives most of them (lineBand), then the band of
// the first such line.  Nothing when no band is named whole in its form.
std::optional<int> bandOfLines(const EditorProfile& profile, const QList<ReadableLine>& lines,
                               const std::any& editorState = {});

// What the window does while lines are read: switch to the band chosen (as
// its option's Click does), and show each line's row once it is read.
struct LineReaderHooks {
    std::function<void(int band)> switchBand;
    std::function<void(const LineRead& read)> afterLine;
};

class ChannelLineReader {
public:
    // Reads into `table`; `editorState` is what the profile's band rule reads
    // of the window.
    ChannelLineReader(const EditorProfile& profile, ChannelTable& table, LineReaderHooks hooks = {},
                      std::any editorState = {});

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
    QList<ReadableLine> held_;
    LinesNotRead notRead_;
};

} // namespace pattern
