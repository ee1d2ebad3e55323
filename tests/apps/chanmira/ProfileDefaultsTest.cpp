// Every pattern editor's defaults file against its own bands: the records it
// creates are ones its bands accept (so a created file is read back as it
// stands), and a file whose record gives the rows one value its band refuses
// when typed is built and written again, as a missing one is.  A file too
// long to be one keeps a port choice in its records.

#include "ModelProfiles.h"
#include "editors/pattern/data/DefaultsFile.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using pattern::BandProfile;
using pattern::ChannelRecord;
using testsupport::fileBytesOrEmpty;
using testsupport::writeFile;

QByteArray storedForm(const std::vector<ChannelRecord>& records) {
    QByteArray bytes;
    for (const ChannelRecord& r : records) bytes += r.toStored();
    return bytes;
}

// A frequency above the band, in its form ("999.0000", "99.0000").
QByteArray aboveTheBand(const BandProfile& band) { return QByteArray(band.freqDigits - 5, '9') + ".0000"; }

// The band's default frequency without its decimals ("157", "41"): in the
// limits, but not in the band's form.
QByteArray unformatted(const BandProfile& band) { return QByteArray::number(band.defaultMHz); }

// The band's default frequency ending in a digit off the raster.
QByteArray offRaster(const BandProfile& band) {
    QByteArray text = band.defaultFreqText;
    text[text.size() - 1] = '3';
    return text;
}

struct BadField {
    const char* what;
    void (*change)(const BandProfile&, ChannelRecord&);
    bool judgedWithoutTones; // also refused on a band without tones and codes
};

const BadField kBadFields[] = {
    {"receive frequency ABC", [](const BandProfile&, ChannelRecord& r) { r.rxFreq.assign("ABC"); }, true},
    {"transmit frequency above the band",
     [](const BandProfile& b, ChannelRecord& r) { r.txFreq.assign(aboveTheBand(b)); }, true},
    {"receive frequency without decimals",
     [](const BandProfile& b, ChannelRecord& r) { r.rxFreq.assign(unformatted(b)); }, true},
    {"transmit frequency off the raster", [](const BandProfile& b, ChannelRecord& r) { r.txFreq.assign(offRaster(b)); },
     true},
    {"mode 2", [](const BandProfile&, ChannelRecord& r) { r.mode = 2; }, true},
    {"scan bits -1", [](const BandProfile&, ChannelRecord& r) { r.scanBits = -1; }, true},
    {"scan bits 32", [](const BandProfile&, ChannelRecord& r) { r.scanBits = 32; }, true},
    {"receive code 9999", [](const BandProfile&, ChannelRecord& r) { r.rxCode = 9999; }, false},
    {"transmit code -1", [](const BandProfile&, ChannelRecord& r) { r.txCode = -1; }, false},
    {"receive tone 64", [](const BandProfile&, ChannelRecord& r) { r.rxTone = 64; }, false},
    {"transmit tone -1", [](const BandProfile&, ChannelRecord& r) { r.txTone = -1; }, false},
};

TEST(ProfileDefaults, EveryEditorsCreatedRecordsAreAcceptedAndReadBackAsTheyStand) {
    for (const catalogue::ModelInfo& model : catalogue::kModels) {
        const pattern::EditorProfile* p = chanmira::profileOf(model.model);
        if (!p) continue;
        SCOPED_TRACE(model.key);
        testsupport::ScopedCurrentDir dir;
        const std::vector<ChannelRecord> created = pattern::DefaultsFile::createdRecords(*p);
        for (int b = 0; b < p->bandCount(); ++b)
            EXPECT_TRUE(pattern::DefaultsFile::rowsAccept(p->band(b), created[size_t(b)]))
                << p->band(b).label.toStdString();

        // Created in an empty folder, then read back unchanged, a port choice
        // of its own included.
        const QString path = dir.file(p->defaultsFileName);
        EXPECT_EQ(pattern::DefaultsFile::loadOrCreate(*p, path), created);
        std::vector<ChannelRecord> chosen = created;
        chosen[0].portMenuIndex = 3;
        ASSERT_TRUE(pattern::DefaultsFile::writeRecord1(*p, path, chosen[0]));
        EXPECT_EQ(pattern::DefaultsFile::loadOrCreate(*p, path), chosen);
        EXPECT_EQ(fileBytesOrEmpty(path), storedForm(chosen));
    }
}

TEST(ProfileDefaults, EveryEditorKeepsAPortChoiceInAFileOverTheBound) {
    for (const catalogue::ModelInfo& model : catalogue::kModels) {
        const pattern::EditorProfile* p = chanmira::profileOf(model.model);
        if (!p) continue;
        SCOPED_TRACE(model.key);
        testsupport::ScopedCurrentDir dir;
        const QString path = dir.file(p->defaultsFileName);
        std::vector<ChannelRecord> chosen = pattern::DefaultsFile::createdRecords(*p);
        writeFile(path, storedForm(chosen) + QByteArray(5 * 1024, 'x'));
        EXPECT_EQ(pattern::DefaultsFile::loadOrCreate(*p, path), chosen);
        chosen[0].portMenuIndex = 3;
        ASSERT_TRUE(pattern::DefaultsFile::writeRecord1(*p, path, chosen[0]));
        EXPECT_EQ(fileBytesOrEmpty(path), storedForm(chosen));
        EXPECT_EQ(pattern::DefaultsFile::loadOrCreate(*p, path), chosen);
    }
}

TEST(ProfileDefaults, EveryEditorRebuildsARecordWithAFieldItsBandRefuses) {
    for (const catalogue::ModelInfo& model : catalogue::kModels) {
        const pattern::EditorProfile* p = chanmira::profileOf(model.model);
        if (!p) continue;
        const std::vector<ChannelRecord> created = pattern::DefaultsFile::createdRecords(*p);
        for (int b = 0; b < p->bandCount(); ++b) {
            const BandProfile& band = p->band(b);
            for (const BadField& field : kBadFields) {
                SCOPED_TRACE(std::string(model.key) + ", " + band.label.toStdString() + ", " + field.what);
                testsupport::ScopedCurrentDir dir;
                const QString path = dir.file(p->defaultsFileName);
                std::vector<ChannelRecord> stored = created;
                stored[0].portMenuIndex = 3;
                field.change(band, stored[size_t(b)]);
                const bool refused = band.carriesTones || field.judgedWithoutTones;
                EXPECT_EQ(pattern::DefaultsFile::rowsAccept(band, stored[size_t(b)]), !refused);
                ASSERT_TRUE(pattern::DefaultsFile::writeRecords(path, 1, stored));

                const std::vector<ChannelRecord> read = pattern::DefaultsFile::loadOrCreate(*p, path);
                // Rebuilt as a missing file is: every record created again, the
                // port choice with them, and written.
                EXPECT_EQ(read, refused ? created : stored);
                EXPECT_EQ(fileBytesOrEmpty(path), storedForm(refused ? created : stored));
            }
        }
    }
}

} // namespace
