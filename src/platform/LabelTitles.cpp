/*
 * Draws a label's titles at places the caller gives: placeLabelTitles attaches a TitlePainter as
 * the label's child, which takes over the label's paint events, and labelTitlePlaces finds that
 * child to report the places. The places function is asked again on every paint, so places that
 * move are followed.
 */
#include "platform/LabelTitles.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>

namespace platform {
namespace {

class TitlePainter : public QObject {
public:
    TitlePainter(QLabel* label, std::function<QList<TitlePlace>()> places)
        : QObject(label), places_(std::move(places)) {
        label->installEventFilter(this);
    }

    QList<TitlePlace> places() const { return places_(); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        paint(static_cast<QLabel*>(watched));
        // Returning true stops QLabel from drawing its own text, so the raw text with its spacing
        // never shows.
        return true;
    }

private:
    // The frame as QFrame draws it.
    static void drawFrame(QLabel* label, QPainter& p) {
        QStyleOptionFrame option;
        option.initFrom(label);
        option.rect = label->frameRect();
        option.frameShape = QFrame::Shape(label->frameShape());
        option.lineWidth = label->lineWidth();
        option.midLineWidth = label->midLineWidth();
        if (label->frameShadow() == QFrame::Sunken)
            option.state |= QStyle::State_Sunken;
        else if (label->frameShadow() == QFrame::Raised)
            option.state |= QStyle::State_Raised;
        label->style()->drawControl(QStyle::CE_ShapedFrame, &option, &p, label);
    }

    void paint(QLabel* label) const {
        QPainter p(label);
        drawFrame(label, p);
        const QStringList titles = labelTitles(label->text());
        const QList<TitlePlace> places = places_();
        const QRect contents = label->contentsRect();
        p.setFont(label->font());
        p.setPen(label->palette().color(label->foregroundRole()));
        // Only the label's vertical alignment is kept; the horizontal alignment comes from each
        // place.
        const int vertical = int(label->alignment() & Qt::AlignVertical_Mask);
        for (qsizetype i = 0; i < titles.size() && i < places.size(); ++i) {
            const TitlePlace& place = places[i];
            // Each area spans the full height of the contents; only its horizontal extent comes
            // from the place.
            const QRect area(place.area.left(), contents.top(), place.area.width(), contents.height());
            p.save();
            p.setClipRect(area.intersected(contents));
            // TextDontClip is used because the clip rectangle set above already cuts the title at
            // the area within the contents.
            p.drawText(area.adjusted(place.margin, 0, -place.margin, 0),
                       int(place.alignment & Qt::AlignHorizontal_Mask) | vertical | Qt::TextDontClip, titles[i]);
            p.restore();
        }
    }

    std::function<QList<TitlePlace>()> places_;
};

} // namespace

QStringList labelTitles(const QString& text) {
    // Example: "  Ch   Rx  Freq  " trims to "Ch   Rx  Freq" and splits at runs of three or more
    // spaces into "Ch" and "Rx  Freq".
    return text.trimmed().split(QRegularExpression(QStringLiteral(" {3,}")), Qt::SkipEmptyParts);
}

void placeLabelTitles(QLabel* label, std::function<QList<TitlePlace>()> places) {
    new TitlePainter(label, std::move(places));
    label->update();
}

QList<TitlePlace> labelTitlePlaces(const QLabel* label) {
    for (QObject* child : label->children())
        if (const auto* painter = dynamic_cast<const TitlePainter*>(child)) return painter->places();
    return {};
}

} // namespace platform
