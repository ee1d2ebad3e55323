// The families the windows name resolve to the fonts the product installs.
#include "platform/Fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>

#include <gtest/gtest.h>

TEST(Fonts, EveryNamedFamilyIsItselfOrTheStandInTheProductInstalls) {
    const std::pair<const char*, const char*> expected[] = {
        {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"},
        {"MS Sans Serif", "Liberation Sans"},
        {"MS SansSerif", "Liberation Sans"},
        {"Small Fonts", "Liberation Sans"},
        {"Verdana", "DejaVu Sans"},
    };
    for (const auto& [named, standIn] : expected) {
        SCOPED_TRACE(named);
        QFont font{QString::fromLatin1(named)};
        font.setPointSizeF(8.25);
        const QString family = QFontInfo(font).family();
        // A machine that has the family itself shows it.
        EXPECT_TRUE(family == QLatin1String(named) || family == QLatin1String(standIn)) << family.toStdString();
    }
}

// A font given the families that draw the control marks is still drawn in
// its named family or that family's stand-in, regular and bold, so that a
// fixed layout keeps the widths it was measured with.
TEST(Fonts, AFontWithTheControlMarkFamiliesKeepsItsNamedFamilyOrStandIn) {
    for (const platform::FontStandIn& f : platform::fontStandIns()) {
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(f.named.toStdString() + (bold ? " bold" : ""));
            QFont font(f.named);
            font.setPointSizeF(9);
            font.setBold(bold);
            const QString family = QFontInfo(platform::withControlMarkFamilies(font)).family();
            EXPECT_TRUE(family == f.named || family == f.standIn) << family.toStdString();
        }
    }
}

TEST(Fonts, WindowsWithoutAFontOfTheirOwnUseMsSansSerifAtEightAndAQuarterPoints) {
    const QFont font = QApplication::font();
    EXPECT_EQ(font.family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(font.pointSizeF(), 8.25);
    const QString family = QFontInfo(font).family();
    EXPECT_TRUE(family == QLatin1String("MS Sans Serif") || family == QLatin1String("Liberation Sans"))
        << family.toStdString();
}
