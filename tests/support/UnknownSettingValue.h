#pragma once
// A value of the model setting that no model of the catalogue has, for the
// tests of what such a value does: the number after the highest one a model
// has ("10" while the models hold "1" to "9").  It begins like a model's
// value, so it also shows that a value is matched whole; and a model added
// later never turns it into a known one.

#include "catalogue/ModelCatalogue.h"

#include <QByteArray>

#include <algorithm>

namespace testsupport {

inline const char* unknownSettingValue() {
    static const QByteArray value = [] {
        int highest = 0;
        for (const catalogue::ModelInfo& model : catalogue::kModels)
            highest = std::max(highest, QByteArray(model.settingValue).toInt());
        return QByteArray::number(highest + 1);
    }();
    return value.constData();
}

} // namespace testsupport
