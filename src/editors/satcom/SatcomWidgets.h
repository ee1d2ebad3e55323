#pragma once
// The satcom editor's controls as its design places them: a fixed layout in
// twips with the title, the orange warning label, the toolbar, the four lists
// in report view with the labels over them, the message editor with its
// counter and the three forwarding boxes.  The window builds them once; the
// editor's parts work them through these named pointers.

#include "editors/satcom/SatcomLists.h"
#include "platform/textbox/FilteredPlainTextEdit.h"

#include <QList>
#include <QString>

#include <array>

class QAction;
class QCheckBox;
class QDialog;
class QLabel;
class QToolBar;
class QTreeWidget;

namespace satcom {

// The window's client area, in twips.
inline constexpr int kClientWidth = 8640;
inline constexpr int kClientHeight = 6870;

struct SatcomWidgets {
    static constexpr int kMainColumn = 0;   // key "c2"
    static constexpr int kNumberColumn = 1; // key "c1", shown left of the main column
    static constexpr int kForwardBoxes = 3;

    QLabel* title = nullptr;        // object name "lblSPass"; drags the window
    QLabel* warning = nullptr;      // "lblWARNING": how a transfer ended
    QToolBar* toolbar = nullptr;    // "toolbar"
    QList<QAction*> toolbarButtons; // in their order, blanks included

    // In the order of ListKind: messages, addresses, phone numbers, descriptions.
    std::array<QTreeWidget*, 4> lists{};
    // Takes of what the user puts in only what a message takes.
    platform::FilteredPlainTextEdit* messageEditor = nullptr; // "txtMSG"
    QLabel* messageLength = nullptr;                          // "lblMSG"
    std::array<QCheckBox*, kForwardBoxes> forwardBoxes{};     // "chkADDR1" to "chkADDR3"
    std::array<QLabel*, kForwardBoxes> forwardLabels{};       // "lblADDR1" to "lblADDR3"

    QTreeWidget* list(ListKind kind) const;
    // Box 1 to 3; nullptr for any other number.
    QCheckBox* forwardBox(int box) const;
    QLabel* forwardLabel(int box) const;
    // The toolbar button of `key` ("open", "save", "up", "down", "new", "blank1" ...).
    QAction* toolbarButton(const QString& key) const;
    // The buttons of the toolbar, which the window adds when it first shows.
    void addToolbarButtons();
};

// Builds the controls on `window`.
SatcomWidgets buildSatcomWidgets(QDialog& window);

} // namespace satcom
