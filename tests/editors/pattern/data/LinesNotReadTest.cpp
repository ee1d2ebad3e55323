/*
 * Checks the sentences that linesNotReadMessage builds from a LinesNotRead record, a LineSource
 * and a band name. Each case sets how many lines were refused, how many name a row the band lacks,
 * and whether nothing was stored, then expects the exact text. The cases pin singular and plural
 * wording, an upload hint that only radio lines with missing rows add, the no-channel sentence
 * placed first, refused lines before missing rows, and an empty result when nothing is counted.
 */
#include "editors/pattern/data/LinesNotRead.h"

#include <gtest/gtest.h>

using pattern::LinesNotRead;
using pattern::LineSource;

// The sentences as the user reads them: for each source, each reason, one
// line or more; both reasons in one message; first of all that nothing was
// stored, where nothing was; nothing when every line was read.
TEST(LinesNotReadMessage, SaysHowManyLinesWereNotReadAndWhy) {
    // One expected message per combination of counts and source; fields a case does not name keep
    // their defaults, so {.refused = 1} counts no missing rows and has noneStored false.
    struct Case {
        LinesNotRead notRead;
        LineSource source;
        const char* message;
    };
    // The band name "UHF" passed below is the one woven into every missing-row sentence, and the
    // final default-built record expects an empty string rather than any sentence.
    const Case cases[] = {
        {{.refused = 1},
         LineSource::File,
         "1 channel line of the file was not read: a frequency, tone, code or scan field in it is not valid for "
         "its band. That channel is left as it was."},
        {{.refused = 3},
         LineSource::File,
         "3 channel lines of the file were not read: a frequency, tone, code or scan field in each is not valid "
         "for their band. Those channels are left as they were."},
        {{.noSuchRow = 1},
         LineSource::File,
         "1 channel line of the file was not read: it names a channel that UHF does not have."},
        {{.noSuchRow = 2},
         LineSource::File,
         "2 channel lines of the file were not read: they name channels that UHF does not have."},
        {{.refused = 1},
         LineSource::Radio,
         "1 channel line from the radio was not read: a frequency, tone, code or scan field in it is not valid "
         "for its band. That channel is left as it was."},
        {{.refused = 199},
         LineSource::Radio,
         "199 channel lines from the radio were not read: a frequency, tone, code or scan field in each is not "
         "valid for their band. Those channels are left as they were."},
        {{.noSuchRow = 1},
         LineSource::Radio,
         "1 channel line from the radio was not read: it names a channel that UHF does not have. Choose the model "
         "of the radio and upload again."},
        {{.noSuchRow = 20},
         LineSource::Radio,
         "20 channel lines from the radio were not read: they name channels that UHF does not have. Choose the "
         "model of the radio and upload again."},
        {{.refused = 2, .noSuchRow = 1},
         LineSource::File,
         "2 channel lines of the file were not read: a frequency, tone, code or scan field in each is not valid "
         "for their band. Those channels are left as they were. 1 channel line of the file was not read: it names "
         "a channel that UHF does not have."},
        {{.noneStored = true}, LineSource::File, "No channel was read from the file. Every channel is left as it was."},
        {{.noneStored = true},
         LineSource::Radio,
         "No channel was read from the radio. Every channel is left as it was."},
        {{.refused = 3, .noSuchRow = 2, .noneStored = true},
         LineSource::File,
         "No channel was read from the file. Every channel is left as it was. 3 channel lines of the file were not "
         "read: a frequency, tone, code or scan field in each is not valid for their band. Those channels are left "
         "as they were. 2 channel lines of the file were not read: they name channels that UHF does not have."},
        {{}, LineSource::Radio, ""},
    };
    for (const Case& c : cases) {
        // Labels a failure with the expected text, because the cases carry no other name in the
        // test output.
        SCOPED_TRACE(c.message);
        EXPECT_EQ(pattern::linesNotReadMessage(c.notRead, c.source, QStringLiteral("UHF")), QLatin1String(c.message));
    }
}
