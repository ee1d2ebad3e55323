#pragma once
// The editing state of one pattern editor window, without widgets: the
// channel table with its transmit-follows-receive links, the download marks,
// the band and row being edited, the band file names, whether the data is
// saved, and the flags by which the side panel, the in-place editor and the
// grid hand an edit on to one another.  The window, its side panel and its
// in-place editor all work on the one sheet; the grids show it.
//
// The sheet also tells the user's change from the window's own showing of
// what the records hold: every fill of a view (a row shown in the side
// panel, the in-place editor laid over a cell, a command's or a band's rows
// shown, the band's cursor put on channel 1) runs inside a ShowingRecords
// scope, and the views' handlers ask userChanging() before they write a
// cell, a record or another box, or run a link between the boxes.  Whatever
// changes outside such a scope is the user's change, or a step of the
// window's answer to it.  One fill runs outside on purpose: the start-up's
// first showing of channel 1 (SidePanelPart::startUpRow), whose boxes give
// channel 1's cells their forms as the user's change would.

#include "editors/pattern/data/ChannelRecord.h"
#include "editors/pattern/data/EditorProfile.h"
#include "editors/pattern/data/GridRules.h"

#include <QString>
#include <QStringList>

#include <any>
#include <vector>

namespace pattern {

struct ChannelSheet {
    explicit ChannelSheet(const EditorProfile& profile)
        : table(profile.bandCount(), profile.recordsPerBand),
          marks_(size_t(profile.bandCount()) * size_t(profile.recordsPerBand), 0), profile_(&profile) {
        for (int b = 0; b < profile.bandCount(); ++b) bandFileName << QString();
    }

    ChannelTable table;
    QStringList bandFileName; // per band: the channel file last saved or opened
    QString pendingFileName;  // the file being opened, until its lines choose the band
    int band = 0;             // the band shown; -1 while a file or an upload chooses it
    int row = 0;              // the record being edited (0-based)
    bool dataSaved = false;
    bool bulkLoading = false;     // rows are rendered without repainting
    bool freqCheckFailed = false; // the last Modes check failed: the row is not stored
    ChannelRecord portRecord;     // in-memory copy of defaults record 1
    std::any editorState;         // the editor's own state (EditorHooks::newState)

    // The editor's own state as a `State`, null when it holds none.
    template <class State>
    State* editorStateAs() {
        return std::any_cast<State>(&editorState);
    }
    template <class State>
    const State* editorStateAs() const {
        return std::any_cast<State>(&editorState);
    }

    // False while the window fills its views to show the records.
    bool userChanging() const { return showingRecords_ == 0; }
    // The code columns the user changed, in a box or a cell, in the row being
    // edited (band, row) since the side panel last showed it.  The receive
    // code box's Change marks its column, which a code typed into its cell
    // runs too: leaving the code then takes it across to a following
    // transmit side.  The transmit code's column is marked by
    // userEditedTxCode alone, never by a receive code copied across.
    void markEdited(int col) {
        if (editedBand_ != band || editedRow_ != row) forgetEdits();
        editedBand_ = band;
        editedRow_ = row;
        editedColumns_ |= 1u << col;
    }
    bool edited(int col) const { return editedBand_ == band && editedRow_ == row && ((editedColumns_ >> col) & 1u); }
    void forgetEdits() {
        editedColumns_ = 0;
        editedBand_ = editedRow_ = -1;
    }

    // The record being edited, null while band or row lie outside the table.
    bool hasCurrentRecord() const { return profile_->hasBand(band) && table.contains(band, row); }
    ChannelRecord* currentRecord() { return hasCurrentRecord() ? &table.at(band, row) : nullptr; }
    bool onGuardRow() const { return profile_->isGuardRow(band, row); }
    bool txFollows() const { return hasCurrentRecord() && table.txFollowsRx(band, row); }
    // While the user's transmit code holds the row's following off, a rule's
    // verdict on the link is kept for when the code no longer does.
    void setTxFollows(bool follows) {
        if (txCodeSetByUser())
            followsApartFromTxCode_ = follows;
        else if (hasCurrentRecord())
            table.setTxFollowsRx(band, row, follows);
    }
    // A row's transmit side follows its receive side until the user changes
    // it in that row.  The user typed, pasted or dropped into the row's
    // transmit code box or cell, which then holds a text that stores `code`.
    // The transmit code counts as the user's while that code differs from the
    // code the record holds, the one the row was shown with: the row's
    // following ends there and then, and a receive edit that comes after it,
    // whichever way, leaves the code the user set.  A code typed back to the
    // record's, by whatever keys, is no change: the row follows again where
    // it did before, no other rule ended that meanwhile and, with the code
    // typed back, its transmit side is still its receive side
    // (`sidesAlike`: a receive edit made meanwhile did not go across).  Keys
    // that change no code, a code only looked at and a code typed in another
    // row end nothing.  (A transmit tone picked and a transmit frequency
    // typed end the following by their own rules.)
    void userEditedTxCode(qint16 code, bool sidesAlike) {
        const ChannelRecord* record = currentRecord();
        if (!record || (code != record->txCode) == txCodeSetByUser()) return;
        if (code != record->txCode) {
            followsApartFromTxCode_ = txFollows();
            setTxFollows(false);
            markEdited(kColTxCode);
        } else {
            forgetEdit(kColTxCode);
            setTxFollows(followsApartFromTxCode_ && sidesAlike);
        }
    }
    bool txCodeSetByUser() const { return edited(kColTxCode); }
    // The row being edited was stored: its link is decided afresh from its
    // values, and the code it now holds is the one a transmit code typed
    // next is compared with.
    void decideTxFollowsAfresh() {
        forgetEdit(kColTxCode);
        if (hasCurrentRecord()) table.updateTxFollowsRx(band, row);
    }

    // The download mark of row `row` of `band`: a Download sends the marked
    // rows of the band shown.  Marks are kept nowhere else (no file holds
    // them); column 1 of the band's grid shows them.
    bool marked(int band, int row) const { return table.contains(band, row) && marks_[markIndex(band, row)] != 0; }
    void setMarked(int band, int row, bool marked) {
        if (table.contains(band, row)) marks_[markIndex(band, row)] = marked ? 1 : 0;
    }

private:
    friend class ShowingRecords;
    void forgetEdit(int col) { editedColumns_ &= ~(1u << col); }
    size_t markIndex(int band, int row) const { return size_t(band) * size_t(table.recordsPerBand()) + size_t(row); }

    std::vector<char> marks_;
    const EditorProfile* profile_;
    int showingRecords_ = 0;
    unsigned editedColumns_ = 0; // bits by column number
    int editedBand_ = -1;
    int editedRow_ = -1;
    bool followsApartFromTxCode_ = false; // while the transmit code is the user's
};

// Fills the views to show what the records hold for as long as it lives
// (nested scopes count).
class ShowingRecords {
public:
    explicit ShowingRecords(ChannelSheet& sheet) : sheet_(sheet) { ++sheet_.showingRecords_; }
    ~ShowingRecords() { --sheet_.showingRecords_; }
    ShowingRecords(const ShowingRecords&) = delete;
    ShowingRecords& operator=(const ShowingRecords&) = delete;

private:
    ChannelSheet& sheet_;
};

} // namespace pattern
