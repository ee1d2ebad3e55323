#pragma once
// A label whose text is a row of titles, each drawn at a place of its own
// (over a grid's column, over a list), so that the titles keep their places
// in any font.  In the text the titles stand apart by three or more spaces
// ("Rx  Freq" is one title).

#include <QList>
#include <QRect>
#include <QStringList>

#include <functional>

class QLabel;

namespace platform {

struct TitlePlace {
    QRect area;                              // in the label's coordinates; the title is cut at its edges
    int margin = 0;                          // kept free at the left and right end of the area
    Qt::Alignment alignment = Qt::AlignLeft; // within the area, its margins taken off
};

// The titles of a label's text, in order.
QStringList labelTitles(const QString& text);

// Draws the titles of `label` at the places `places` gives when the label is
// painted: the first title at the first place, and so on; a title without a
// place is not drawn.  Each title takes the label's vertical alignment within
// the label's contents.  The label keeps its text, frame and font.
void placeLabelTitles(QLabel* label, std::function<QList<TitlePlace>()> places);

// Where the titles of a label set up by placeLabelTitles stand now; nothing
// for any other label.
QList<TitlePlace> labelTitlePlaces(const QLabel* label);

} // namespace platform
