#include "SerialEntryBox.h"

#include "AirbandSettings.h"

namespace hvn54 {

SerialEntryBox::SerialEntryBox(QWidget* parent)
    : platform::FilteredPlainTextEdit([](const QString& text) { return serialNumberCharacters(text); }, parent) {}

} // namespace hvn54
