// The one message after a file or an upload, as the user reads it: every
// line not stored counted with its reason, in the band the lines went into.

#include "editors/klx611/Klx611Editor.h"
#include "editors/klx644/Klx644Editor.h"
#include "editors/klx644/Klx644Profile.h"
#include "editors/klx661/Klx661Editor.h"
#include "editors/klx664/Klx664Editor.h"
#include "editors/klx684/Klx684Editor.h"
#include "editors/klx684rnq/Klx684RnqEditor.h"
#include "editors/mqb744/Mqb744Editor.h"
#include "editors/mqb744/Mqb744Profile.h"
#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/DefaultsFile.h"
#include "editors/pattern/window/FakeRadio.h"
#include "editors/pattern/window/PatternEditor.h"
#include "editors/pattern/window/PatternEditorFixture.h"
#include "editors/worv3844/Worv3844Editor.h"
#include "support/FakeServices.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <QAction>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr int kMessagePort = 7;

// The lines of rows 0 to rows-1 of `band`, each row the band's created
// record described "CHAN <n>" with `freq` on both sides (the band's own when
// empty), without line ends.
QList<QByteArray> bandLines(const pattern::EditorProfile& profile, int band, int rows, const QByteArray& freq = {}) {
    QList<QByteArray> lines;
    for (int row = 0; row < rows; ++row) {
        pattern::ChannelRecord r = pattern::DefaultsFile::createdRecord(profile.band(band));
        r.description.assign("CHAN " + QByteArray::number(row + 1));
        if (!freq.isEmpty()) r.rxFreq = r.txFreq = pattern::FieldText(freq);
        lines << pattern::buildChannelLine(profile, r, band, row, pattern::LineTarget::File);
    }
    return lines;
}

QByteArray fileOf(const QList<QByteArray>& lines) { return lines.join("\r\n") + "\r\n"; }
QByteArray radioSends(const QList<QByteArray>& lines) { return "RADIO READY\r\n" + fileOf(lines); }

// The KLX-644's VHF guard lines, numbered "201" and "202".
QList<QByteArray> guardLinesOf644() { return bandLines(klx644::klx644Profile(), 0, 202).mid(200); }

// The band's own lines numbered "201" and "202", in a guard row's form as the
// KLX-644 writes it: no receive tone, receive code or scan field.
QList<QByteArray> guardFormLines(const pattern::EditorProfile& profile, int band) {
    QList<QByteArray> lines;
    for (QByteArray line : bandLines(profile, band, 202).mid(200)) {
        const char mode = line.size() > 75 ? line.at(75) : ' ';
        line.truncate(70); // through the transmit code's "TX "
        lines << line.remove(58, 6).remove(43, 5) + mode;
    }
    return lines;
}

// A line with one defect each, from a line the writer made of a channel in
// no scan list (its mode flag at 76): mode flags "n" and "W", tone 99, code
// "8a8", a scan field of another kind, cut at 60 characters, one character
// more, a guard row's form, frequency "45x.1250".
QList<QByteArray> defectiveLines(const QByteArray& line) {
    const auto edited = [&](int column, int count, const QByteArray& to) {
        EXPECT_EQ(line.mid(70, 5), "LOCK ") << line.constData();
        return QByteArray(line).replace(column - 1, count, to);
    };
    return {
        edited(76, 1, "n"),       edited(76, 1, "W"), edited(44, 2, "99"), edited(65, 3, "8a8"),
        edited(71, 5, "1-3--"),   line.left(60),      line + "X",          QByteArray(line).remove(58, 6).remove(43, 5),
        edited(15, 8, "45x.1250")};
}

// The lines with receive tone "00", which no tone list has.
QList<QByteArray> withToneNoListHas(QList<QByteArray> lines) {
    for (QByteArray& line : lines) line.replace(43, 2, "00");
    return lines;
}

// The guard rows of a band's lines by their labels, as a radio may send them.
QList<QByteArray> labelled(QList<QByteArray> lines) {
    lines[lines.size() - 2].replace(0, 3, "GD1");
    lines[lines.size() - 1].replace(0, 3, "GD2");
    return lines;
}

struct Case {
    const char* what;
    const pattern::EditorDefinition& (*editor)();
    int shownBefore; // shown first (the MQB-744's VHF model chosen last)
    int shown;       // then shown while the lines are read
    bool upload;     // from the radio, else a file opened
    std::function<QByteArray(const pattern::EditorProfile&)> text;
    int band; // shown afterwards
    QStringList messages;
};

TEST(LinesNotReadMessage, EveryLineNotStoredIsCountedWithItsReason) {
    using namespace mqb744;
    const Case cases[] = {
        // UHF, which the values choose, lacks the guard rows: VHF has every row.
        {"KLX-644: a VHF table of UHF values, guard lines included, opened",
         klx644::klx644Editor,
         0,
         0,
         false,
         [](const pattern::EditorProfile& p) { return fileOf(bandLines(p, 0, 202, "450.0000")); },
         0,
         {}},
        {"KLX-644: a UHF radio that sends GD1 and GD2 after its channels",
         klx644::klx644Editor,
         0,
         0,
         true,
         [](const pattern::EditorProfile& p) {
             QList<QByteArray> lines = bandLines(p, 1, 202);
             return radioSends(labelled(lines));
         },
         1,
         {"Press ENTER on KLX-644\rto start Upload", "Transfer Complete",
          "2 channel lines from the radio were not read: they name channels that UHF does not have. Choose the "
          "model of the radio and upload again."}},
        {"KLX-644: a VHF radio with a tone the list lacks and a channel 203, UHF on show",
         klx644::klx644Editor,
         1,
         1,
         true,
         [](const pattern::EditorProfile& p) {
             QList<QByteArray> lines = labelled(bandLines(p, 0, 202));
             lines[6].replace(43, 2, "00");
             lines << "203" + lines[5].mid(3);
             return radioSends(lines);
         },
         0,
         // The band's last row came before the line of a row it lacks: the upload completes.
         {"Press ENTER on KLX-644\rto start Upload", "Transfer Complete",
          "1 channel line from the radio was not read: a frequency, tone, code or scan field in it is not valid for "
          "its band. That channel is left as it was. 1 channel line from the radio was not read: it names a "
          "channel that VHF does not have. Choose the model of the radio and upload again."}},
        {"MQB-744: a KLX-780B file whose line 121 has a channel's form",
         mqb744Editor,
         kKlx248,
         kKlx248,
         false,
         [](const pattern::EditorProfile& p) {
             QList<QByteArray> lines = bandLines(p, kKlx780B, 122);
             lines[120] = "121" + lines[119].mid(3);
             return fileOf(lines);
         },
         kKlx780B,
         {"1 channel line of the file was not read: a frequency, tone, code or scan field in it is not valid for "
          "its band. That channel is left as it was."}},
        // The KLX-780 lacks channels the lines name: the KLX-780B has them all.
        {"MQB-744: a KLX-780B radio while the KLX-780 is the VHF model",
         mqb744Editor,
         kKlx780,
         kKlx248,
         true,
         [](const pattern::EditorProfile& p) { return radioSends(labelled(bandLines(p, kKlx780B, 122))); },
         kKlx780B,
         {"Press Func 9 on KLX-248\r\nto start Upload", "   Transfer Complete    "}},
        // Lines of which none lies inside a band's limits go into the band
        // on show where they fit it, else into the band of their form; lines
        // of no band's form store nothing.
        {"KLX-664: a file of VLO values in VHF's form only, and its guard lines",
         klx664::klx664Editor,
         1,
         1,
         false,
         [](const pattern::EditorProfile& p) { return fileOf(bandLines(p, 0, 200, "045.0000") + guardLinesOf644()); },
         0,
         {"2 channel lines of the file were not read: they name channels that VHF does not have."}},
        {"KLX-664: a radio of VLO values in VHF's form only, UHF of the same form on show",
         klx664::klx664Editor,
         1,
         1,
         true,
         [](const pattern::EditorProfile& p) { return radioSends(bandLines(p, 0, 200, "045.0000")); },
         1,
         {"Press ENTER on KLX-664\rto start Upload", "Transfer Complete"}},
        {"KLX-664: a file of VHF lines with a tone no list has, and its guard lines",
         klx664::klx664Editor,
         1,
         1,
         false,
         [](const pattern::EditorProfile& p) {
             return fileOf(withToneNoListHas(bandLines(p, 0, 200)) + guardLinesOf644());
         },
         1,
         {"No channel was read from the file. Every channel is left as it was. 200 channel lines of the file were "
          "not read: a frequency, tone, code or scan field in each is not valid for their band. Those channels are "
          "left as they were. 2 channel lines of the file were not read: they name channels that VHF does not "
          "have."}},
        {"KLX-664: a radio of VHF lines with a tone no list has",
         klx664::klx664Editor,
         1,
         1,
         true,
         [](const pattern::EditorProfile& p) { return radioSends(withToneNoListHas(bandLines(p, 0, 200))); },
         1,
         {"Press ENTER on KLX-664\rto start Upload", "Timeout Error",
          "No channel was read from the radio. Every channel is left as it was. 200 channel lines from the radio "
          "were not read: a frequency, tone, code or scan field in each is not valid for their band. Those "
          "channels are left as they were."}},
        // A KLX-644 VHF file, or the band's own lines with guard lines in the
        // KLX-644's form, in each band that has no guard rows.
        {"KLX-664: a KLX-644 VHF file",
         klx664::klx664Editor,
         1,
         1,
         false,
         [](const pattern::EditorProfile&) { return fileOf(bandLines(klx644::klx644Profile(), 0, 202)); },
         0,
         {"2 channel lines of the file were not read: they name channels that VHF does not have."}},
        {"KLX-661: a KLX-644 VHF file",
         klx661::klx661Editor,
         2,
         2,
         false,
         [](const pattern::EditorProfile&) { return fileOf(bandLines(klx644::klx644Profile(), 0, 202)); },
         0,
         {"2 channel lines of the file were not read: they name channels that VHF does not have."}},
        {"WORV-3844: a KLX-644 VHF file",
         worv3844::worv3844Editor,
         1,
         1,
         false,
         [](const pattern::EditorProfile&) { return fileOf(bandLines(klx644::klx644Profile(), 0, 202)); },
         0,
         {"2 channel lines of the file were not read: they name channels that VHF does not have."}},
        {"KLX-684RNQ: a KLX-644 VHF file",
         klx684rnq::klx684RnqEditor,
         1,
         1,
         false,
         [](const pattern::EditorProfile&) { return fileOf(bandLines(klx644::klx644Profile(), 0, 202)); },
         0,
         {"2 channel lines of the file were not read: they name channels that VHF does not have."}},
        {"KLX-684: VLO lines and VLO guard lines 201 and 202",
         klx684::klx684Editor,
         0,
         0,
         false,
         [](const pattern::EditorProfile& p) { return fileOf(bandLines(p, 1, 200) + guardFormLines(p, 1)); },
         1,
         {"2 channel lines of the file were not read: they name channels that VLO does not have."}},
        {"KLX-611: VLO lines and VLO guard lines 201 and 202",
         klx611::klx611Editor,
         0,
         0,
         false,
         [](const pattern::EditorProfile& p) { return fileOf(bandLines(p, 1, 200) + guardFormLines(p, 1)); },
         1,
         {"2 channel lines of the file were not read: they name channels that VLO does not have."}},
        // The radio sends its 200 channels, then the guard lines: every
        // channel is stored and the upload completes.
        {"KLX-664: a VHF radio that sends the guard lines 201 and 202 last",
         klx664::klx664Editor,
         2,
         2,
         true,
         [](const pattern::EditorProfile& p) { return radioSends(bandLines(p, 0, 200) + guardLinesOf644()); },
         0,
         {"Press ENTER on KLX-664\rto start Upload", "Transfer Complete",
          "2 channel lines from the radio were not read: they name channels that VHF does not have. Choose the "
          "model of the radio and upload again."}},
        {"WORV-3844: a VHF radio that sends the guard lines 201 and 202 last",
         worv3844::worv3844Editor,
         1,
         1,
         true,
         [](const pattern::EditorProfile& p) { return radioSends(bandLines(p, 0, 200) + guardLinesOf644()); },
         0,
         {"Press HOME on WORV-3844\rto start Upload", "Transfer Complete",
          "2 channel lines from the radio were not read: they name channels that VHF does not have. Choose the "
          "model of the radio and upload again."}},
        // Lines beyond the band's rows with any other defect, and a row 000.
        {"KLX-644: a UHF file with defective lines 201 to 209 and a line 000",
         klx644::klx644Editor,
         0,
         0,
         false,
         [](const pattern::EditorProfile& p) {
             QList<QByteArray> lines = bandLines(p, 1, 200);
             const QByteArray model = lines[4]; // "005 CHAN 5    457.0000RX 457.0000TX CTCSS: 64RX 64TX ..."
             for (const QByteArray& defective : defectiveLines(model))
                 lines << QByteArray::number(201 + lines.size() - 200) + defective.mid(3);
             lines << "000" + model.mid(3);
             return fileOf(lines);
         },
         1,
         {"10 channel lines of the file were not read: they name channels that UHF does not have."}},
        {"MQB-744: a KLX-780 file with a line 112 whose mode flag is \"n\"",
         mqb744Editor,
         kKlx248,
         kKlx248,
         false,
         [](const pattern::EditorProfile& p) {
             QList<QByteArray> lines = bandLines(p, kKlx780, 102);
             const QByteArray line = "112" + lines[5].mid(3);
             lines << line.left(line.indexOf("LOCK")) + "LOCK n";
             return fileOf(lines);
         },
         kKlx780,
         {"1 channel line of the file was not read: it names a channel that KLX-780 does not have."}},
        {"KLX-644: a file of text lines without row numbers",
         klx644::klx644Editor,
         1,
         1,
         false,
         [](const pattern::EditorProfile&) { return QByteArray("CHANNEL LIST\r\nfrom the bench radio\r\n\r\n"); },
         1,
         {"No channel was read from the file. Every channel is left as it was."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ScopedFakeServices services;
        services.clock.msPerPump = 100;
        testsupport::ScopedCurrentDir dir;
        const pattern::EditorProfile& profile = *c.editor().profile;
        testsupport::FakeRadio radio(kMessagePort, profile.transfer.uploadCommand);
        auto editor = std::make_unique<pattern::PatternEditor>(c.editor(), radio.windowParts());
        editor->show();
        testsupport::chooseComPort(*editor, 1);
        for (const int band : {c.shownBefore, c.shown})
            if (editor->currentBand() != band) QTest::mouseClick(editor->bandOption(band), Qt::LeftButton);
        ASSERT_EQ(editor->currentBand(), c.shown);
        if (c.upload) {
            radio.uploading(c.text(profile));
            editor->action(QStringLiteral("mnuUpload"))->trigger();
        } else {
            testsupport::writeFile(dir.file(QStringLiteral("lines.chn")), c.text(profile));
            services.fileDialogs.openAnswers.push_back(dir.file(QStringLiteral("lines.chn")));
            editor->action(QStringLiteral("mnuOpen"))->trigger();
        }
        EXPECT_EQ(editor->currentBand(), c.band);
        EXPECT_EQ(services.messages.shown, c.messages);
        editor->sheet().dataSaved = true;
        editor->close();
    }
}

} // namespace
