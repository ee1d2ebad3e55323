#pragma once
// The Print command of the airband editor: it asks for the radio's serial
// number in a small prompt (the command reads "Cancel &Printing" meanwhile),
// keeps the number in the settings, and prints the rows with it.

#include "editors/hvn54/AirbandChannelList.h"
#include "editors/hvn54/AirbandSettingsStore.h"
#include "editors/hvn54/AirbandWidgets.h"
#include "platform/CommonDialog.h"

#include <QObject>
#include <QString>

namespace hvn54 {

class AirbandPrintCommand : public QObject {
public:
    AirbandPrintCommand(const AirbandWidgets& widgets, AirbandSettingsStore& settings,
                        const AirbandChannelList& channels);

    // Start-up: the stored serial number.
    void takeStoredSerialNumber();

    // The Print command: opens the prompt, or closes it while it is open.
    void toggle();
    // True while the command reads "&Print".
    bool idle() const { return idle_; }
    QString serialText() const { return serialText_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void beginPrintMode();
    void endPrintMode();
    void showPrompt();
    void showPromptFromItsFirstLine();
    void acceptPrompt(); // the prompt's three double clicks
    void entryChanged();
    void storeSerialNumber();
    void printChannelList();

    const AirbandWidgets& widgets_;
    AirbandSettingsStore& settings_;
    const AirbandChannelList& channels_;
    platform::CommonDialog printerDialog_;
    QString serialText_;
    bool idle_ = true;
    QString promptFilledWith_; // text the editor put into the prompt, until the user changes it
    bool promptFilled_ = false;
};

} // namespace hvn54
