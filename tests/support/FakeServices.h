#pragma once
// Fakes of the platform services for tests.  A ScopedFakeServices installs them
// for its lifetime and puts back whatever was in force before.

#include "platform/Services.h"

#include <QMap>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace testsupport {

class FakeMessageBoxes : public platform::MessageBoxes {
public:
    void showOk(const QString& text) override {
        shown << text;
        if (onShow) onShow(text);
    }
    platform::Answer askYesNoCancel(const QString& text) override {
        asked << text;
        if (answers.empty()) return platform::Answer::Cancel;
        const platform::Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    QStringList shown;                    // texts of OK boxes, in order
    QStringList asked;                    // texts of Yes/No/Cancel boxes, in order
    std::deque<platform::Answer> answers; // scripted answers; Cancel once they run out
    std::function<void(const QString&)> onShow;
};

class FakeFileDialogs : public platform::FileDialogs {
public:
    // Each scripted entry is the chosen name, or std::nullopt for Cancel.
    std::deque<std::optional<QString>> saveAnswers, openAnswers;
    std::deque<bool> printerAnswers;
    // Answers to "replace the existing file?", in order; yes once they run out.
    std::deque<bool> replaceAnswers;
    QList<platform::FileDialogRequest> saveRequests, openRequests;
    QStringList replaceAsked; // the files the user was asked about, in order
    int printerRequests = 0;

    std::optional<QString> saveFileName(const platform::FileDialogRequest& r) override {
        saveRequests << r;
        return next(saveAnswers);
    }
    std::optional<QString> openFileName(const platform::FileDialogRequest& r) override {
        openRequests << r;
        return next(openAnswers);
    }
    bool confirmReplace(const QString&, const QString& fileName) override {
        replaceAsked << fileName;
        if (replaceAnswers.empty()) return true;
        const bool a = replaceAnswers.front();
        replaceAnswers.pop_front();
        return a;
    }
    bool choosePrinter() override {
        ++printerRequests;
        if (printerAnswers.empty()) return false;
        const bool a = printerAnswers.front();
        printerAnswers.pop_front();
        return a;
    }

private:
    static std::optional<QString> next(std::deque<std::optional<QString>>& q) {
        if (q.empty() || !q.front()) {
            if (!q.empty()) q.pop_front();
            return std::nullopt;
        }
        const QString chosen = *q.front();
        q.pop_front();
        return chosen;
    }
};

// Records what was printed: each entry is a line, or "<newpage>" / "<enddoc>".
class FakePrinter : public platform::Printer {
public:
    static inline const QString kNewPage = QStringLiteral("<newpage>");
    static inline const QString kEndDoc = QStringLiteral("<enddoc>");
    void setFontName(const QString& name) override { fontName = name; }
    void setFontSize(double points) override { fontSize = points; }
    void printLine(const QString& line) override { output << line; }
    void newPage() override { output << kNewPage; }
    void endDoc() override { output << kEndDoc; }
    QString fontName;
    double fontSize = 0;
    QStringList output;
};

class FakeSettingsStore : public platform::SettingsStore {
public:
    QString value(const QString& app, const QString& section, const QString& key,
                  const QString& defaultValue) override {
        return values.value(app + '/' + section + '/' + key, defaultValue);
    }
    platform::WriteResult setValue(const QString& app, const QString& section, const QString& key,
                                   const QString& value) override {
        if (writeFailure) return {writeFailure};
        values.insert(app + '/' + section + '/' + key, value);
        return {};
    }
    QString location(const QString& app) override { return kLocationOf + app; }
    static inline const QString kLocationOf = QStringLiteral("the fake store of ");
    QMap<QString, QString> values; // "application/section/key" -> value
    std::error_code writeFailure;  // the cause every write fails with; none: writes are stored
};

class FakeShell : public platform::Shell {
public:
    int open(const QString& target) override {
        opened << target;
        return result;
    }
    QStringList opened;
    int result = 42;
};

// Virtual time: sleepMs advances it, pumpEvents runs the hook (and, unless
// disabled, Qt's own pending events), and tick() advances it by hand.
class FakeClock : public platform::Clock {
public:
    QDateTime now() override { return start.addMSecs(elapsedMs); }
    qint64 nowSeconds() override { return start.toSecsSinceEpoch() + elapsedMs / 1000; }
    void sleepMs(int ms) override {
        sleeps << ms;
        if (ms > 0) elapsedMs += ms;
    }
    void pumpEvents() override;
    void tick(qint64 ms) { elapsedMs += ms; }

    QDateTime start = QDateTime(QDate(2026, 1, 2), QTime(10, 0, 0));
    qint64 elapsedMs = 0;
    QList<int> sleeps;
    int pumps = 0;
    qint64 msPerPump = 0; // virtual time each pump lets pass
    bool processQtEvents = true;
    std::function<void()> onPump;
};

class FakeSound : public platform::Sound {
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

struct FakeServices {
    FakeMessageBoxes messages;
    FakeFileDialogs fileDialogs;
    FakePrinter printer;
    FakeSettingsStore settings;
    FakeShell shell;
    FakeClock clock;
    FakeSound sound;
};

class ScopedFakeServices : public FakeServices {
public:
    ScopedFakeServices();
    ~ScopedFakeServices();
    ScopedFakeServices(const ScopedFakeServices&) = delete;
    ScopedFakeServices& operator=(const ScopedFakeServices&) = delete;

private:
    platform::Services saved_;
};

} // namespace testsupport
