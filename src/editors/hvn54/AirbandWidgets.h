#pragma once
// The airband editor's controls as its design places them: a fixed layout in
// twips below the toolbar, the menus in their order, and the toolbar whose
// placeholder carries the channel-count box.  The window builds them once;
// the editor's parts work them through these named pointers.

#include "editors/hvn54/ChannelFile54.h"
#include "editors/hvn54/SerialEntryBox.h"

#include <QList>
#include <QString>

#include <array>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class QToolBar;
class QTreeWidget;

namespace hvn54 {

// The status line's text while a typed frequency is out of the band.
inline constexpr const char* kWrongFrequency = "Wrong Frequency!";

struct AirbandWidgets {
    static constexpr int kRows = kChannelRows;

    // ---- the list and what shares its place -----------------------------------
    QTreeWidget* frequencyList = nullptr;    // object name "ListF"
    std::array<QLabel*, kRows> rowNumbers{}; // "1" to "6" beside the rows
    QFrame* rowsCover = nullptr;             // hides rows 2 to 6 in 1-channel mode
    QLabel* heading = nullptr;               // "FREQUENCY" or "FREQUENCIES"
    QLabel* statusLine = nullptr;            // shows in the heading's place
    QLabel* eepromSeconds = nullptr;         // seconds of the radio's memory write

    // ---- below the visible area ---------------------------------------------
    QPlainTextEdit* terminalLog = nullptr;  // the radio's text during a transfer
    QPlainTextEdit* printoutText = nullptr; // the last printout's text

    // ---- panels ------------------------------------------------------------------
    QFrame* aboutPanel = nullptr;
    QLabel* makerLink = nullptr; // the maker's web address
    QFrame* serialPrompt = nullptr;
    QLabel* serialPromptCaption = nullptr; // "Please Enter Serial No:"
    SerialEntryBox* serialEntry = nullptr; // takes the serial number's characters only
    QLabel* serialEcho = nullptr;          // the last character entered

    // ---- toolbar -----------------------------------------------------------------
    QToolBar* toolbar = nullptr;
    QComboBox* channelCountBox = nullptr;

    // ---- menus -------------------------------------------------------------------
    QAction* openItem = nullptr;
    QAction* saveItem = nullptr;
    QAction* printItem = nullptr;
    std::array<QAction*, 3> recentFileItems{};
    QAction* recentFilesSeparator = nullptr;
    // Each item's data is the model setting it records; empty for this editor's own.
    QList<QAction*> selectRadioItems;
    QAction* exitItem = nullptr;
    QAction* downloadItem = nullptr;
    QAction* uploadItem = nullptr;
    QMenu* comPortMenu = nullptr;
    QAction* comPortPlaceholder = nullptr;
    QAction* helpItem = nullptr;
    QAction* aboutItem = nullptr;

    // Toolbar button at `position` (1-based), its key, and the button of a key.
    QAction* toolbarButton(int position) const;
    QString toolbarKey(int position) const;
    QAction* toolbarButton(const QString& key) const;
    // The five buttons of the start-up, before the placeholder.
    void addToolbarButtons() const;
    // Button 3 anew with `key` ("print" or "cancelprint").
    void setPrintButton(const QString& key, const QString& toolTip) const;
};

// Builds the controls, the toolbar with its placeholder and the menus on
// `window`, in that order.
AirbandWidgets buildAirbandWidgets(QMainWindow& window);

} // namespace hvn54
