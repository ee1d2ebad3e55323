#pragma once
// The editing state of the airband editor: the six rows of the frequency list
// (the text and its "W" or "N" band), editing a row in place with the airband
// check, and the choice between one and six channels.  Rows and the count
// stay as they are while a transfer runs.

#include "editors/hvn54/AirbandBusy.h"
#include "editors/hvn54/AirbandSettingsStore.h"
#include "editors/hvn54/AirbandStatusLine.h"
#include "editors/hvn54/AirbandWidgets.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace platform {
class TextBox;
}

namespace hvn54 {

class RowEditDelegate;

class AirbandChannelList : public QObject {
public:
    AirbandChannelList(const AirbandWidgets& widgets, AirbandSettingsStore& settings, const AirbandBusy& busy,
                       AirbandStatusLine& statusLine);

    // ---- start-up ----------------------------------------------------------------
    // The count kept in the settings: the cover and the heading follow it.
    void takeStoredCount();
    // Six rows of "118.000", "W" under the "FRQ" and "Band" headers.
    void fillDefaultRows();
    // The two counts in the box, the stored one chosen (which stores it again).
    void fillCountBox();

    // ---- the count -------------------------------------------------------------
    bool singleChannel() const { return singleChannel_; }
    // 1 in 1-channel mode, else 6.
    int channelCount() const { return singleChannel_ ? 1 : AirbandWidgets::kRows; }

    // ---- rows 1 to 6 -------------------------------------------------------------
    QString rowText(int row) const;
    QString rowBand(int row) const;
    // The texts of all six rows, hidden ones too.
    QStringList rowTexts() const;
    // A frequency that passes the airband check is stored in its row form
    // (airbandRowForm), whichever way it came: typed, read from a file or
    // from the radio.
    void setRow(int row, const QString& frequency, bool wide);
    // Gives the list the focus and selects `row`; 0 deselects all.
    void selectRow(int row);
    int selectedRow() const;
    // Before a command reads or replaces the rows, once the edit's check has
    // passed: the open edit, if any, goes into its row and closes.
    void endRowEdit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class RowEditDelegate;

    void chooseCount(int index);
    void showHeading();
    void editSelectedRow();
    void beginRowEdit();
    // The row form of an accepted text; empty refuses it: the row keeps its
    // own and the edit opens again.
    QString finishRowEdit(int row, const QString& text);
    // The edit box's check: true (Cancel) for a text the airband check
    // refuses, with the warning up; the edit box keeps it.
    bool refuseRowText(const QString& text);

    const AirbandWidgets& widgets_;
    AirbandSettingsStore& settings_;
    const AirbandBusy& busy_;
    AirbandStatusLine& statusLine_;
    bool singleChannel_ = true;
    bool editReopening_ = false;
    RowEditDelegate* rowEditDelegate_ = nullptr;
    QPointer<platform::TextBox> rowEditor_;
};

} // namespace hvn54
