#pragma once
// Small helpers shared by the shell and launcher tests: editors that record
// their openings, clicks on list entries, and clean-up of the windows a test
// left behind.

#include "catalogue/ModelCatalogue.h"
#include "shell/EditorRegistry.h"
#include "support/FakeServices.h"
#include "support/WidgetChecks.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

namespace testsupport {

// Registers a stand-in editor for every model of the catalogue; each opening
// is recorded and shows a small window deleted on close.
class RecordingEditors {
public:
    RecordingEditors() {
        for (const catalogue::ModelInfo& model : catalogue::kModels) {
            const QString value = QLatin1String(model.settingValue);
            shell::registerEditor(value, [this, value] {
                opened << value;
                auto* window = new QWidget;
                window->setAttribute(Qt::WA_DeleteOnClose);
                window->setObjectName(QStringLiteral("editor") + value);
                window->show();
            });
        }
    }
    ~RecordingEditors() { shell::clearEditors(); }
    QStringList opened;
};

// Closes every window still open and runs the deferred deletions.
inline void closeAllWindows() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A left click on the list entry with the given text, scrolled into view first
// as a person would.
inline bool clickEntry(QTreeWidget* list, const QString& text) {
    const QList<QTreeWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    if (found.size() != 1) return false;
    list->scrollToItem(found.first());
    const QRect rect = list->visualItemRect(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    return true;
}

// Ends the event loop that a test runs with the code 99 should the step under
// test not end it, so that a fault fails the test instead of hanging it.
class LoopGuard {
public:
    LoopGuard() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        timer_.start(10000);
    }

private:
    QTimer timer_;
};

// The visible top-level window of the given kind, or nullptr.
template <class Window>
Window* shownWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<Window*>(w); window && window->isVisible()) return window;
    return nullptr;
}

// Fake services, the model setting in the fake store, and no window left behind.
class ShellTest : public ::testing::Test {
protected:
    void TearDown() override { closeAllWindows(); }
    void store(const QString& value) { fakes.settings.values.insert(kSettingKey, value); }
    // The stored value, "<none>" when nothing is stored.
    QString stored() const { return fakes.settings.values.value(kSettingKey, QStringLiteral("<none>")); }

    static inline const QString kSettingKey = QStringLiteral("vrk_mqb_global2/radiotype/radio");
    ScopedFakeServices fakes;
};

inline QStringList entryTexts(QTreeWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(0);
    return texts;
}

} // namespace testsupport
