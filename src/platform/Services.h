#pragma once
// The platform services the windows and engines use in place of the operating
// system's own: message boxes, file and print dialogs, the printer, the per-user
// settings store, the shell's "open", the clock with Sleep and the event pump,
// and the system beep.  Only Qt Core is needed here, so that libraries without
// widgets can use the services; each program's main() installs the Qt
// implementations (platform/QtServices.h) and tests swap in the fakes of
// tests/support through services().

#include "platform/files/FileError.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace platform {

// ---- message boxes: titled "Chanmira", no icon -------------------------------
// Texts show as plain text: a file name or a radio's text in them is never
// read as markup.
enum class Answer { Ok, Yes, No, Cancel };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void showOk(const QString& text) = 0;
    // Yes, No and Cancel buttons, Yes the default.
    virtual Answer askYesNoCancel(const QString& text) = 0;
};

// ---- file and print dialogs (the backend of CommonDialog) --------------------
struct FileDialogRequest {
    QString title;
    QString filter;   // "text|pattern|text|pattern"
    QString fileName; // preset name, possibly with its folder
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen name, or nothing when the user cancelled.
    virtual std::optional<QString> saveFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> openFileName(const FileDialogRequest& request) = 0;
    // Asks whether the existing file `fileName`, chosen in the save dialog titled
    // `title`, may be replaced.  True for yes.
    virtual bool confirmReplace(const QString& title, const QString& fileName) = 0;
    // True when the user confirmed the print dialog.
    virtual bool choosePrinter() = 0;
};

// ---- printer ----------------------------------------------------------------
class Printer {
public:
    virtual ~Printer() = default;
    virtual void setFontName(const QString& name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void printLine(const QString& line) = 0;
    virtual void newPage() = 0;
    virtual void endDoc() = 0;
};

// ---- per-user settings store --------------------------------------------------
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString value(const QString& application, const QString& section, const QString& key,
                          const QString& defaultValue = QString()) = 0;
    // False, with the cause, when the value could not be stored: another
    // program holds the store (FileError::InUse), the store has grown past
    // its bound (FileError::TooLarge), or the system's answer.
    virtual WriteResult setValue(const QString& application, const QString& section, const QString& key,
                                 const QString& value) = 0;
    // Where the values of `application` are kept, as a message names it.
    virtual QString location(const QString& application) = 0;
};

// ---- shell "open" -------------------------------------------------------------
// Results follow the old rule: 32 and above is success, below 32 a failure.
class Shell {
public:
    virtual ~Shell() = default;
    // A program (started by its full path, without a shell line), a document or a
    // web address.
    virtual int open(const QString& target) = 0;
};

// ---- clock, Sleep and the event pump ----------------------------------------
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() = 0;
    // The clock in whole seconds; time limits compare differences of this.
    virtual qint64 nowSeconds() = 0;
    virtual void sleepMs(int milliseconds) = 0;
    // Runs pending window events (DoEvents).
    virtual void pumpEvents() = 0;
};

// ---- the system beep ----------------------------------------------------------
class Sound {
public:
    virtual ~Sound() = default;
    virtual void beep() = 0;
};

struct Services {
    MessageBoxes* messages = nullptr;
    FileDialogs* fileDialogs = nullptr;
    Printer* printer = nullptr;
    SettingsStore* settings = nullptr;
    Shell* shell = nullptr;
    Clock* clock = nullptr;
    Sound* sound = nullptr;
};

// The services in force; every entry is empty until main() installs them.
Services& services();

} // namespace platform
