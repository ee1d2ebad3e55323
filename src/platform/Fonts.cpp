#include "platform/Fonts.h"

#include "platform/WindowFont.h"

#include <QApplication>
#include <QFont>

namespace platform {

const QList<FontStandIn>& fontStandIns() {
    // Liberation Sans, Mono and Serif have the widths of Arial, Courier New and
    // Times New Roman letter for letter.  The old small sans faces have no free
    // twin; Liberation Sans is the closest in width at their sizes.  DejaVu Sans
    // comes from the same design as Verdana's wide letters.
    static const QList<FontStandIn> table = {
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("MS SansSerif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Small Fonts"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")},
    };
    return table;
}

const QStringList& controlMarkFamilies() {
    static const QStringList families = {QStringLiteral("Fira Code"), QStringLiteral("DejaVu Sans")};
    return families;
}

QFont withControlMarkFamilies(QFont font) {
    // Qt tries a family's substitutes only after every family of the list,
    // so the stand-in is named here, before the marks' families: left to the
    // substitution, a missing named family would be drawn in Fira Code.
    // Qt also keeps one chain of fallbacks for all fonts of the same face
    // and size, whatever families follow in their lists: every font that
    // shows marks takes the same ones from here.
    const QString named = font.family();
    QStringList families{named};
    for (const FontStandIn& f : fontStandIns())
        if (f.named == named) families << f.standIn;
    for (const QString& family : controlMarkFamilies())
        if (!families.contains(family)) families << family;
    font.setFamilies(families);
    return font;
}

void useProductFonts() {
    // A substitute is tried before the system's own guess for a missing family.
    for (const FontStandIn& f : fontStandIns()) QFont::insertSubstitution(f.named, f.standIn);
    QFont window(QString::fromLatin1(kWindowFontFamily));
    window.setPointSizeF(kWindowFontPoints);
    QApplication::setFont(window);
}

} // namespace platform
