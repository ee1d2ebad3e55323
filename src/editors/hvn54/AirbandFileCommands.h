#pragma once
// The file commands of the airband editor: Open and Save of "*.54" channel
// files through the file dialogs, the caption naming the file, and the three
// recent files of the File menu.

#include "editors/hvn54/AirbandBusy.h"
#include "editors/hvn54/AirbandChannelList.h"
#include "editors/hvn54/AirbandSettingsStore.h"
#include "editors/hvn54/AirbandWidgets.h"
#include "platform/CommonDialog.h"

#include <QString>

class QWidget;

namespace hvn54 {

class AirbandFileCommands {
public:
    AirbandFileCommands(QWidget& window, const AirbandWidgets& widgets, AirbandSettingsStore& settings,
                        AirbandChannelList& channels, const AirbandBusy& busy);

    // Start-up: the stored recent files as the File menu's items.
    void showStoredRecentFiles();

    // Open asks for the name; Save always asks.
    void open() { openChannelFile(QString()); }
    void openRecentFile(int entry);
    void save();

private:
    // An empty `path` asks for the name first.
    void openChannelFile(const QString& path);
    void addRecentFile(const QString& path);
    void showRecentFiles();
    void presetDialog(const QString& title);
    void setFileCaption(const QString& path);

    QWidget& window_;
    const AirbandWidgets& widgets_;
    AirbandSettingsStore& settings_;
    AirbandChannelList& channels_;
    const AirbandBusy& busy_;
    platform::CommonDialog fileDialog_;
};

} // namespace hvn54
