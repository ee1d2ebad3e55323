#pragma once
// The channel transfer with the radio: Download (marked rows of the shown band
// to the radio, each line acknowledged by ENQ) and Upload (the radio's lines
// into the band they came from).  The engine owns the exchange on the serial
// line and its time limits; everything it needs of the editor window goes
// through `TransferHost`, so it runs without widgets (and against test hosts).

#include "editors/pattern/data/TransferStyle.h"
#include "platform/serial/SerialControl.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace pattern {

// A wait for the radio ends when the clock, read in whole seconds, has
// advanced by more than this since the wait began (so it lasts 5 to 6 s).
constexpr int kTransferTimeLimitSeconds = 5;
// How long one poll blocks on the port while nothing has arrived.
constexpr int kTransferPollMs = 10;

constexpr char kEnq = '\x05';

// What the transfer engine needs of its editor window.  The engine calls these
// from within downloadToRadio / uploadFromRadio, on the window's thread.
class TransferHost {
public:
    virtual ~TransferHost() = default;

    // ---- editor state ---------------------------------------------------------
    // The shown band (BandNumber), -1 while no band is chosen.
    virtual int currentBand() const = 0;
    // Sets the editor variable only (no grid switch): the upload sets -1 while
    // its lines are held, and restores the band it saved when the lines are
    // of no band.
    virtual void setCurrentBand(int band) = 0;
    // Number of grid rows of `band`, guard rows included.
    virtual int bandRows(int band) const = 0;
    virtual int currentRow() const = 0;
    virtual void setCurrentRow(int row) = 0;

    // ---- grid and records -----------------------------------------------------
    // Stores the row being edited, so that the radio receives what the grid
    // shows.  Runs once the download has passed the checks that need no port
    // (a download refused there stores nothing), before row 1 is committed.
    virtual void commitShownRow() {}
    // Stores grid row 1 into its record, whichever row is being edited (the
    // engine has set currentRow 0; the window runs leaveCell on row 1, columns
    // 1 to 11).
    virtual void commitFirstRow() = 0;
    // The download mark of row `rowIndex` of the current band: true when the
    // row is marked; nothing when its mark cannot be read (the download then
    // fails).
    virtual std::optional<bool> downloadMark(int rowIndex) = 0;
    // The channel line of record `rowIndex` of the current band as sent to the
    // radio, without CR, built from the record whichever row is being edited.
    // Nothing when the line cannot be built.
    virtual std::optional<QByteArray> channelLine(int rowIndex) = 0;
    // One received line (without its LF; a CR before it may remain) for the
    // line reader (ChannelLineReader), which holds it until the lines end.
    virtual void storeReceivedLine(const QByteArray& line) = 0;
    // The upload's lines have ended (by the time limit, or by a failure): the
    // lines held are read into the band the reader chooses for them
    // (bandOfLines, given the band shown as the upload started), which sets
    // currentBand and currentRow and shows each row stored with download mark
    // 0.  True when a line of the last row of that band was read (stored, or
    // counted as not valid), whatever lines came after it: the upload then
    // completes.  When the lines are of no band nothing is read and
    // currentBand stays -1.  Runs once or more per upload; the lines are read
    // at the first, and every call answers alike.
    virtual bool endOfLines() = 0;

    // ---- window ---------------------------------------------------------------
    // An OK message box; defaults to platform::services().messages.
    virtual void showMessage(const QString& text);
    // Runs pending window events between polls; defaults to the services' clock.
    virtual void pumpEvents();

    // ---- hooks for editors that differ from the reference pattern --------------
    // A command sent paced right after the port is opened, before any prompt and
    // before "dl" / "ul" (for example "rt" CR digit CR); empty for none.
    virtual QByteArray radioTypeCommand() { return {}; }
    // Progress of the transfer: shown with its maximum (the marked rows after
    // "dl", the band's rows after "ul"), one step per line sent or received,
    // hidden at every end.
    virtual void showProgress(int /*maximum*/) {}
    virtual void stepProgress() {}
    virtual void hideProgress() {}
};

// Sends the marked rows of the current band to the radio on `portNumber`.
// Leaves currentRow at the first marked row (0 when none or when the port did
// not open).  The port is closed on every path that opened it.
void downloadToRadio(platform::SerialControl& comm, TransferHost& host, int portNumber,
                     const TransferStyle& style = {});

// Receives the radio's lines into the band the host's line reader chooses for
// them (TransferHost::endOfLines), which need not be the band shown.  It
// completes when the radio sent the band's last row (lines after it do not
// matter), and ends with the time-out otherwise.  More than 211 lines from
// the first "001" on, or more than 211 lines dropped before it, end it with
// the communication error, so a radio that keeps talking cannot hold it.
void uploadFromRadio(platform::SerialControl& comm, TransferHost& host, int portNumber,
                     const TransferStyle& style = {});

} // namespace pattern
