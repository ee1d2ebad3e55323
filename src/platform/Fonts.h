#pragma once
// The fonts the windows are drawn in.  The windows name the families their
// layouts were measured with ("Arial", "Courier New", "MS Sans Serif", ...).
// Where a named family is not installed, its free stand-in of the same widths
// is used; the product installs those stand-ins, so a fixed layout keeps its
// texts whole on any machine instead of taking whatever family the machine
// would pick for the name.

#include <QList>
#include <QString>

namespace platform {

struct FontStandIn {
    QString named;   // the family a window names
    QString standIn; // the installed family used where the named one is missing
};

// Every family the windows name, with its stand-in.
const QList<FontStandIn>& fontStandIns();

// Puts the stand-ins in place and makes the window font the application's
// default.  Called once at the start of each program, before any window is
// built.
void useProductFonts();

} // namespace platform
