#include "editors/klx684/frmVRK684.h"

#include "editors/pattern/window/CellEditor.h"
#include "editors/pattern/window/SidePanel.h"
#include "editors/klx684/Klx684Profile.h"
#include "shell/ScreenMetrics.h"

#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace klx684 {

namespace {

// The KLX-684 window is 15 twips wider and taller than the pattern's
// (9795 x 7110 against 9780 x 7095 twips).
constexpr int kExtraWidthTwips = 9795 - 9780;
constexpr int kExtraHeightTwips = 7110 - 7095;

// The window's own icon: the model number on a dark green field.
QIcon windowIcon684() {
    QPixmap picture(32, 32);
    picture.fill(QColor(0, 90, 60));
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("684"));
    return QIcon(picture);
}

// The pattern's side panel, whose VLO keystroke rule reads the raster digit
// in the shifted form when the box's text begins with a blank: after " 41.002"
// the last digit must be "5", as after "41.002".
class Klx684SidePanel : public pattern::SidePanel {
public:
    using SidePanel::SidePanel;

protected:
    pattern::FreqKeyTable keyTable(int band) const override {
        pattern::FreqKeyTable table = SidePanel::keyTable(band);
        table.rasterReadShifts = true;
        return table;
    }
};

} // namespace

frmVRK684::frmVRK684(pattern::EditorPartsFactory parts, QWidget* parent)
    : PatternEditor(klx684Profile(), std::move(parts), parent) {
    setObjectName(QStringLiteral("frmVRK684"));
    setWindowIcon(windowIcon684());
    Form_Load();
    QWidget* client = centralWidget();
    client->setMinimumSize(client->minimumSize() +
                           QSize(shell::twipsToPixelsX(kExtraWidthTwips), shell::twipsToPixelsY(kExtraHeightTwips)));
    adjustSize();
}

pattern::EditorPartsFactory frmVRK684::editorParts() {
    pattern::EditorPartsFactory parts = pattern::sidePanelAndCellEditor();
    parts.sidePanel = [](pattern::PatternEditor& editor) -> std::unique_ptr<pattern::SidePanelPart> {
        return std::make_unique<Klx684SidePanel>(editor);
    };
    return parts;
}

pattern::TransferStyle frmVRK684::transferStyle() const {
    pattern::TransferStyle style = PatternEditor::transferStyle();
    // The first uploaded line that is not a guard line chooses VHF or VLO; the
    // band in force comes back when no line chose one.
    style.uploadChoosesBand = true;
    return style;
}

void openKlx684Editor() { pattern::showEditorWindow<frmVRK684>(); }

} // namespace klx684
