#pragma once
// A simulated HVN-54 radio: the text menu its serial port offers to a person at
// a terminal, as far as the editor's dialogue uses it.
//
//   "6"  lists the six channels (six lines of 26 characters, "Channel 1    118.000
//        MHz" and CR LF) and asks whether to edit them.
//   "Y"  prompts for channel 1..6 in turn; each prompt ends with the leading
//        "1", the radio echoes the two digits typed, supplies the point itself,
//        echoes the three decimals, and after the sixth channel asks "S or R".
//        A channel in `refusedChannels` answers its decimals with a refusal
//        (worded and placed as `refusal` says) and keeps its old frequency.
//   "S"  writes the memory for a set time, then confirms with "The radio is now
//        ready for use." and "(Press ENTER to return to the main menu.)".
//   "N"  leaves the list unchanged: "(Press ENTER to return to the main menu.)".
//
// RadioMenuModel is the menu alone (bytes in, bytes out, times given by the
// caller); PtyRadioMenu runs it on a real pseudo-terminal in a thread of its own.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace radiomenu {

enum class Behaviour {
    Normal,
    Silent,          // never answers
    WrongReply,      // answers "6" with a text that holds no listing
    NeverConfirm,    // writes its memory for ever after "S"
    NoChannelPrompt, // answers "Y" with nothing
    EndlessListing,  // answers "6" with `endlessLine` again and again, for ever
};

// Texts of the menu that a radio may leave out (fillInPlaceOf).
enum class MenuText { None, EditQuestion, SaveQuestion, BackToMenu };

// How the radio refuses a frequency.
enum class Refusal {
    OwnLine,    // a line of its own, then the next prompt
    PromptLine, // on the line of the next prompt (or of the save question)
    Reprompt,   // a line of its own, then the same channel's prompt again
};

struct ReceivedByte {
    char byte = 0;
    qint64 atMs = 0;
};

class RadioMenuModel {
public:
    RadioMenuModel();

    // ---- configuration (before the dialogue starts) -------------------------
    Behaviour behaviour = Behaviour::Normal;
    qint64 memoryWriteMs = 5000;
    // The channels the radio holds (seven-character frequencies).
    QStringList channels = QStringList(6, QStringLiteral("118.000"));
    // When set, "6" answers with this text in place of the listing of `channels`.
    std::optional<QByteArray> listingOverride;
    // Channels (1..6) whose new frequency the radio refuses, going on to the next.
    QList<int> refusedChannels;
    Refusal refusal = Refusal::OwnLine;
    // What follows "Channel k" in a prompt, up to the "1" that ends it.
    QByteArray promptWording = kPromptWording;
    QByteArray saveQuestion = kSaveQuestion;
    QByteArray backToMenu = kBackToMenu;
    // What the radio puts after every line feed and after every colon it
    // sends, besides its text: fill bytes, flow control, a terminal's escape
    // sequence (none of which a terminal shows).
    QByteArray afterLineFeed;
    QByteArray afterColon;
    // The same after every `fillEvery`-th character of its text, counted over
    // all it sends (1: after every character), and before every digit it
    // echoes and the point it supplies.
    QByteArray fill;
    int fillEvery = 1;
    QByteArray beforeEcho;
    // What an endless listing repeats, once every `endlessEveryMs`.
    QByteArray endlessLine = QByteArrayLiteral("Channel 1    131.005 MHz\r\n");
    qint64 endlessEveryMs = 10;
    // A text the radio leaves out, sending `endlessLine` in its place, from
    // then on for ever (and going on with its menu as it would have).
    MenuText fillInPlaceOf = MenuText::None;

    // ---- the line -------------------------------------------------------------
    // One byte from the PC at `nowMs`; returns what the radio answers at once.
    QByteArray receive(char byte, qint64 nowMs);
    // Output that has become due by `nowMs` (the memory-write confirmation).
    QByteArray due(qint64 nowMs);
    // When the next delayed output falls due, if any.
    std::optional<qint64> nextDueMs() const;

    // ---- what happened ----------------------------------------------------------
    QList<ReceivedByte> received;
    QByteArray receivedBytes() const;
    // The frequencies typed for channels 1..6 during the last edit (as the radio
    // composed them: "1", two digits, ".", three digits).
    QStringList typed;
    int memoryWrites = 0;

    // The listing of `channels` as the radio prints it.
    QByteArray listing() const;
    static QByteArray listingLine(int channel, const QString& frequency);
    QByteArray channelPrompt(int channel) const;
    static const QByteArray kPromptWording;
    static const QByteArray kEditQuestion;
    static const QByteArray kSaveQuestion;
    static const QByteArray kWriting;
    static const QByteArray kReady;
    static const QByteArray kBackToMenu;
    static const QByteArray kRefused;

private:
    QByteArray answer(char byte, qint64 nowMs);
    QByteArray dueText(qint64 nowMs);
    QByteArray dressed(const QByteArray& text);
    QByteArray echoed(char byte) const { return beforeEcho + byte; }
    // `text`, or nothing when the radio leaves it out (the endless text begins).
    QByteArray menuText(MenuText which, const QByteArray& text, qint64 nowMs);

    enum class State { Main, EditQuestion, Digits, Decimals, SaveQuestion, Writing, Done };
    State state_ = State::Main;
    int channel_ = 0;
    QByteArray entry_;
    std::optional<qint64> confirmAtMs_;
    std::optional<qint64> endlessAtMs_;
    qint64 charactersSent_ = 0; // of the text itself, for `fillEvery`
};

} // namespace radiomenu
