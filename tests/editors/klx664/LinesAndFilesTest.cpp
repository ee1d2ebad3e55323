// KLX-664 channel lines (regular lines on VHF, V5 towards the radio on UHF,
// the "L " form on VLO, the band a file of one line goes into) and the
// channel files, text export and printout of the window.

#include "Klx664Fixture.h"
#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/ChannelLineGate.h"
#include "editors/pattern/data/DefaultsFile.h"

using namespace klx664test;
using pattern::LineTarget;

using klx664::klx664Profile;

namespace {

pattern::ChannelRecord defaultRecord(int band, int row) {
    pattern::ChannelRecord r = pattern::DefaultsFile::createdRecord(klx664Profile().bands[band]);
    r.description.assign("CHAN " + QByteArray::number(row + 1));
    return r;
}

QByteArray line(int band, const pattern::ChannelRecord& r, int row, LineTarget target) {
    return pattern::buildChannelLine(klx664Profile(), r, band, row, target);
}

// Reads `text` into a fresh table with `band` current (-1: as a file of this
// one line, which goes into the band it belongs to).
struct Read {
    pattern::ChannelTable table{3, 201};
    int band = -1;
    int row = 0;
    pattern::LineReadResult result = pattern::LineReadResult::Rejected;
    explicit Read(const QByteArray& text, int currentBand = -1) {
        if (currentBand < 0) {
            band = pattern::ChannelFile::readInto(klx664Profile(), {text}, table,
                                                  {{},
                                                   [this](const pattern::LineRead& read) {
                                                       row = read.row;
                                                       result = read.result;
                                                   }})
                       .band;
            return;
        }
        const pattern::LineRead read = pattern::parseChannelLine(klx664Profile(), text, table, currentBand, 0);
        band = read.band;
        row = read.row;
        result = read.result;
    }
};

TEST(Klx664Lines, DefaultLineOfEachBandInFileAndRadioForm) {
    const QByteArray vhf = "001 CHAN 1    157.0000RX 157.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX LOCK  ";
    const QByteArray uhf = "001 CHAN 1    457.0000RX 457.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX LOCK  ";
    const QByteArray vlo = "001 CHAN 1     41.0000RX  41.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX L  ";
    ASSERT_EQ(vhf.size(), 76);
    ASSERT_EQ(vlo.size(), 73);
    for (LineTarget target : {LineTarget::File, LineTarget::Radio}) {
        EXPECT_EQ(line(kVhf, defaultRecord(kVhf, 0), 0, target), vhf);
        EXPECT_EQ(line(kUhf, defaultRecord(kUhf, 0), 0, target), uhf);
        EXPECT_EQ(line(kVlo, defaultRecord(kVlo, 0), 0, target), vlo);
    }
}

TEST(Klx664Lines, UhfLinesToTheRadioExchangeTheFirstCharacters) {
    pattern::ChannelRecord r = defaultRecord(kUhf, 4);
    r.rxFreq.assign("453.1000");
    r.txFreq.assign("512.5000");
    const QByteArray radio = line(kUhf, r, 4, LineTarget::Radio);
    const QByteArray file = line(kUhf, r, 4, LineTarget::File);
    EXPECT_EQ(radio.mid(14, 19), QByteArray("553.1000RX 412.5000"));
    EXPECT_EQ(file.mid(14, 19), QByteArray("453.1000RX 512.5000"));
    // Either line is read back as it stands: nothing is exchanged back.
    EXPECT_EQ(Read(radio, kUhf).table.at(kUhf, 4).rxFreq.bytes(), QByteArray("553.1000  "));
    EXPECT_EQ(Read(file, kUhf).table.at(kUhf, 4).txFreq.bytes(), QByteArray("512.5000  "));
    // VHF and VLO lines are the same to the radio and in files.
    pattern::ChannelRecord v = defaultRecord(kVhf, 4);
    v.txFreq.assign("146.5200");
    EXPECT_EQ(line(kVhf, v, 4, LineTarget::Radio), line(kVhf, v, 4, LineTarget::File));
}

TEST(Klx664Lines, VloLineCarriesNoScanListsAndKeepsItsModeAndBlank) {
    pattern::ChannelRecord r = defaultRecord(kVlo, 9);
    r.scanBits = 0b10010;
    r.mode = 0;
    r.rxFreq.assign("33.5250");
    const QByteArray written = line(kVlo, r, 9, LineTarget::File);
    EXPECT_EQ(written, "010 CHAN 10    33.5250RX  41.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX L N");
    const Read back(written + "\r\n", kVlo);
    ASSERT_EQ(back.result, pattern::LineReadResult::Stored);
    const pattern::ChannelRecord& stored = back.table.at(kVlo, 9);
    EXPECT_EQ(stored.scanBits, 0);
    EXPECT_EQ(stored.mode, 0);
    EXPECT_EQ(stored.rxFreq.bytes(), QByteArray(" 33.5250  ")); // as read, blank included
    EXPECT_EQ(line(kVlo, stored, 9, LineTarget::File), written);
}

TEST(Klx664Lines, TonesAndModeFlagAsRead) {
    const QByteArray base = "001 CHAN 1    157.0000RX 157.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX 1____ ";
    struct Case {
        const char* rxTone;
        const char* flag;
        int tone; // -2: the line is refused
        int mode;
    };
    // The tone list has no entry "00" or "65" to "99", and "n" is no mode flag.
    for (const Case& c : {Case{"65", "N", -2, 0}, Case{"00", " ", -2, 1}, Case{"01", "n", -2, 1},
                          Case{"64", " ", 63, 1}, Case{"01", "N", 0, 0}}) {
        QByteArray text = base;
        text.replace(43, 2, c.rxTone);
        text += c.flag;
        const Read read(text, kVhf);
        const pattern::ChannelRecord& r = read.table.at(kVhf, 0);
        if (c.tone == -2) {
            EXPECT_EQ(read.result, pattern::LineReadResult::Refused) << c.rxTone << c.flag;
            EXPECT_EQ(r, pattern::ChannelRecord{}) << c.rxTone << c.flag;
            continue;
        }
        EXPECT_EQ(r.rxTone, c.tone) << c.rxTone;
        EXPECT_EQ(r.mode, c.mode) << c.flag;
        EXPECT_EQ(line(kVhf, r, 0, LineTarget::File), text);
    }
}

TEST(Klx664Lines, ALineBelongsToTheBandOfItsReceiveFrequency) {
    struct Case {
        const char* rx;
        int band; // -1: the band's check refuses the line, which belongs to no band
    };
    const Case cases[] = {{"174.0000", kVhf}, {"174.5000", kVhf}, {"174.5025", -1}, {"402.5025", kUhf},
                          {" 50.0000", kVlo}, {" 50.5000", kVlo}, {" 50.5025", -1}, {"137.5000", kVhf},
                          {"        ", -1},   {"  abc   ", -1},   {"174.0001", -1}};
    for (const Case& c : cases) {
        QByteArray text = "005 CHOSEN    157.0000RX 157.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX LOCK  ";
        text.replace(14, 8, c.rx);
        text.replace(25, 8, c.rx);
        if (c.band == kVlo) text.replace(70, 6, "L  "); // the VLO line form
        const Read read(text);
        EXPECT_EQ(read.band, c.band) << c.rx;
        if (c.band < 0) {
            EXPECT_EQ(read.row, 0) << c.rx;
            continue;
        }
        // The line is stored in the row it names.
        EXPECT_EQ(read.row, 4) << c.rx;
        EXPECT_EQ(read.table.at(c.band, 4).description.trimmed(), QByteArray("CHOSEN")) << c.rx;
    }
}

TEST(Klx664Lines, RowNumbersOutsideTheTableStoreNothing) {
    const QByteArray tail = " SPARE     157.0000RX 157.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX LOCK  ";
    // The spare record keeps the line out of sight; it and "202" name
    // channels the band does not have, and so does "GD1" on a band without
    // guard rows (the row after its last channel).
    for (const char* number : {"201", "GD1"}) {
        const Read spare(number + tail, kVhf);
        EXPECT_EQ(spare.result, pattern::LineReadResult::NoSuchRow) << number;
        EXPECT_EQ(spare.table.at(kVhf, 200).description.trimmed(), QByteArray("SPARE")) << number;
    }
    // "000" names a channel the band does not have; "abc" names none.
    struct Case {
        const char* number;
        pattern::LineReadResult result;
    };
    for (const Case c :
         {Case{"000", pattern::LineReadResult::NoSuchRow}, Case{"202", pattern::LineReadResult::NoSuchRow},
          Case{"abc", pattern::LineReadResult::Rejected}}) {
        const char* number = c.number;
        const Read read(number + tail, kVhf);
        EXPECT_EQ(read.result, c.result) << number;
        EXPECT_EQ(read.row, 0) << number;
        for (int r = 0; r < 201; ++r)
            ASSERT_NE(read.table.at(kVhf, r).description.trimmed(), QByteArray("SPARE")) << number;
    }
}

using Klx664Files = Klx664Fixture;

TEST_F(Klx664Files, VloBandSavedIsTwoHundredLinesOfSeventyThreeCharacters) {
    openEditor();
    switchBand(kVlo);
    writeFile("low.664", QByteArray(20000, 'x')); // a longer file is replaced whole
    services.fileDialogs.saveAnswers.push_back(dir.file("low.664"));
    trigger("mnuSave");
    const QByteArray saved = readFile("low.664");
    EXPECT_EQ(saved.size(), 15000);
    const QList<QByteArray> lines = pattern::ChannelFile::splitLines(saved);
    ASSERT_EQ(lines.size(), 200);
    EXPECT_EQ(lines[0], "001 CHAN 1     41.0000RX  41.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX L  \r\n");
    EXPECT_EQ(lines[199].left(13), QByteArray("200 CHAN 200 "));
    EXPECT_TRUE(editor->sheet().dataSaved);

    // Saved, opened again from the VHF band and saved once more: the same bytes.
    switchBand(kVhf);
    services.fileDialogs.openAnswers.push_back(dir.file("low.664"));
    trigger("mnuOpen");
    EXPECT_EQ(editor->currentBand(), kVlo);
    EXPECT_EQ(cell(kVlo, 1, 6), QStringLiteral("41.0000"));
    services.fileDialogs.saveAnswers.push_back(dir.file("again.664"));
    trigger("mnuSave");
    EXPECT_EQ(readFile("again.664"), saved);
}

TEST_F(Klx664Files, UhfFileOpenedWhileVhfIsShown) {
    openEditor();
    QByteArray text;
    for (int row = 1; row <= 3; ++row)
        text += QByteArray::number(row).rightJustified(3, '0') +
                " UHF       450.1250RX 455.1250TX CTCSS: 05RX 64TX DPL: 000RX 000TX LOCK  \r\n";
    text += "004 LAST      451.0000RX 451.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX LOCK  "; // no LF
    writeFile("site.664", text);
    services.fileDialogs.openAnswers.push_back(dir.file("site.664"));
    trigger("mnuOpen");
    EXPECT_EQ(editor->currentBand(), kUhf);
    EXPECT_TRUE(editor->bandOption(kUhf)->isChecked());
    EXPECT_TRUE(grid(kUhf).isVisible());
    EXPECT_EQ(cell(kUhf, 3, 6), QStringLiteral("450.1250 "));
    EXPECT_EQ(cell(kUhf, 3, 7), QStringLiteral("79.7  "));
    EXPECT_EQ(cell(kUhf, 4, 4), QStringLiteral("CHAN 4")); // a last line without LF is lost
    EXPECT_FALSE(follows(kUhf, 3));
    EXPECT_TRUE(follows(kUhf, 4));
    EXPECT_EQ(cell(kVhf, 1, 4), QStringLiteral("CHAN 1"));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-664 [v.1.32]  -  site.664"));
    EXPECT_EQ(services.fileDialogs.openRequests.value(0).filter,
              QStringLiteral("KLX-664 files (*.664)|*.664|All files (*.*)|*.*"));
}

// A VHF table whose every channel took a channel 1 above every band's limits
// (Set Channels to Default), saved and opened with VHF on show: it goes back
// into VHF, though UHF has as many rows in the same form and the band rule
// gives such values to UHF.
TEST_F(Klx664Files, AVhfTableAboveEveryBandOpensIntoVhfOnShow) {
    openEditor();
    QByteArray text;
    for (int row = 1; row <= 200; ++row)
        text += QByteArray::number(row).rightJustified(3, '0') + " SET       175.0000RX 175.0000TX CTCSS: 64RX 64TX " +
                "DPL: 000RX 000TX LOCK  \r\n";
    writeFile("above.664", text);
    switchBand(kVhf);
    services.fileDialogs.openAnswers.push_back(dir.file("above.664"));
    trigger("mnuOpen");
    EXPECT_EQ(editor->currentBand(), kVhf);
    EXPECT_EQ(services.messages.shown, QStringList{});
    EXPECT_EQ(cell(kVhf, 200, 6), QStringLiteral("175.0000 "));
    EXPECT_EQ(cell(kUhf, 1, 4), QStringLiteral("CHAN 1"));
}

const char kNulText[] = "001 BEFORE    150.0000RX 150.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX LOCK  \r\n"
                        "002 NUL\0HERE 157.0000RX 157.0000TX\r\n";

TEST_F(Klx664Files, DamagedFilesStoreWhatTheyCanAndNothingElse) {
    openEditor();
    struct Case {
        const char* name;
        QByteArray text;
    };
    const Case cases[] = {
        {"empty.664", QByteArray()},
        // A NUL ends the reading: the line before it is read, the one it stands in is not.
        {"nul.664", QByteArray(kNulText, sizeof(kNulText) - 1)},
        {"lf.664", QByteArray("003 LF ONLY   151.0000RX 151.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX LOCK  \n")},
    };
    for (const Case& c : cases) {
        writeFile(c.name, c.text);
        services.fileDialogs.openAnswers.push_back(dir.file(c.name));
        trigger("mnuOpen");
        EXPECT_EQ(editor->currentBand(), kVhf) << c.name;
        EXPECT_TRUE(editor->isVisible());
    }
    EXPECT_EQ(record(kVhf, 1).description.trimmed(), QByteArray("BEFORE"));
    EXPECT_EQ(record(kVhf, 2).description.trimmed(), QByteArray("CHAN 2"));
    EXPECT_EQ(cell(kVhf, 3, 6), QStringLiteral("151.0000 "));
}

TEST_F(Klx664Files, CancelledDialogsEndTheirCommandAtOnce) {
    openEditor();
    editor->sheet().dataSaved = false;
    editor->commands().fileDialog().fileName = QStringLiteral("kept.664");
    services.fileDialogs.saveAnswers.push_back(std::nullopt);
    trigger("mnuSave");
    EXPECT_FALSE(editor->sheet().dataSaved);
    EXPECT_EQ(editor->commands().fileDialog().fileName, QStringLiteral("kept")); // the preset survives the Cancel

    // A cancelled open recomputes nothing: a row edited in the table keeps its link.
    record(kVhf, 5).txFreq.assign("150.0000");
    services.fileDialogs.openAnswers.push_back(std::nullopt);
    trigger("mnuOpen");
    EXPECT_TRUE(follows(kVhf, 5));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-664 [v.1.32]"));
}

TEST_F(Klx664Files, ExportAndPrintoutOfTheVloBand) {
    openEditor();
    switchBand(kVlo);
    services.fileDialogs.saveAnswers.push_back(dir.file("list.Txt"));
    trigger("mnuPrtFile");
    EXPECT_EQ(services.fileDialogs.saveRequests.value(0).filter,
              QStringLiteral("KLX-664 files (*.Txt)|*.Txt|All files (*.*)|*.*"));
    const QList<QByteArray> lines = readFile("list.Txt").split('\n');
    ASSERT_EQ(lines.size(), 204); // 203 lines, each ended by CR LF
    // Each cell exactly as the grid holds it, then a blank: VLO cells have none of their own.
    EXPECT_EQ(lines[3], " 001  LOCK   CHAN 1 w  41.0000 67.0   000  41.0000 67.0   000  \r");
    EXPECT_EQ(lines[202], " 200  LOCK   CHAN 200 w  41.0000 67.0   000  41.0000 67.0   000  \r");

    services.printer.output.clear();
    services.fileDialogs.printerAnswers.push_back(true);
    trigger("mnuPrtList");
    const QStringList& out = services.printer.output;
    // Four pages of 60, 60, 60 and 20 rows, each row under its page's head.
    for (const char* first : {"001", "061", "121", "181"}) {
        const qsizetype at =
            out.indexOf(QStringLiteral("\t%1  LOCK  CHAN %2  \tw   41.0000  67.0  000  41.0000  67.0  000  ")
                            .arg(QLatin1String(first))
                            .arg(QString::number(QByteArray(first).toInt())));
        ASSERT_GE(at, 4) << first;
        EXPECT_EQ(out[at - 4], QStringLiteral("\r\n\r\n")) << first;
        EXPECT_TRUE(out[at - 1].startsWith(QStringLiteral("\t____"))) << first;
    }
    EXPECT_EQ(out.count(testsupport::FakePrinter::kNewPage), 3);
    EXPECT_EQ(out.count() - 4 * 4 - 3 - 1, 200);
    EXPECT_EQ(out.last(), testsupport::FakePrinter::kEndDoc);
}

} // namespace
