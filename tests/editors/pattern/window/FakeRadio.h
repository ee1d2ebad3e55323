#pragma once
// A radio behind an in-memory port (FakeSerialControl) for a pattern editor
// window: the window's only COM port.  It sends its upload text once the
// editor's upload command has arrived, and answers nothing else.  With the
// fake clock letting time pass at every poll (msPerPump), an upload ends 5 to
// 6 virtual seconds after its last line, in a moment of real time.

#include "editors/pattern/window/EditorParts.h"
#include "support/radio/FakeSerialControl.h"

#include <QByteArray>

#include <memory>
#include <utility>

namespace testsupport {

class FakeRadio {
public:
    FakeRadio(int port, QByteArray uploadCommand) : port_(port), uploadCommand_(std::move(uploadCommand)) {}

    // The parts every pattern editor window has, with this radio's port.
    pattern::EditorPartsFactory windowParts() {
        pattern::EditorPartsFactory parts = pattern::defaultEditorParts();
        parts.serialPort = [this] {
            auto control = std::make_unique<FakeSerialControl>();
            control->openablePorts = {port_};
            control->onOutput = [this](const QByteArray& data) { hear(data); };
            control_ = control.get();
            return control;
        };
        return parts;
    }

    // What the radio sends at the next upload command.
    void uploading(QByteArray text) {
        uploadText_ = std::move(text);
        heard_.clear();
    }
    // Everything the window sent since the last uploading().
    const QByteArray& heard() const { return heard_; }

private:
    void hear(const QByteArray& data) {
        heard_ += data;
        if (heard_.endsWith(uploadCommand_)) control_->incoming += uploadText_;
    }

    int port_;
    QByteArray uploadCommand_;
    QByteArray uploadText_;
    QByteArray heard_;
    FakeSerialControl* control_ = nullptr; // owned by the window
};

} // namespace testsupport
