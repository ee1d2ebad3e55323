// The style the programs draw in: each standard icon is one icon for the whole
// program, so that Qt's cache of drawn icons holds it once however many dialogs
// show it.  (The test main puts the style in place, as each program's main does.)
#include "platform/ProductStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ProductStyle, AStandardIconIsTheSameIconEachTimeItIsAskedFor) {
    const QStyle* style = QApplication::style();
    for (const QStyle::StandardPixmap icon :
         {QStyle::SP_FileDialogBack, QStyle::SP_FileDialogNewFolder, QStyle::SP_DialogOpenButton,
          QStyle::SP_DialogSaveButton, QStyle::SP_MessageBoxWarning, QStyle::SP_FileIcon, QStyle::SP_DirIcon}) {
        const QIcon first = style->standardIcon(icon);
        ASSERT_FALSE(first.isNull()) << icon;
        EXPECT_EQ(style->standardIcon(icon).cacheKey(), first.cacheKey()) << icon;
    }
}

TEST(ProductStyle, ABackArrowStillPointsTheOtherWayRightToLeft) {
    const QStyle* style = QApplication::style();
    QStyleOption leftToRight, rightToLeft;
    leftToRight.direction = Qt::LeftToRight;
    rightToLeft.direction = Qt::RightToLeft;
    const QIcon back = style->standardIcon(QStyle::SP_ArrowBack, &leftToRight);
    const QIcon backRightToLeft = style->standardIcon(QStyle::SP_ArrowBack, &rightToLeft);
    EXPECT_NE(back.pixmap(16).toImage(), backRightToLeft.pixmap(16).toImage());
    EXPECT_EQ(style->standardIcon(QStyle::SP_ArrowBack, &leftToRight).cacheKey(), back.cacheKey());
    EXPECT_EQ(style->standardIcon(QStyle::SP_ArrowBack, &rightToLeft).cacheKey(), backRightToLeft.cacheKey());
}

TEST(ProductStyle, AToolbarIconDrawsAsTheStyleIconAtTheSizeShown) {
    const QStyle* style = QApplication::style();
    for (const QStyle::StandardPixmap icon :
         {QStyle::SP_DialogOpenButton, QStyle::SP_DialogSaveButton, QStyle::SP_DialogCancelButton,
          QStyle::SP_FileDialogDetailedView, QStyle::SP_FileIcon, QStyle::SP_ArrowUp, QStyle::SP_ArrowDown}) {
        for (const int pixels : {16, 24, 32}) {
            const QIcon shown = platform::standardIconShownAt(style, icon, pixels);
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
                EXPECT_EQ(shown.pixmap(pixels, mode).toImage(),
                          style->standardIcon(icon).pixmap(pixels, mode).toImage())
                    << icon << " " << pixels << " " << mode;
            EXPECT_EQ(platform::standardIconShownAt(style, icon, pixels).cacheKey(), shown.cacheKey());
        }
    }
}

TEST(ProductStyle, AToolbarExtensionButtonShowsTheBaseStyleIcon) {
    // Made from the same pictures as the base style makes it, in the same
    // order: it draws alike at every size, and lists the same sizes.
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    for (const QStyle::StandardPixmap icon :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QStyleOption option;
            option.direction = direction;
            const QIcon shown = style->standardIcon(icon, &option);
            const QIcon base = style->baseStyle()->standardIcon(icon, &option);
            EXPECT_EQ(shown.availableSizes(), base.availableSizes()) << icon << " " << direction;
            for (const int pixels : {4, 5, 8, 10, 12, 16, 20, 24, 32, 40})
                for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
                    EXPECT_EQ(shown.pixmap(pixels, mode).toImage(), base.pixmap(pixels, mode).toImage())
                        << icon << " " << direction << " " << pixels << " " << mode;
        }
    }
}

TEST(ProductStyle, APngIconDrawsAsTheIconOfItsFile) {
    for (const QString& picture : {QStringLiteral(":/qt-project.org/styles/commonstyle/images/up-32.png"),
                                   QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-16.png")}) {
        const QIcon shown = platform::pngIcon(picture);
        const QIcon own(picture);
        EXPECT_EQ(shown.availableSizes(), own.availableSizes()) << picture.toStdString();
        for (const int pixels : {12, 16, 24, 32, 48})
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
                EXPECT_EQ(shown.pixmap(pixels, mode).toImage(), own.pixmap(pixels, mode).toImage())
                    << picture.toStdString() << " " << pixels << " " << mode;
    }
}

TEST(ProductStyle, AGroupBoxFrameIsDrawnAsTheBaseStyleDrawsIt) {
    // Drawn first by a style of Qt's own, which loads the frame's picture
    // itself; then, the pictures forgotten, by the product style, which
    // gives the base style the picture it read.
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    const std::unique_ptr<QStyle> own(QStyleFactory::create(style->baseStyle()->name()));
    ASSERT_NE(own, nullptr);
    const auto frameDrawnBy = [](QStyle* drawing) {
        QGroupBox box;
        box.setStyle(drawing);
        box.resize(120, 60);
        return box.grab().toImage();
    };
    QPixmapCache::clear();
    const QImage byOwn = frameDrawnBy(own.get());
    QPixmapCache::clear();
    const QImage byProduct = frameDrawnBy(QApplication::style());
    EXPECT_EQ(byProduct, byOwn);
    // The picture the style draws it with is the file's as Qt reads it.
    const QString picture = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
    EXPECT_EQ(QPixmap(picture).toImage(), QPixmap::fromImage(QImage(picture)).toImage());
}

} // namespace
