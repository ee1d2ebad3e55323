/*
 * Builds the airband editor window and runs its start-up. The constructor builds the widgets, then
 * the role parts; each part gets references to the shared settings store, busy state, status line
 * and serial port. Menu and toolbar commands that read or replace the rows go through mayUseRows
 * first, so an open row edit is checked and written into its row before files, printing or
 * transfers see the rows. Exit, help, about and the radio choice skip that step. Closing the
 * window asks the window commands first.
 */
#include "editors/hvn54/AirbandEditor.h"

#include "editors/hvn54/AirbandSettings.h"
#include "platform/AppInfo.h"
#include "platform/comport/ComPortMenuView.h"
#include "platform/comport/ComPorts.h"
#include "platform/serial/QtSerialControl.h"
#include "platform/textbox/UncheckedEdit.h"

#include <QAction>
#include <QCloseEvent>
#include <QPointer>
#include <QToolBar>

namespace hvn54 {
namespace {

constexpr const char* kDesignCaption = "Chanmira[v1.31]";

} // namespace

// Members are built in their declaration order, and that order matches this list. port_ and
// widgets_ come before the parts that use them, so reordering the members would hand the parts
// references that are not built yet.
AirbandEditor::AirbandEditor(std::unique_ptr<platform::SerialControl> port, QWidget* parent)
    : QMainWindow(parent), port_(std::move(port)), widgets_(buildAirbandWidgets(*this)),
      statusLine_(*this, widgets_, busy_), channels_(widgets_, settings_, busy_, statusLine_),
      files_(*this, widgets_, settings_, channels_, busy_), printing_(widgets_, settings_, channels_),
      transfers_(*this, widgets_, channels_, statusLine_, busy_, *port_, comPorts_),
      windowCommands_(*this, busy_, statusLine_, *port_) {
    // Tests find the window by this name among the top-level widgets.
    setObjectName(QStringLiteral("VRK54A"));
    // Both callbacks are set before startUp, so they are in place when the stored port position is
    // clicked there.
    comPorts_.storePosition = [this](int position) { settings_.storePortPosition(position); };
    comPorts_.changed = [this] { showComPortItems(); };
    wireCommands();
    startUp();
}

AirbandEditor::~AirbandEditor() = default;

// A refused check returns before endRowEdit, so the edit stays open with its text.
bool AirbandEditor::mayUseRows() {
    if (!platform::checkUncheckedEdit(this)) return false;
    channels_.endRowEdit();
    return true;
}

void AirbandEditor::wireCommands() {
    const AirbandWidgets& w = widgets_;
    // Commands that read or replace the rows.
    auto rowCommand = [this](auto command) {
        return [this, command] {
            if (mayUseRows()) command();
        };
    };
    connect(w.openItem, &QAction::triggered, this, rowCommand([this] { files_.open(); }));
    connect(w.saveItem, &QAction::triggered, this, rowCommand([this] { files_.save(); }));
    connect(w.printItem, &QAction::triggered, this, rowCommand([this] { printing_.toggle(); }));
    // Menu items 0 to 2 open recent entries 1 to 3.
    for (int i = 0; i < 3; ++i)
        connect(w.recentFileItems[i], &QAction::triggered, this,
                rowCommand([this, i] { files_.openRecentFile(i + 1); }));
    for (QAction* item : w.selectRadioItems) {
        const QString value = item->data().toString();
        connect(item, &QAction::triggered, this, [this, value] {
            if (!value.isEmpty()) windowCommands_.selectRadio(value); // this editor's own item does nothing
        });
    }
    // Exit, help and about are not wrapped, so they still run while a row edit is refused.
    connect(w.exitItem, &QAction::triggered, this, [this] { windowCommands_.exit(); });
    connect(w.downloadItem, &QAction::triggered, this, rowCommand([this] { transfers_.startDownload(); }));
    connect(w.uploadItem, &QAction::triggered, this, rowCommand([this] { transfers_.startUpload(); }));
    connect(w.helpItem, &QAction::triggered, this, [this] { windowCommands_.showHelp(); });
    connect(w.aboutItem, &QAction::triggered, this, [this] { windowCommands_.showAbout(); });
    // Toolbar buttons are told apart by the key string in their data.
    connect(w.toolbar, &QToolBar::actionTriggered, this,
            [this](QAction* button) { runToolbarButton(button->data().toString()); });
}

// The start-up sequence; the numbers are its steps.
void AirbandEditor::startUp() {
    // 1-3
    setWindowTitle(platform::captionWithVersion(QString::fromLatin1(kDesignCaption)));
    // 4-5: a missing, empty or unreadable file is a first run.
    settings_.load(settingsPath());
    // 6
    printing_.takeStoredSerialNumber();
    // 7-8
    comPorts_.listPorts(*port_);
    comPorts_.click(settings_.values().portMenuIndex);
    // 9
    channels_.takeStoredCount();
    // 10
    files_.showStoredRecentFiles();
    // 11
    channels_.fillDefaultRows();
    // 12
    widgets_.addToolbarButtons();
    // 13: choosing the count in the box stores it.
    channels_.fillCountBox();
    // 14: the port is opened by each transfer.
    port_->setSettings(QStringLiteral("9600,N,8,1"));
}

// Upload and download hide the status line before the transfer starts. Every accepted key hides it
// again afterwards, and an unknown key does only that.
void AirbandEditor::runToolbarButton(const QString& key) {
    // Every button reads or replaces the rows; a refused edit keeps its warning showing.
    if (!mayUseRows()) return;
    if (key == QLatin1String("open")) {
        files_.open();
    } else if (key == QLatin1String("save")) {
        files_.save();
    } else if (key == QLatin1String("upload")) {
        statusLine_.setVisible(false);
        transfers_.startUpload();
    } else if (key == QLatin1String("download")) {
        statusLine_.setVisible(false);
        transfers_.startDownload();
    } else if (key == QLatin1String("print") || key == QLatin1String("cancelprint")) {
        printing_.toggle();
    }
    statusLine_.setVisible(false);
}

// findChild searches all descendants by object name and returns null when there is no match.
QAction* AirbandEditor::menuItem(const QString& name) const { return findChild<QAction*>(name); }

void AirbandEditor::showComPortItems() {
    platform::showComPortMenu(comPorts_, widgets_.comPortMenu, widgets_.comPortPlaceholder, comPortItems_,
                              [this](int i) {
                                  comPorts_.click(i);
                                  showComPortItems();
                              });
}

bool AirbandEditor::openComPort(int port) { return platform::openComPort(*port_, port); }

void AirbandEditor::closeComPort(int port) { platform::closeComPort(*port_, port); }

void AirbandEditor::closeEvent(QCloseEvent* event) {
    // An ignored event keeps the window open; closing runs only once the close is accepted.
    if (!windowCommands_.mayClose()) {
        event->ignore();
        return;
    }
    windowCommands_.closing();
    event->accept();
}

void showEditor() {
    // With WA_DeleteOnClose the QPointer turns null when the window is deleted, so the next call
    // builds a new window.
    static QPointer<AirbandEditor> window;
    if (!window) {
        window = new AirbandEditor(std::make_unique<platform::QtSerialControl>());
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
}

} // namespace hvn54
