#pragma once
// The fonts the windows are drawn in.  The windows name the families their
// layouts were measured with ("Arial", "Courier New", "MS Sans Serif", ...).
// Where a named family is not installed, its free stand-in of the same widths
// is used; the product installs those stand-ins, so a fixed layout keeps its
// texts whole on any machine instead of taking whatever family the machine
// would pick for the name.

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

struct FontStandIn {
    QString named;   // the family a window names
    QString standIn; // the installed family used where the named one is missing
};

// Every family the windows name, with its stand-in.
const QList<FontStandIn>& fontStandIns();

// The families that draw the marks a box shows in place of a text's control
// characters (the control pictures U+2400 to U+241F and U+2421, and the
// circled numbers 1 to 5, U+2460 to U+2464), regular and bold, in the order
// they are tried: Fira Code for the pictures, DejaVu Sans for the circled
// numbers.  The product installs both.
const QStringList& controlMarkFamilies();

// `font` drawn from its named family, then from that family's stand-in, then
// from controlMarkFamilies(): every character the named family (or its
// stand-in) has keeps its widths, so a fixed layout stays as measured, and a
// mark it lacks comes from a family the product installs for it rather than
// from whatever family the machine would find first.
QFont withControlMarkFamilies(QFont font);

// Puts the stand-ins in place and makes the window font the application's
// default.  Called once at the start of each program, before any window is
// built.
void useProductFonts();

} // namespace platform
