#pragma once
// The reader of the channel lines of one file or one upload.  While no band
// is chosen it holds the lines it is given until one of them chooses the band
// (lineChoosesBand: a row whose receive frequency a band's entry check
// accepts), then reads every line into that band, those it held included, so
// that a channel 1 outside the limits neither sends the whole file or upload
// into another band nor is lost.  It counts the lines it could not read for
// the one message that follows.

#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/LinesNotRead.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <any>
#include <functional>

namespace pattern {

// What the window does while lines are read: switch to the band chosen (as
// its option's Click does), and show each line's row once it is read.
struct LineReaderHooks {
    std::function<void(int band)> switchBand;
    std::function<void(const LineRead& read)> afterLine;
};

class ChannelLineReader {
public:
    // Reads into `band` of `table` (-1: the lines choose it) from `row` on;
    // `editorState` is what the profile's band rule reads of the window.
    ChannelLineReader(const EditorProfile& profile, ChannelTable& table, int band, int row = 0,
                      LineReaderHooks hooks = {}, std::any editorState = {});

    // One line, with or without its CR and LF.
    void read(QByteArrayView line);
    // The lines have ended.  When none chose a band, nothing is stored and
    // the lines naming a row of the band their frequency goes to (lineBand)
    // count as refused: a file or radio of a band this editor does not have
    // changes no row.  Running it again does nothing.
    void finish();

    int band() const { return band_; }
    int row() const { return row_; }
    const LinesNotRead& notRead() const { return notRead_; }

private:
    void choose(int band);
    void readInBand(QByteArrayView line);

    const EditorProfile& profile_;
    ChannelTable& table_;
    int band_;
    int row_;
    LineReaderHooks hooks_;
    std::any editorState_;
    QList<QByteArray> held_;
    LinesNotRead notRead_;
};

} // namespace pattern
