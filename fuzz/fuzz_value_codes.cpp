// The value texts of the pattern editors: octal codes, scan texts, the lenient
// numbers of channel lines, the description and code keys, and the frequency
// checks of every band of every profile.  A text the check of a whole box
// accepts is in its band's exact form, and a text typed through the keystroke
// rules that reaches the band's width and lies in its limits is accepted
// unchanged.

#include "FuzzProfiles.h"
#include "FuzzSupport.h"
#include "editors/pattern/data/FreqCheck.h"
#include "editors/pattern/data/KeyRules.h"
#include "editors/pattern/data/ValueCodes.h"

#include <cmath>

namespace {

bool inForm(const QString& text, int digits) {
    const int intDigits = digits - 5;
    if (text.size() != digits) return false;
    for (int i = 0; i < digits; ++i) {
        const QChar c = text[i];
        if (i == intDigits ? c != QLatin1Char('.') : !c.isDigit() || c.unicode() > '9') return false;
    }
    return text.back() == QLatin1Char('0') || text.back() == QLatin1Char('5');
}

void checkCodesAndScans(QByteArrayView text) {
    const qint32 value = pattern::fromOctValue(text);
    FUZZ_CHECK(value >= 0, text.toByteArray());
    FUZZ_CHECK(pattern::octalToDecimalText(text) == QByteArray::number(value), text.toByteArray());
    FUZZ_CHECK(std::isfinite(pattern::leadingNumber(text)), text.toByteArray());

    const qint16 scan = pattern::scanBitsOfCell(text);
    FUZZ_CHECK(scan >= 0 && scan <= 0x1F, text.toByteArray());
    const qint16 lineScan = pattern::scanBitsOfField(text);
    FUZZ_CHECK(lineScan >= 0 && lineScan <= 0x1F, text.toByteArray());

    for (qsizetype i = 0; i + 1 < text.size(); i += 2) {
        const auto bits = static_cast<qint16>(quint8(text[i]) | quint8(text[i + 1]) << 8);
        const QByteArray oct = pattern::toOctalText(bits);
        FUZZ_CHECK(oct.size() >= 3 && pattern::fromOctValue(oct) == quint16(bits), oct);
        const QByteArray scanText = pattern::scanText(bits);
        FUZZ_CHECK(scanText.size() == 5, scanText);
        FUZZ_CHECK(pattern::scanBitsOfField(scanText) == (bits & 0x1F), scanText);
        FUZZ_CHECK(pattern::scanBitsOfCell(scanText) == (bits & 0x1F), scanText);
        const qint16 added = pattern::addScanKey(bits & 0x1F, quint8(text[i]));
        FUZZ_CHECK(added >= 0 && added <= 0x1F + 0x10, QByteArray::number(added));
    }
    for (const char c : text) {
        const int key = quint8(c);
        const int d = pattern::descriptionKey(key);
        FUZZ_CHECK(d == 0 || d == 8 || d == ' ' || (d >= '0' && d <= '9') || (d >= 'A' && d <= 'Z') ||
                       QByteArrayView("-./:+?_").contains(char(d)),
                   QByteArray::number(key));
        const int k = pattern::codeKey(key);
        FUZZ_CHECK(k == 0 || k == key, QByteArray::number(key));
    }
}

void checkFrequencies(const pattern::BandProfile& band, QByteArrayView bytes) {
    const QString text = QString::fromLatin1(bytes);
    const pattern::FreqTextCheck check = pattern::checkFreqText(band, text);
    if (check.accepted) {
        FUZZ_CHECK(inForm(check.text, band.freqDigits), check.text.toLatin1());
        const pattern::FreqTextCheck again = pattern::checkFreqText(band, check.text);
        FUZZ_CHECK(again.accepted && again.text == check.text, check.text.toLatin1());
    } else {
        // Refused: the text stays, or shows in the band's width what failed the raster.
        FUZZ_CHECK(check.text == text || check.text.size() >= band.freqDigits, check.text.toLatin1());
    }

    // The same bytes as keys typed into an empty box (Backspace takes one back).
    const pattern::FreqKeyTable table = pattern::freqKeyTableFor(band);
    QString typed;
    for (const char c : bytes) {
        const int key = quint8(c);
        const pattern::FreqKey judged = pattern::judgeFreqKey(table, key, typed, int(typed.size()) + 1, typed);
        if (judged != pattern::FreqKey::Accept) continue;
        if (key == 8)
            typed.chop(1);
        else if (typed.size() < band.freqDigits)
            typed += QChar::fromLatin1(char(key));
    }
    if (typed.size() == band.freqDigits) {
        const double mhz = pattern::roundedMHz(typed);
        const pattern::FreqTextCheck typedCheck = pattern::checkFreqText(band, typed);
        if (mhz >= band.lowMHz && mhz <= band.highMHz)
            FUZZ_CHECK(typedCheck.accepted && typedCheck.text == typed, typed.toLatin1());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes = fuzzing::bytesOf(data, size);
    checkCodesAndScans(bytes);
    for (const fuzzing::FuzzProfile& entry : fuzzing::fuzzProfiles())
        for (const pattern::BandProfile& band : entry.profile->bands) checkFrequencies(band, bytes);
    return 0;
}
