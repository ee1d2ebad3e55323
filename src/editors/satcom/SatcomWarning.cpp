/*
 * Shows a transfer's result in the label and arms a clock timer whose first tick empties the label
 * and disarms the timer again.
 */
#include "editors/satcom/SatcomWarning.h"

#include <QLabel>

namespace satcom {

SatcomWarning::SatcomWarning(QLabel& label) : label_(label) {
    timer_.onTimer = [this] {
        label_.clear();
        timer_.setEnabled(false);
    };
}

void SatcomWarning::show(const QString& text) {
    label_.setText(text);
    timer_.setEnabled(false);
    timer_.setEnabled(true);
}

void SatcomWarning::clear() { label_.clear(); }

} // namespace satcom
