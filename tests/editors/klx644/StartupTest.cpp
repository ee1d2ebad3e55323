// The KLX-644 window's start-up: its defaults file, bands, captions, menus
// and toolbar.

#include "editors/klx644/Klx644Editor.h"
#include "editors/klx644/Klx644Profile.h"
#include "editors/pattern/data/ChannelRecord.h"
#include "editors/pattern/data/DefaultsFile.h"
#include "editors/pattern/data/EditorProfile.h"
#include "editors/pattern/window/EditorFixture.h"
#include "editors/pattern/window/FakeRadio.h"

#include <QMenu>
#include <QRadioButton>

#include <functional>
#include <utility>

using testsupport::EditorFixture;

namespace {

using Klx644Startup = EditorFixture;

TEST_F(Klx644Startup, EmptyFolderCreatesDefaultsAndFillsBothBands) {
    openEditor();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-644 [v.1.32]"));
    EXPECT_EQ(readFile("VRK644b").size(), 92);

    // Band 0 has 202 rows, its 200 channels plus the GD1 and GD2 rows; band 1 has only its 200
    // channels.
    ASSERT_EQ(grid(0).rowCount(), 202);
    ASSERT_EQ(grid(1).rowCount(), 200);
    const QStringList row2 = {"0",      "002 ", "LOCK  ",    "CHAN 2", "w ",  "157.0000 ",
                              "Off   ", "000 ", "157.0000 ", "Off   ", "000 "};
    // Columns are counted from 1, so column c is checked against row2[c - 1].
    for (int c = 1; c <= 11; ++c) EXPECT_EQ(cell(0, 2, c), row2[c - 1]) << "column " << c;
    EXPECT_EQ(cell(0, 1, 4), QStringLiteral("CHAN 1"));
    EXPECT_EQ(cell(0, 200, 2), QStringLiteral("200 "));
    EXPECT_EQ(cell(0, 200, 4), QStringLiteral("CHAN 200"));
    // The GD1 row keeps the running description number (201) but shows an empty receive tone and a
    // blank receive code.
    const QStringList gd1 = {"0", "GD1",        "LOCK  ",    "CHAN 201", "w ",  "157.0000 ",
                             "",  "          ", "157.0000 ", "Off   ",   "000 "};
    for (int c = 1; c <= 11; ++c) EXPECT_EQ(cell(0, 201, c), gd1[c - 1]) << "column " << c;
    EXPECT_EQ(cell(0, 202, 2), QStringLiteral("GD2"));
    EXPECT_EQ(cell(0, 202, 4), QStringLiteral("CHAN 202"));
    EXPECT_EQ(cell(1, 200, 2), QStringLiteral("200 "));
    EXPECT_EQ(cell(1, 1, 6), QStringLiteral("457.0000 "));
    EXPECT_EQ(cell(1, 200, 4), QStringLiteral("CHAN 200"));

    // Rows are counted from 1 in the grid but from 0 in the table, so grid row r is table row r -
    // 1; the GD rows are checked as well.
    for (int band = 0; band < 2; ++band) {
        for (int r = 1; r <= grid(band).rowCount(); ++r) {
            ASSERT_EQ(cell(band, r, 1), QStringLiteral("0"));
            ASSERT_TRUE(editor->sheet().table.txFollowsRx(band, r - 1));
        }
    }
    // Filling the grids from created defaults does not count as an unsaved change.
    EXPECT_TRUE(editor->sheet().dataSaved);
    EXPECT_EQ(editor->currentBand(), 0);
    EXPECT_TRUE(grid(0).isVisible());
    EXPECT_FALSE(grid(1).isVisible());
    EXPECT_TRUE(editor->bandOption(0)->isChecked());
    EXPECT_EQ(grid(0).currentRow(), 1);
    EXPECT_EQ(grid(0).currentCol(), 1);
}

// Each band's defaults record is copied into every row of that band, so one row per band stands
// for all of them; row 17 is an arbitrary pick.
TEST_F(Klx644Startup, GivenDefaultsFileFillsTheBandFromIt) {
    pattern::ChannelRecord uhf = pattern::DefaultsFile::createdRecord(klx644::klx644Profile().bands[1]);
    uhf.rxFreq.assign("450.1250");
    uhf.txFreq.assign("450.1250");
    // UHF tone index 5 is shown as "82.5" and scan bits 3 as "12___ ".
    uhf.rxTone = uhf.txTone = 5;
    uhf.scanBits = 3;
    pattern::ChannelRecord vhf = pattern::DefaultsFile::createdRecord(klx644::klx644Profile().bands[0]);
    vhf.portMenuIndex = 0;
    // VHF transmit tone 7 is shown as "88.5" in the transmit tone column, and because it differs
    // from the receive tone, band 0 rows no longer follow receive.
    vhf.txTone = 7; // transmit differs from receive
    ASSERT_TRUE(pattern::DefaultsFile::writeRecords(dir.file("VRK644b"), 1, {vhf, uhf}));

    openEditor();
    EXPECT_EQ(cell(1, 17, 3), QStringLiteral("12___ "));
    EXPECT_EQ(cell(1, 17, 4), QStringLiteral("CHAN 17"));
    EXPECT_EQ(cell(1, 17, 6), QStringLiteral("450.1250 "));
    EXPECT_EQ(cell(1, 17, 7), QStringLiteral("82.5  "));
    EXPECT_TRUE(editor->sheet().table.txFollowsRx(1, 16));
    EXPECT_FALSE(editor->sheet().table.txFollowsRx(0, 16));
    EXPECT_EQ(cell(0, 3, 10), QStringLiteral("88.5  "));
    // Position 0 ticks no port and leaves port 1.
    EXPECT_EQ(editor->transfer().comPortMenu().checkedItem(), 0);
    // With a stored position of 0, no item is ticked and the port number stays 1.
    EXPECT_EQ(editor->transfer().comPortMenu().portNumber(), 1);
    // Reading a valid file leaves its size at 92 bytes.
    EXPECT_EQ(readFile("VRK644b").size(), 92);
}

TEST_F(Klx644Startup, ShortDefaultsFileIsRebuilt) {
    QFile f(dir.file("VRK644b"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // At 50 bytes the file is shorter than the 92 that two records need, so start-up replaces it
    // with the created defaults.
    f.write(QByteArray(50, 'x'));
    f.close();
    openEditor();
    EXPECT_EQ(readFile("VRK644b").size(), 92);
    EXPECT_EQ(cell(1, 1, 6), QStringLiteral("457.0000 "));
}

// One refused value in either record throws away the whole file: the rewritten file equals the
// created records, even though the port position and the valid UHF frequencies had been changed as
// well.
TEST_F(Klx644Startup, DefaultsWithAValueTheBandRefusesAreBuiltAndWrittenAgain) {
    struct Case {
        const char* what;
        int band;
        void (*change)(pattern::ChannelRecord&);
    };
    const Case cases[] = {
        {"mode 2", 1, [](pattern::ChannelRecord& r) { r.mode = 2; }},
        {"receive tone 98", 1, [](pattern::ChannelRecord& r) { r.rxTone = 98; }},
        {"transmit tone -1", 1, [](pattern::ChannelRecord& r) { r.txTone = -1; }},
        {"receive frequency ABC", 0, [](pattern::ChannelRecord& r) { r.rxFreq.assign("ABC"); }},
        {"transmit frequency 999.9999", 0, [](pattern::ChannelRecord& r) { r.txFreq.assign("999.9999"); }},
        {"receive code 9999", 0, [](pattern::ChannelRecord& r) { r.rxCode = 9999; }},
        {"scan bits -1", 0, [](pattern::ChannelRecord& r) { r.scanBits = -1; }},
    };
    const std::vector<pattern::ChannelRecord> created = pattern::DefaultsFile::createdRecords(klx644::klx644Profile());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<pattern::ChannelRecord> stored = created;
        // These changes are all valid; they are lost only because the file is rebuilt, which is
        // what the byte comparison below proves.
        stored[0].portMenuIndex = 2;
        stored[1].rxFreq.assign("450.1250");
        stored[1].txFreq.assign("450.1250");
        c.change(stored[size_t(c.band)]);
        ASSERT_TRUE(pattern::DefaultsFile::writeRecords(dir.file("VRK644b"), 1, stored));

        openEditor();
        EXPECT_EQ(readFile("VRK644b"), created[0].toStored() + created[1].toStored());
        // The created receive frequency cut to 8 characters plus a trailing blank, for example
        // "157.0000 ".
        const QString freq = QString::fromLatin1(created[size_t(c.band)].rxFreq.left(8)) + QLatin1Char(' ');
        const std::pair<int, QString> shown[] = {{3, QStringLiteral("LOCK  ")},  {5, QStringLiteral("w ")},   {6, freq},
                                                 {7, QStringLiteral("Off   ")},  {8, QStringLiteral("000 ")}, {9, freq},
                                                 {10, QStringLiteral("Off   ")}, {11, QStringLiteral("000 ")}};
        for (int row : {5, 200})
            for (const auto& [column, text] : shown)
                EXPECT_EQ(cell(c.band, row, column), text) << "row " << row << ", column " << column;
        // Table row 4 is grid row 5; a filled row equals the created record except that its port
        // position is 0 and its description is numbered after the row.
        EXPECT_EQ(editor->sheet().table.at(c.band, 4), [&] {
            pattern::ChannelRecord r = created[size_t(c.band)];
            r.portMenuIndex = 0;
            r.description.assign("CHAN 5");
            return r;
        }());
        EXPECT_TRUE(editor->sheet().dataSaved);
        // What a save writes, and a download would send, holds what the rows show.
        if (c.band != 0) switchBand(c.band);
        // The fake save dialog answers with this path.
        services.fileDialogs.saveAnswers.push_back(dir.file("band.644"));
        trigger("mnuSave");
        const QByteArray mhz = created[size_t(c.band)].rxFreq.left(8);
        EXPECT_TRUE(
            readFile("band.644")
                .startsWith("001 CHAN 1    " + mhz + "RX " + mhz + "TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  \r\n"))
            << readFile("band.644").left(80).toStdString();
        // Marked as saved so that closing asks no question; the reset makes the next case's
        // openEditor build a fresh window that reads the file again.
        editor->sheet().dataSaved = true;
        editor->close();
        editor.reset();
    }
}

// The file name is set directly in the sheet; the caption adds "  -  " and the name only for a
// band that has one, which is why band 0 shows the plain caption.
TEST_F(Klx644Startup, BandSwitchShowsTheBandAndItsFileInTheCaption) {
    openEditor();
    editor->sheet().bandFileName[1] = QStringLiteral("a.644");
    QTest::mouseClick(editor->bandOption(1), Qt::LeftButton);
    EXPECT_EQ(editor->currentBand(), 1);
    EXPECT_TRUE(grid(1).isVisible());
    EXPECT_FALSE(grid(0).isVisible());
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-644 [v.1.32]  -  a.644"));
    EXPECT_EQ(editor->currentRow(), 0);
    QTest::mouseClick(editor->bandOption(0), Qt::LeftButton);
    EXPECT_EQ(editor->currentBand(), 0);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-644 [v.1.32]"));
}

TEST_F(Klx644Startup, MenusToolbarAndPortMenuAreThere) {
    openEditor();
    const std::pair<const char*, const char*> captions[] = {
        {"mnuOpen", "&Open"},
        {"mnuSave", "&Save"},
        {"mnuPrtFile", "&Print to Text File"},
        {"mnuPrtList", "Print &List"},
        {"mnuExit", "E&xit"},
        {"mnuUpload", "&Upload  (From Radio)"},
        {"mnuDownload", "&Download  (To Radio)"},
        {"mnuSelAll", "Select &All"},
        {"mnuClearAll", "Clea&r All"},
        {"mopenhelp", "VRK6** Help Contents"},
        {"mpdf", "Docum&entation in pdf format"},
        {"mweb", "Orlavane on the &Web"},
        {"mabout", "A&bout Chanmira"},
        {"m_644", "KLX-&644"},
        {"m_3844", "WORV-&3844, WORV-5944, WORV-5844"},
    };
    for (const auto& [name, caption] : captions) {
        // Actions are looked up by object name, and each caption keeps its & accelerator marker.
        QAction* a = editor->action(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->text(), QLatin1String(caption)) << name;
    }
    EXPECT_TRUE(editor->action("m_644")->isChecked());
    // This item is dereferenced without a null check, so it must exist and be unchecked.
    EXPECT_FALSE(editor->action("m_684")->isChecked());

    const char* enabled[] = {"tb_open", "tb_save", "tb_up", "tb_down", "tb_copy", "tb_print", "tb_help"};
    for (const char* name : enabled) EXPECT_TRUE(editor->action(QLatin1String(name))->isEnabled()) << name;
    // The three blank toolbar entries are disabled spacers.
    for (const char* name : {"tb_blank1", "tb_blank2", "tb_blank3"})
        EXPECT_FALSE(editor->action(QLatin1String(name))->isEnabled()) << name;
    EXPECT_EQ(editor->action("tb_copy")->toolTip(), QStringLiteral("Set Channels to Default (Based on Channel 1)"));

    // The placeholder is hidden once the ports are listed.
    EXPECT_FALSE(editor->action("mnuCOMList0")->isVisible());
    EXPECT_EQ(editor->controls().comPortMenu->title(), QStringLiteral("&Com Port"));
}

// The first paint does not wait for the ports to be probed: they are listed
// right after it, with the stored position ticked, or as soon as the Com
// Port menu opens or a transfer starts before it.
TEST_F(Klx644Startup, ThePortsAreListedAfterTheFirstPaintOrWhenFirstNeeded) {
    // The defaults file the start-up creates keeps position 1.
    testsupport::FakeRadio radio(3, QByteArray());
    // Each way is tried on its own window, built directly with the fake radio's parts so that port
    // opens can be counted.
    const std::pair<const char*, std::function<void(pattern::PatternEditor&)>> ways[] = {
        {"the window painted",
         [](pattern::PatternEditor& window) {
             window.show();
             // Listing is queued after the first paint, so events are pumped, at most 20 times,
             // until the placeholder hides.
             for (int i = 0; i < 20 && window.action("mnuCOMList0")->isVisible(); ++i)
                 QCoreApplication::processEvents();
         }},
        {"the Com Port menu opened",
         [](pattern::PatternEditor& window) { Q_EMIT window.controls().comPortMenu->aboutToShow(); }},
        {"a download started", [](pattern::PatternEditor& window) { window.action("mnuDownload")->trigger(); }},
        {"an upload started", [](pattern::PatternEditor& window) { window.action("mnuUpload")->trigger(); }},
    };
    // Each pump advances the fake clock by 100 ms, so an upload with no answer reaches its time
    // limit instead of waiting indefinitely.
    services.clock.msPerPump = 100; // the radio stays silent: the upload ends at its time limit
    for (const auto& [way, firstNeed] : ways) {
        SCOPED_TRACE(way);
        pattern::PatternEditor window(klx644::klx644Editor(), radio.windowParts());
        auto& control = dynamic_cast<testsupport::FakeSerialControl&>(window.transfer().serialPort());
        // Constructing the window must not open any port.
        EXPECT_EQ(control.opens, 0) << "a port probed before the first paint";
        EXPECT_TRUE(window.action("mnuCOMList0")->isVisible());
        firstNeed(window);
        EXPECT_GE(control.opens, 1);
        EXPECT_FALSE(window.action("mnuCOMList0")->isVisible());
        ASSERT_NE(window.action("mnuCOMList1"), nullptr);
        // The fake radio's port 3 becomes the first listed item, and it is ticked because the
        // stored position is 1.
        EXPECT_EQ(window.action("mnuCOMList1")->text(), QStringLiteral("COM3"));
        EXPECT_TRUE(window.action("mnuCOMList1")->isChecked());
        EXPECT_EQ(control.settings(), QStringLiteral("9600,N,8,1"));
        // Lets the window be destroyed without asking about unsaved data.
        window.sheet().dataSaved = true;
    }
}

} // namespace
