#pragma once
// The commands of a pattern editor window: channel files, text export,
// printout, the transfers with the radio, help, About, Select Radio and
// closing, and the toolbar buttons that run them.

#include "platform/CommonDialog.h"

#include <QString>

namespace pattern {

class PatternEditor;
struct ChannelSheet;
struct EditorProfile;

class EditorCommands {
public:
    explicit EditorCommands(PatternEditor& window);

    // The one file and print dialog of the window.
    platform::CommonDialog& fileDialog() { return fileDialog_; }

    // True when a command that reads the boxes may run now: no transfer is
    // running and the check of the box holding an unchecked edit, if any,
    // did not cancel.
    bool mayRunCommand();

    void saveChannelFile();
    void openChannelFile();
    void printToTextFile();
    void printChannelList();
    void downloadToRadio();
    void uploadFromRadio();
    void openHelpFile();
    void openManual();
    void openWebSite();
    void showAbout();
    // A Select Radio item: `value` is the radioTypeSetting value it stands for.
    void selectRadio(const QString& value);
    // True when the editor is to stay open.
    bool confirmUnsaved();
    void exitEditor();
    void toolbarButtonClick(const QString& key);

private:
    void prepareFileDialog(const QString& filter, const QString& title);
    // The save or open dialog's filter while the band shown is shown.
    QString shownBandFilter(const QString& editorFilter) const;

    PatternEditor& window_;
    const EditorProfile& profile_;
    ChannelSheet& sheet_;
    platform::CommonDialog fileDialog_;
};

} // namespace pattern
