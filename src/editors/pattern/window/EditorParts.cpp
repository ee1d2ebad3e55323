/*
 * Builds the two sets of window parts. The default set makes the real SidePanel and CellEditor for
 * the window they are given. The quiet set's side panel holds only the frequency texts and the
 * tone and mode indexes, so each getter returns what the last setter put. Every other quiet call
 * does nothing.
 */
#include "editors/pattern/window/EditorParts.h"

#include "editors/pattern/window/CellEditor.h"
#include "editors/pattern/window/SidePanel.h"

namespace pattern {

namespace {

// No control stands behind these values, so setting one runs no Change or Click handling.
// showTonesAndCodes and showCodeFields keep the base class's empty bodies.
class QuietSidePanel : public SidePanelPart {
public:
    void startUpLists() override {}
    void startUpTabOrder() override {}
    void showRow() override {}
    void startUpRow() override {}
    QString rxFreqText() const override { return rxFreq_; }
    void setRxFreqText(const QString& text) override { rxFreq_ = text; }
    QString txFreqText() const override { return txFreq_; }
    void setTxFreqText(const QString& text) override { txFreq_ = text; }
    void setFreqBoxes(int, int) override {}
    void showLinkIndicator(const QString&) override {}
    int rxToneIndex() const override { return rxTone_; }
    void selectRxTone(int index) override { rxTone_ = index; }
    int txToneIndex() const override { return txTone_; }
    void selectTxTone(int index) override { txTone_ = index; }
    int modeIndex() const override { return mode_; }
    void selectMode(int index) override { mode_ = index; }
    void attachCellEditor(platform::TextBox*) override {}
    void showScanLists() override {}
    void setDescriptionText(const QString&) override {}
    void setCodeText(bool, const QString&) override {}
    void rxCodeLeft() override {}
    void txCodeEdited(const QString&) override {}
    // Hands back every key as it came, so no key is refused and Enter is not turned into 0.
    int checkFreqKey(int key, const platform::TextBox&, bool) override { return key; }
    // Always true: the in-place editor may always be left.
    bool checkFreqFromCellEditor(bool, const platform::TextBox&) override { return true; }

private:
    QString rxFreq_, txFreq_;
    // All start at 0, the first entry: tone index 0 and mode 0 (Narrow).
    int rxTone_ = 0, txTone_ = 0, mode_ = 0;
};

class QuietCellEditor : public CellEditorPart {
public:
    void placeCellEditor(bool) override {}
    void hideEditor() override {}
    void showCell() override {}
    void setEditorSize(int, int) override {}
    void typeFromGrid(QKeyEvent*) override {}
};

} // namespace

std::unique_ptr<SidePanelPart> makeQuietSidePanel() { return std::make_unique<QuietSidePanel>(); }
std::unique_ptr<CellEditorPart> makeQuietCellEditor() { return std::make_unique<QuietCellEditor>(); }

EditorPartsFactory quietEditorParts() {
    // serialPort stays empty, so transfers use the system's own port control.
    return {[](PatternEditor&) { return makeQuietSidePanel(); }, [](PatternEditor&) { return makeQuietCellEditor(); }};
}

// Also leaves serialPort empty.
EditorPartsFactory defaultEditorParts() {
    return {
        [](PatternEditor& editor) -> std::unique_ptr<SidePanelPart> { return std::make_unique<SidePanel>(editor); },
        [](PatternEditor& editor) -> std::unique_ptr<CellEditorPart> { return std::make_unique<CellEditor>(editor); }};
}

} // namespace pattern
