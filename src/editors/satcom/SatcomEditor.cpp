/*
 * Runs the satcom editor as a fixed-size modal dialog that owns its serial port control and the
 * parts built on its widgets: the rows, the warning label, the file commands and the transfer
 * host. The constructor wires these parts together and installs the window as the event filter of
 * every child. The actual start-up waits for the first show, so the port number and anchor set in
 * between take effect. While a transfer runs, the filter swallows user input, toolbar buttons do
 * nothing and closing is refused.
 */
#include "editors/satcom/SatcomEditor.h"

#include "editors/satcom/SatcomRecord.h"
#include "platform/serial/QtSerialControl.h"
#include "platform/textbox/FilteredPlainTextEdit.h"
#include "shell/ScreenMetrics.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QToolBar>
#include <QTreeWidget>

namespace satcom {

namespace {

// These offsets are in twips and are converted at start-up. At 15 twips per pixel, 40 gives
// qRound(2.67) = 3 pixels to the right and 400 gives qRound(26.67) = 27 pixels down.
constexpr int kPlaceRight = 40;
constexpr int kPlaceBelow = 400;

const QString kCaption = QStringLiteral("Chanmira / WORV-3844");

// Focus and paint events are not in this list, so the filter still tracks list focus while a
// transfer runs.
bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Drop: return true;
    default: return false;
    }
}

} // namespace

void showSatcomEditor(int port, const QPoint& worvTopLeft) {
    // The window lives on this stack frame. exec blocks until it closes, and its data goes with
    // it.
    SatcomEditor window(std::make_unique<platform::QtSerialControl>());
    window.transfers().setPortNumber(port);
    window.placeBeside(worvTopLeft);
    window.exec();
}

// rows_ gets a lambda that reads transfers_, which is constructed after rows_, so the rows must
// not call it before construction ends.
SatcomEditor::SatcomEditor(std::unique_ptr<platform::SerialControl> port)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      port_(std::move(port)), widgets_(buildSatcomWidgets(*this)),
      rows_(widgets_, [this] { return transfers_.running(); }), warning_(*widgets_.warning), files_(rows_),
      transfers_(*port_, rows_, warning_) {
    // Tests find the window by this name among the top-level widgets.
    setObjectName(QStringLiteral("frmSatcom"));
    rows_.onEditRefused = [this](const QString& why) { warning_.show(why); };
    setWindowTitle(kCaption);
    setFixedSize(shell::twipsToPixelsX(kClientWidth), shell::twipsToPixelsY(kClientHeight));
    // While a transfer runs, the controls take no input.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

SatcomEditor::~SatcomEditor() = default;

void SatcomEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Start-up runs on the first show only; a later show does not clear the lists again.
    if (!started_) {
        started_ = true;
        startUp();
    }
}

void SatcomEditor::startUp() {
    if (anchor_) {
        move(*anchor_ +
             QPoint(qRound(kPlaceRight / shell::twipsPerPixelX()), qRound(kPlaceBelow / shell::twipsPerPixelY())));
    }
    warning_.clear();
    widgets_.messageLength->clear();
    rows_.hideForwardingOptions();
    widgets_.addToolbarButtons();
    for (QAction* button : widgets_.toolbarButtons) {
        const QString key = button->data().toString();
        connect(button, &QAction::triggered, this, [this, key] { runToolbarButton(key); });
    }
    // The toolbar buttons' widgets exist only after addToolbarButtons, which runs later than the
    // constructor's filter loop, so they get the filter here.
    for (QWidget* child : widgets_.toolbar->findChildren<QWidget*>()) child->installEventFilter(this);
    rows_.clearAll();
    closeSatcomPort(*port_, transfers_.portNumber());
    // The rows are told directly, not only through the FocusIn that the filter passes on.
    widgets_.list(ListKind::Messages)->setFocus();
    rows_.listFocused(ListKind::Messages);
}

void SatcomEditor::runToolbarButton(const QString& key) {
    if (transfers_.running()) return;
    if (key == u"save")
        files_.save();
    else if (key == u"open")
        files_.open();
    else if (key == u"up")
        transfers_.upload();
    else if (key == u"down")
        transfers_.download();
    else if (key == u"new")
        rows_.clearAll();
}

void SatcomEditor::closeEvent(QCloseEvent* event) {
    if (transfers_.running()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Only the close box closes the window; Escape is no way out of it.
void SatcomEditor::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

bool SatcomEditor::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes the event, so no control reacts to a click, key, wheel or drop while
    // a transfer runs.
    if (transfers_.running() && isUserInput(event->type())) return true;
    if (event->type() == QEvent::FocusIn) {
        for (const ListKind kind : kFrameOrder)
            if (watched == widgets_.list(kind)) rows_.listFocused(kind);
    }
    // The double-click is consumed after clearing, so the editor does not also handle it, for
    // example by selecting a word.
    if (watched == widgets_.messageEditor->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        rows_.clearMessage();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace satcom
