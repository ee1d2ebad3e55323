#include "ProductStyle.h"

#include <QApplication>
#include <QColor>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleOption>
#include <QVariant>
#include <QWidget>

namespace platform {
namespace {

class SteadyIconStyle : public QProxyStyle {
public:
    // Without a base style the proxy takes the one the application would have
    // had (the platform's, or the one named on the command line).
    SteadyIconStyle() = default;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const override {
        // Qt's styles choose a standard icon by the layout direction alone (a
        // back arrow points the other way right to left).
        const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
        QIcon& kept = icons_[qMakePair(int(standardIcon), rightToLeft)];
        if (kept.isNull()) kept = QProxyStyle::standardIcon(standardIcon, option, widget);
        return kept;
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup && widget && widget->property(kListPopupProperty).toBool()) return 0;
        if (hint == SH_Table_GridLineColor && widget) {
            const QVariant color = widget->property(kGridLineColorProperty);
            if (color.canConvert<QColor>()) return int(color.value<QColor>().rgba());
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    mutable QHash<QPair<int, bool>, QIcon> icons_;
};

} // namespace

void useProductStyle() { QApplication::setStyle(new SteadyIconStyle); }

} // namespace platform
