/*
 * Checks how recent-file paths are shortened for captions with either separator, and how
 * recordRecentFile shifts the three shown entries of the settings and rewrites their captions.
 */
#include "editors/hvn54/RecentFiles.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace hvn54;

TEST(ShortenPath, ExamplesWithBothSeparators) {
    struct Case {
        QString path;
        QString shortened;
    };
    // Paths over 30 characters keep a head up to a separator, then " ... ", then as much of the
    // tail as fits. A path of exactly 30 stays whole.
    const Case cases[] = {
        {R"(C:\Data\airband\2024\site-a\ch.54)", R"(C:\Data\ ... \2024\site-a\ch.54)"},
        {R"(C:\Program Files\Radio\Channels\tower-north.54)", R"(C:\Program Files\ ... )"},
        {R"(C:\Data\short.54)", R"(C:\Data\short.54)"},
        {R"(C:\abcdefghij\klmnopqrstu\v.54)", R"(C:\abcdefghij\klmnopqrstu\v.54)"}, // exactly 30
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shortenPath(c.path, QLatin1Char('\\')), c.shortened) << c.path.toStdString();
        QString slashPath = c.path, slashShort = c.shortened;
        slashPath.replace('\\', '/');
        slashShort.replace('\\', '/');
        EXPECT_EQ(shortenPath(slashPath, QLatin1Char('/')), slashShort) << slashPath.toStdString();
    }
    // The first case shortens its 34 characters to 31.
    EXPECT_EQ(shortenPath(R"(C:\Data\airband\2024\site-a\ch.54)", QLatin1Char('\\')).size(), 31);
    // No separator from the 4th character on: the head is empty.
    EXPECT_EQ(shortenPath("abcdefghijklmnopqrstuvwxyz0123456789", QLatin1Char('/')), " ... ");
}

namespace {

// Starts from first-run settings. entries() trims the padded slots 1 to 3, which are the only ones
// the captions show.
struct Recent {
    AirbandSettings settings = [] {
        AirbandSettings s;
        s.applyFirstRun();
        return s;
    }();
    RecentCaptions captions;
    bool add(const QString& p) { return recordRecentFile(settings, p, captions); }
    QStringList entries() const {
        return {settings.recentFile(1).trimmed(), settings.recentFile(2).trimmed(), settings.recentFile(3).trimmed()};
    }
};

} // namespace

TEST(AddRecentFile, MovesEntriesDownComparingOnlyTheFirst) {
    Recent r;
    EXPECT_TRUE(r.add("/a.54"));
    EXPECT_EQ(r.captions[0], "&1. /a.54");
    EXPECT_EQ(r.captions[1], "&2. ");
    // An empty slot's caption is "&2. " and is not shown.
    EXPECT_FALSE(recentCaptionShown(2, r.captions[1]));
    EXPECT_TRUE(r.add("/b.54"));
    EXPECT_TRUE(r.add("/c.54"));
    EXPECT_EQ(r.entries(), QStringList({"/c.54", "/b.54", "/a.54"}));
    EXPECT_EQ(r.captions, (RecentCaptions{"&1. /c.54", "&2. /b.54", "&3. /a.54"}));

    // The same first path: nothing changes.
    const QByteArray before = r.settings.toRecord();
    // The path is trimmed before it is compared, so "  /c.54 " matches the first entry and leaves
    // the record byte for byte the same.
    EXPECT_FALSE(r.add("  /c.54 "));
    EXPECT_EQ(r.settings.toRecord(), before);

    // The third reopened: first, the former first second, the former second third.
    EXPECT_TRUE(r.add("/a.54"));
    EXPECT_EQ(r.entries(), QStringList({"/a.54", "/c.54", "/b.54"}));

    // The second reopened: both first and third; the former third drops out.
    EXPECT_TRUE(r.add("/c.54"));
    // Only the first entry is compared, so /c.54 can stand both first and third.
    EXPECT_EQ(r.entries(), QStringList({"/c.54", "/a.54", "/c.54"}));
}

TEST(AddRecentFile, EntryZeroIsNeverTouched) {
    Recent r;
    // Slot 0 is filled with kRecentFileWidth 'Z' bytes to show that adding never writes it.
    r.settings.recentFiles[0] = QByteArray(kRecentFileWidth, 'Z');
    r.add("/a.54");
    r.add("/b.54");
    EXPECT_EQ(r.settings.recentFiles[0], QByteArray(kRecentFileWidth, 'Z'));
}
