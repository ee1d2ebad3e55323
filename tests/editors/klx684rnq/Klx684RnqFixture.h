#pragma once
// A KLX-684RNQ editor window on the offscreen platform (see PatternEditorFixture).

#include "editors/klx684rnq/Klx684RnqEditor.h"
#include "editors/pattern/window/PatternEditorFixture.h"

namespace klx684rnqtest {

constexpr int kVhf = 0;
constexpr int kVlo = 1;

class Klx684RnqFixture : public testsupport::PatternEditorFixture<klx684rnq::klx684RnqEditor> {
protected:
    // Clicks the download mark of a row of the shown band, scrolled into view.
    void toggleMark(int row) { goTo(row, 1); }
    // The download marks of rows `from` to `to` of `band`, one character each.
    QString marks(int band, int from, int to) {
        QString m;
        for (int r = from; r <= to; ++r) m += cell(band, r, 1);
        return m;
    }
};

} // namespace klx684rnqtest
