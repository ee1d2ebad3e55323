#pragma once
// The model list panel that Chanmira's start-up picker and the launcher Tunsel
// share: a small borderless grey window with a navy frame, the title "SELECT HVN
// RADIO:", a close mark "X" and a one-column list of model names.  A click on a
// name hands the entry to the window's own choice; the "X" closes the window.

#include "catalogue/ModelCatalogue.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;
class QTreeWidget;

namespace shell {

// One entry of the model table: the text shown and the radioTypeSetting value
// that choosing it records.
struct ModelEntry {
    QString text;
    QString value;
};

// The catalogue's picker entries in list order.  The first kListedModels entries
// are the ones shown; after them come the two WORV models, served by the
// WORV-3844 editor, that the pickers know without listing them.
const QList<ModelEntry>& modelNames();
inline constexpr int kListedModels = catalogue::kListedPickerEntries;
// The entry whose text is exactly `text`, or nullptr.
const ModelEntry* findModel(const QString& text);

// Places and sizes of the panel's parts, in twips.
struct PickerLayout {
    QRect window; // left, top, width, height of the client area
    QRect frame;  // the navy frame
    QRect title;  // the title
    QRect close;  // the "X"
    QRect list;
};

// True when the list lies inside the navy frame, clear of the frame's lines
// drawn on its edge, and the frame inside the window's client area: a list
// made taller for more names needs its frame and window made taller with it.
constexpr bool listLiesInsideFrameAndWindow(const PickerLayout& layout) {
    const QRect& list = layout.list;
    const QRect& frame = layout.frame;
    const bool listInFrame = list.left() > frame.left() && list.top() > frame.top() && list.right() < frame.right() &&
                             list.bottom() < frame.bottom();
    const bool frameInWindow = frame.left() >= 0 && frame.top() >= 0 && frame.right() < layout.window.width() &&
                               frame.bottom() < layout.window.height();
    return listInFrame && frameInWindow;
}

class ModelPickerWindow : public QWidget {
public:
    explicit ModelPickerWindow(const PickerLayout& layout);

    // Sets up the list: one column headed "ER(s)" (key "c1"), a single border,
    // report view, and the listed models in table order.
    void fillModelList();

    // The list's click: the selected entry, looked up by its exact text, goes to
    // chooseEntry; with no entry selected nothing happens.
    void onModelListClicked();
    // The "X": closes the window.
    void onCloseClicked();

    QTreeWidget* listView() const { return list_; }
    QLabel* titleLabel() const { return titleLabel_; }
    QLabel* closeLabel() const { return closeLabel_; }

protected:
    virtual void chooseEntry(const ModelEntry& entry) = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    PickerLayout layout_;
    QLabel* titleLabel_ = nullptr;
    QLabel* closeLabel_ = nullptr;
    QTreeWidget* list_ = nullptr;
};

} // namespace shell
