#pragma once
// Building a pattern editor window from its profile's design data: the band
// frame with its options, the column-title label, one grid per band, the
// progress bar, the toolbar and the menus.  The builder makes the controls
// and wires them to the window's parts; it keeps no state of its own.

#include <QList>
#include <QString>

#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QRadioButton;
class QToolBar;
class QWidget;

namespace platform {
class CellGrid;
}

namespace pattern {

class PatternEditor;
struct EditorProfile;

// The header format of every channel grid.
extern const QString kGridHeaderFormat;
// The column titles shown in the bordered label above the grids.
extern const QString kColumnTitles;

// The controls of one window, as the builder made them (the window owns them
// as their parent).
struct EditorControls {
    QWidget* panelArea = nullptr;
    QFrame* bandFrame = nullptr;
    QLabel* titleLabel = nullptr;
    std::vector<platform::CellGrid*> grids; // by band; null until built (PatternEditor::grid)
    std::vector<QRadioButton*> bandOptions;
    QProgressBar* progressBar = nullptr;
    QToolBar* toolbar = nullptr;
    QMenu* comPortMenu = nullptr;
    QAction* comPortPlaceholder = nullptr;
};

// The window's controls from its profile's design, without menus and
// toolbar buttons; the grids are wired to the window's channel grid.
EditorControls buildEditorControls(PatternEditor& window);
// The menu bar, its items wired to the window's commands.
void buildEditorMenus(PatternEditor& window, EditorControls& controls);
// The toolbar's buttons from the profile's design.
void buildToolbarButtons(PatternEditor& window, QToolBar* toolbar);
// The grid of band `band` on `parent`, hidden and wired to the window's
// channel grid; the caller places it.
platform::CellGrid* makeBandGrid(PatternEditor& window, QWidget* parent, int band);
// Rows, columns, lists and column kinds of band `band`'s grid.
void setUpBandGrid(const EditorProfile& profile, platform::CellGrid* grid, int band);
// The same for every grid built.
void setUpGrids(PatternEditor& window, const EditorControls& controls);

} // namespace pattern
