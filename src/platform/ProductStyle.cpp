#include "platform/ProductStyle.h"

#include <QApplication>
#include <QColor>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>
#include <QVariant>
#include <QWidget>

namespace platform {
namespace {

// The pictures of Qt's common style that a standard icon of the toolbars is
// made of, each in 16, 32 and 128 pixels.
const char* commonPictureOf(QStyle::StandardPixmap which) {
    switch (which) {
    case QStyle::SP_DialogOpenButton: return "standardbutton-open";
    case QStyle::SP_DialogSaveButton: return "standardbutton-save";
    case QStyle::SP_DialogCancelButton: return "standardbutton-cancel";
    case QStyle::SP_FileDialogDetailedView: return "viewdetailed";
    case QStyle::SP_FileIcon: return "file";
    case QStyle::SP_ArrowUp: return "up";
    case QStyle::SP_ArrowDown: return "down";
    default: return nullptr;
    }
}

// Whether a standard icon of `base` is made of the common style's pictures
// alone: not where another style, an icon theme or a screen that draws with
// more pixels than it is high may give it others.
bool drawsCommonPictures(const QStyle* base) {
    return base->name() == QLatin1String("fusion") && QIcon::themeName().isEmpty() && qApp->devicePixelRatio() == 1.0;
}

// The PNG picture at `path` (a file or a resource), null where there is none.
// The reader is told it reads a PNG: Qt's own loading asks every image plugin
// first whether it knows the file, which loads each plugin (and the JPEG
// library) into the program before its first window shows.
QImage readPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// One of the common style's pictures, "<name>.png", as the style's icon holds
// it.
QImage commonPicture(const QString& name) {
    return readPng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1.png").arg(name));
}

// The icon of the one picture the style's icon draws at `pixels`: of the
// pictures at least that big the smallest, or else the biggest.  Null where the
// style's icon may come from elsewhere.
QIcon commonIconShownAt(const QStyle* base, QStyle::StandardPixmap which, int pixels) {
    const char* picture = commonPictureOf(which);
    if (!picture || !drawsCommonPictures(base)) return QIcon();
    const int size = pixels <= 16 ? 16 : pixels <= 32 ? 32 : 128;
    const QImage image = commonPicture(QStringLiteral("%1-%2").arg(QLatin1String(picture)).arg(size));
    if (image.size() != QSize(size, size)) return QIcon();
    return QIcon(QPixmap::fromImage(image));
}

// The button a toolbar shows when its buttons do not fit, with the pictures
// the common style makes its icon of, smallest first (null for any other
// icon, and where the style's icon may come from elsewhere).  Every toolbar
// makes it as it is built, also one that never shows it.
QIcon commonToolbarExtensionIcon(const QStyle* base, QStyle::StandardPixmap which, bool rightToLeft) {
    QString name;
    if (which == QStyle::SP_ToolBarHorizontalExtensionButton)
        name = rightToLeft ? QStringLiteral("toolbar-ext-h-rtl-%1") : QStringLiteral("toolbar-ext-h-%1");
    else if (which == QStyle::SP_ToolBarVerticalExtensionButton)
        name = QStringLiteral("toolbar-ext-v-%1");
    if (name.isEmpty() || !drawsCommonPictures(base)) return QIcon();
    // Named by their widths, the vertical pictures standing on end.
    static constexpr int kHorizontalWidths[] = {8, 16, 32};
    static constexpr int kVerticalWidths[] = {5, 10, 20};
    const bool horizontal = which == QStyle::SP_ToolBarHorizontalExtensionButton;
    QIcon icon;
    for (const int width : horizontal ? kHorizontalWidths : kVerticalWidths) {
        const QImage image = commonPicture(name.arg(width));
        if (image.isNull()) return QIcon();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

// The picture Qt's Fusion style draws a group box's frame with.  The style
// loads it as a file, which asks every image plugin whether it knows the file
// (and loads them all into the program) at the first frame drawn.
const QString& groupBoxPicturePath() {
    static const QString path = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
    return path;
}

// The key QPixmap::load keeps a file's pixmap under in Qt's pixmap cache: the
// file's path, time and size and the pixmap's kind (a plain pixmap, 0), each
// number's bytes in memory order as two hex digits, the low one first.
QString loadedPixmapKey(const QString& path) {
    const QFileInfo info(path);
    QString key = QStringLiteral("qt_pixmap") + info.absoluteFilePath();
    const auto appendHex = [&key](const auto value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (size_t i = 0; i < sizeof value; ++i) {
            key += QLatin1Char("0123456789abcdef"[bytes[i] & 0xf]);
            key += QLatin1Char("0123456789abcdef"[bytes[i] >> 4]);
        }
    };
    appendHex(uint(info.lastModified().toSecsSinceEpoch()));
    appendHex(quint64(info.size()));
    appendHex(uint(0));
    return key;
}

// Puts the group box picture, read as the PNG it is, where the style's load
// looks first.  Were the key not Qt's, the style would load its own: the same
// picture, only later.
void keepGroupBoxPicture(const QString& key) {
    QPixmap kept;
    if (QPixmapCache::find(key, &kept)) return;
    const QImage picture = readPng(groupBoxPicturePath());
    if (!picture.isNull()) QPixmapCache::insert(key, QPixmap::fromImage(picture));
}

bool isCellDropDown(QStyle::ComplexControl control, const QWidget* widget) {
    return control == QStyle::CC_ComboBox && widget && widget->property(kCellDropDownProperty).toBool();
}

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
        if (kept.isNull()) kept = commonToolbarExtensionIcon(baseStyle(), standardIcon, rightToLeft);
        if (kept.isNull()) kept = QProxyStyle::standardIcon(standardIcon, option, widget);
        return kept;
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameGroupBox && baseStyle()->name() == QLatin1String("fusion")) {
            if (groupBoxPictureKey_.isEmpty()) groupBoxPictureKey_ = loadedPixmapKey(groupBoxPicturePath());
            keepGroupBoxPicture(groupBoxPictureKey_);
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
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

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const QRect given = QProxyStyle::subControlRect(control, option, part, widget);
        if (!isCellDropDown(control, widget) || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
            return given;
        // Laid out left to right, then turned for the box's direction.
        const QRect box = option->rect;
        const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
        const int arrowWidth = qMin(arrow.width(), box.height() * 3 / 4);
        const int arrowLeft = box.right() + 1 - arrowWidth;
        // The text's field keeps a pixel clear of the box's border: with the
        // pixel the text keeps from its field, a letter stands where its cell
        // showed it.
        const QRect shown = part == SC_ComboBoxArrow
                                ? QRect(arrowLeft, arrow.top(), arrowWidth, arrow.height())
                                : QRect(box.left() + 2, given.top(), arrowLeft - box.left() - 2, given.height());
        return visualRect(option->direction, box, shown);
    }

    QIcon iconShownAt(StandardPixmap which, int pixels) const {
        QIcon& kept = shownIcons_[qMakePair(int(which), pixels)];
        if (kept.isNull()) kept = commonIconShownAt(baseStyle(), which, pixels);
        if (kept.isNull()) kept = standardIcon(which, nullptr, nullptr);
        return kept;
    }

private:
    mutable QHash<QPair<int, bool>, QIcon> icons_;
    mutable QHash<QPair<int, int>, QIcon> shownIcons_;
    mutable QString groupBoxPictureKey_;
};

} // namespace

void useProductStyle() { QApplication::setStyle(new SteadyIconStyle); }

QIcon pngIcon(const QString& path) {
    // A screen that draws with more pixels than it is high has QIcon look for
    // a bigger picture beside the file as well.
    if (qApp->devicePixelRatio() != 1.0) return QIcon(path);
    const QImage picture = readPng(path);
    return picture.isNull() ? QIcon(path) : QIcon(QPixmap::fromImage(picture));
}

QIcon standardIconShownAt(const QStyle* style, QStyle::StandardPixmap which, int pixels) {
    if (const auto* product = dynamic_cast<const SteadyIconStyle*>(style)) return product->iconShownAt(which, pixels);
    return style->standardIcon(which);
}

} // namespace platform
