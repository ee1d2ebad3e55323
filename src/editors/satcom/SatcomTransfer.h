#pragma once
// The transfers with the satellite unit at 19200 baud: Download sends a "D"
// frame, then every row that holds a text as one data frame, each answered by
// the unit, then an "O" frame; Upload sends a "U" frame and stores the unit's
// data frames until its "O" frame.  Everything the transfers need of the
// window goes through `SatcomHost`, so they run without widgets.

#include "editors/satcom/SatcomLists.h"
#include "platform/serial/SerialControl.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace satcom {

inline constexpr const char* kLineSettings = "19200,N,8,1";
// A wait ends once the clock's whole-second reading has advanced by more than
// this since it began (more than 5 and at most 6 seconds).
constexpr int kTimeLimitSeconds = 5;
// How long one poll blocks on the port while nothing has arrived.
constexpr int kPollMs = 10;
constexpr int kPauseAfterDownloadFrameMs = 20;
constexpr int kPauseAfterDataFrameMs = 10;
// Records an upload may deliver.  The lists hold 35 rows; a unit that goes on
// sending frames far past that repeats itself without end, and the upload ends
// there with "Communication Error" (the lists stay as they were).
constexpr int kUploadRecordLimit = 211;

inline const QString kTransferComplete = QStringLiteral("Transfer Complete");
inline const QString kCommunicationError = QStringLiteral("Communication Error");
inline const QString kTimeoutError = QStringLiteral("Timeout Error");
// CR alone between the two lines.
inline const QString kUploadPrompt = QStringLiteral("Select FUNC/Satcom/PRG \rto start Upload");

class SatcomHost {
public:
    virtual ~SatcomHost() = default;
    virtual SatcomLists& lists() = 0;
    // A transfer's result, in the window's warning label.
    virtual void showWarning(const QString& text) = 0;
    // The OK box that asks the user to start the unit's upload; returns once
    // it is closed.  Defaults to the platform's message box.
    virtual void showUploadPrompt();
    // Runs pending window events; defaults to the platform clock's pump.
    virtual void pumpEvents();
    // A completed upload: the rows received take the place of all four lists
    // (the rows the unit did not send are empty, as after Clear Data).
    virtual void takeReceivedLists(const SatcomLists& received) { lists() = received; }
    // The upload log: emptied when an upload starts, one entry per stored frame.
    virtual void clearLog() = 0;
    virtual void appendLog(const QString& entry) = 0;
};

// Closes the port (errors ignored), sets 19200,N,8,1, then opens `port` and
// discards its input.  False at the first step that fails.
bool openSatcomPort(platform::SerialControl& comm, int port);
// Discards the input and closes the port; every error is ignored.
void closeSatcomPort(platform::SerialControl& comm, int port);
// Writes the bytes one at a time without pauses, appending nothing.
bool sendToRadio(platform::SerialControl& comm, QByteArrayView bytes);
// Lets pending window events run, then writes the bytes in one write.
bool sendBytesToRadio(platform::SerialControl& comm, SatcomHost& host, QByteArrayView bytes);

// What a download sends of a row's text: the text without the two bytes that
// open and close a frame, which typing leaves out too; then phone numbers as
// they are, the others cut to the unit's limit and stripped of blanks at both ends.
QString downloadText(ListKind list, const QString& rowText);

enum class Ack { Accepted, Refused, NoAnswer };
// Reads the reply to the frame just sent, up to its first 0xC9: accepted when
// the byte before it is "O".  A reply completed in the poll that passes the
// time limit is still judged.
Ack waitForAck(platform::SerialControl& comm, SatcomHost& host);

// Each reports its end through showWarning and closes the port on every path.
void downloadToRadio(platform::SerialControl& comm, SatcomHost& host, int port);
void uploadFromRadio(platform::SerialControl& comm, SatcomHost& host, int port);
// The receive loop of an upload (the port is open and the "U" frame out).
// The received rows reach the lists only when the unit's "O" frame completes
// the upload; an upload that fails leaves the lists as they were.
void receiveRecords(platform::SerialControl& comm, SatcomHost& host);
// One received record into the lists: 1 data frame, -1 "O", 0 anything else.
int applyReceivedRecord(SatcomLists& lists, QByteArrayView record);

// The log entry of one stored frame: its number, the record's bytes as
// characters (the bytes before its 0xC8 and its 0xC9 included), a rule.
QString logEntry(int number, QByteArrayView record);

} // namespace satcom
