/*
 * Sets the palette, widget style and fonts for the whole application. An appearance becomes one of
 * two fixed palettes, or none when the desktop is to be followed, and apply hands the outcome to
 * Qt. Separately, installStyle puts the style in place and extends the interface font with the
 * families that cjkFallbackFamilies picks from those installed. That step queries fonts, so the
 * application object must exist before it runs.
 */
#include "ui/theme/Theme.h"

#include "ui/theme/ThemeStyle.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLocale>

#include <algorithm>

namespace {

// One colour for each palette role that makePalette fills. The designated initialisers below must
// follow the order of these fields, and a field left out would become an invalid QColor.
struct Colours
{
    QColor window, windowText, base, alternateBase, text, button, buttonText, brightText, highlight,
        highlightedText, link, linkVisited, toolTipBase, toolTipText, placeholder, disabledText, light,
        midlight, mid, dark, shadow;
};

// The calls without a colour group write the active, inactive and disabled groups alike. The
// disabled overrides must therefore stay at the end, or the general calls would overwrite them.
QPalette makePalette(const Colours& c)
{
    QPalette p;
    p.setColor(QPalette::Window, c.window);
    p.setColor(QPalette::WindowText, c.windowText);
    p.setColor(QPalette::Base, c.base);
    p.setColor(QPalette::AlternateBase, c.alternateBase);
    p.setColor(QPalette::Text, c.text);
    p.setColor(QPalette::Button, c.button);
    p.setColor(QPalette::ButtonText, c.buttonText);
    p.setColor(QPalette::BrightText, c.brightText);
    p.setColor(QPalette::Highlight, c.highlight);
    p.setColor(QPalette::HighlightedText, c.highlightedText);
    p.setColor(QPalette::Link, c.link);
    p.setColor(QPalette::LinkVisited, c.linkVisited);
    p.setColor(QPalette::ToolTipBase, c.toolTipBase);
    p.setColor(QPalette::ToolTipText, c.toolTipText);
    p.setColor(QPalette::PlaceholderText, c.placeholder);
    p.setColor(QPalette::Light, c.light);
    p.setColor(QPalette::Midlight, c.midlight);
    p.setColor(QPalette::Mid, c.mid);
    p.setColor(QPalette::Dark, c.dark);
    p.setColor(QPalette::Shadow, c.shadow);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, c.disabledText);
    // A selection in a disabled widget turns to the mid grey, so it does not look live.
    p.setColor(QPalette::Disabled, QPalette::Highlight, c.mid);
    return p;
}

} // namespace

// No value means that the application has no palette of its own to impose, which apply turns into
// an empty one. The two fixed palettes are built on first use and kept.
std::optional<QPalette> Theme::palette(AppAppearance appearance)
{
    switch (appearance) {
    case AppAppearance::system:
        return std::nullopt;
    case AppAppearance::light: {
        static const QPalette light = makePalette({
            .window = QColor(0xEF, 0xEF, 0xEF),
            .windowText = QColor(0x1D, 0x1D, 0x1F),
            .base = QColor(0xFF, 0xFF, 0xFF),
            .alternateBase = QColor(0xF5, 0xF5, 0xF7),
            .text = QColor(0x1D, 0x1D, 0x1F),
            .button = QColor(0xEF, 0xEF, 0xEF),
            .buttonText = QColor(0x1D, 0x1D, 0x1F),
            .brightText = QColor(0xFF, 0xFF, 0xFF),
            .highlight = QColor(0x30, 0x8C, 0xC6),
            .highlightedText = QColor(0xFF, 0xFF, 0xFF),
            .link = QColor(0x00, 0x66, 0xCC),
            .linkVisited = QColor(0x6E, 0x3F, 0xA3),
            .toolTipBase = QColor(0xFF, 0xFF, 0xDC),
            .toolTipText = QColor(0x1D, 0x1D, 0x1F),
            .placeholder = QColor(0x86, 0x86, 0x8B),
            .disabledText = QColor(0x9E, 0x9E, 0xA3),
            .light = QColor(0xFF, 0xFF, 0xFF),
            .midlight = QColor(0xE3, 0xE3, 0xE3),
            .mid = QColor(0xB8, 0xB8, 0xBD),
            .dark = QColor(0x9F, 0x9F, 0xA4),
            .shadow = QColor(0x76, 0x76, 0x7A),
        });
        return light;
    }
    case AppAppearance::dark: {
        static const QPalette dark = makePalette({
            .window = QColor(0x2B, 0x2B, 0x2D),
            .windowText = QColor(0xEC, 0xEC, 0xEE),
            .base = QColor(0x1E, 0x1E, 0x20),
            .alternateBase = QColor(0x26, 0x26, 0x28),
            .text = QColor(0xEC, 0xEC, 0xEE),
            .button = QColor(0x3A, 0x3A, 0x3C),
            .buttonText = QColor(0xEC, 0xEC, 0xEE),
            .brightText = QColor(0xFF, 0xFF, 0xFF),
            .highlight = QColor(0x2F, 0x7C, 0xD6),
            .highlightedText = QColor(0xFF, 0xFF, 0xFF),
            .link = QColor(0x4C, 0xA3, 0xFF),
            .linkVisited = QColor(0xB2, 0x8C, 0xF2),
            .toolTipBase = QColor(0x3A, 0x3A, 0x3C),
            .toolTipText = QColor(0xEC, 0xEC, 0xEE),
            .placeholder = QColor(0x8E, 0x8E, 0x93),
            .disabledText = QColor(0x6E, 0x6E, 0x73),
            .light = QColor(0x55, 0x55, 0x58),
            .midlight = QColor(0x46, 0x46, 0x49),
            .mid = QColor(0x33, 0x33, 0x36),
            .dark = QColor(0x1A, 0x1A, 0x1C),
            .shadow = QColor(0x00, 0x00, 0x00),
        });
        return dark;
    }
    }
    // A value that none of the cases names is treated like system.
    return std::nullopt;
}

void Theme::apply(AppAppearance appearance)
{
    // Before the application object exists the call does nothing, and the appearance is not
    // remembered for later.
    if (!qGuiApp)
        return;
    // An empty palette resolves to the platform theme's, which is what following the desktop means.
    QGuiApplication::setPalette(palette(appearance).value_or(QPalette()));
}

// Picks at most one installed family for each of the four writing systems, with the interface
// language's own first. A system without a suitable family adds nothing, so the list can be
// shorter than four or empty.
QStringList Theme::cjkFallbackFamilies()
{
    QList<QFontDatabase::WritingSystem> systems{QFontDatabase::SimplifiedChinese,
                                                QFontDatabase::TraditionalChinese, QFontDatabase::Japanese,
                                                QFontDatabase::Korean};
    // Han characters are drawn in the forms of the font's region: the interface language's own first.
    const QLocale locale;
    // Japanese and Korean are told by language, Traditional Chinese by script. All other locales,
    // English among them, put Simplified Chinese first.
    const QFontDatabase::WritingSystem own = locale.language() == QLocale::Japanese ? QFontDatabase::Japanese
                                             : locale.language() == QLocale::Korean ? QFontDatabase::Korean
                                             : locale.script() == QLocale::TraditionalHanScript
                                                 ? QFontDatabase::TraditionalChinese
                                                 : QFontDatabase::SimplifiedChinese;
    // Taking the system out before putting it in front keeps each one in the list once. For
    // Japanese the order becomes Japanese, Simplified Chinese, Traditional Chinese, Korean.
    systems.removeOne(own);
    systems.prepend(own);

    QStringList chosen;
    for (const QFontDatabase::WritingSystem system : std::as_const(systems)) {
        QString best;
        for (const QString& family : QFontDatabase::families(system)) {
            // A family that covers several systems is taken for the first of them only; the later
            // ones look for another. Private families are names that Qt keeps for the system's own
            // use and are not meant to be requested.
            if (QFontDatabase::isPrivateFamily(family) || chosen.contains(family))
                continue;
            const QStringList styles = QFontDatabase::styles(family);
            // Requires an upright style of normal weight or lighter. A family that has only bold
            // or italic styles would make ordinary text stand out wherever the fallback is used.
            const bool hasRegular =
                std::any_of(styles.cbegin(), styles.cend(), [&family](const QString& style) {
                    return QFontDatabase::weight(family, style) <= QFont::Normal &&
                           !QFontDatabase::italic(family, style);
                });
            if (!hasRegular)
                continue;
            // Interface text is sans-serif; a serif family only when there is nothing else.
            const bool serif = family.contains(u"Serif", Qt::CaseInsensitive) ||
                               family.contains(u"Mincho", Qt::CaseInsensitive) ||
                               family.contains(u"Ming", Qt::CaseInsensitive);
            // The first family not marked as serif ends the search and replaces any serif one held
            // so far. If a Mincho family comes first and a Gothic one later, the Gothic one is
            // chosen.
            if (!serif) {
                best = family;
                break;
            }
            // Keeps only the first serif family, for the case that the loop ends without a better
            // one.
            if (best.isEmpty())
                best = family;
        }
        if (!best.isEmpty())
            chosen.append(best);
    }
    return chosen;
}

void Theme::installStyle()
{
    // QApplication takes ownership of the style.
    QApplication::setStyle(new ThemeStyle);
    const QStringList fallbacks = cjkFallbackFamilies();
    // Without any fallback the application font stays exactly as it was.
    if (fallbacks.isEmpty())
        return;
    // The fallbacks follow the family the interface font resolves to. Named after a generic family
    // ("Sans Serif", which only fontconfig resolves), the font would take its Latin letters from the
    // first fallback as well.
    QFont font = QApplication::font();
    // QFontInfo reports the family actually in use, not the one requested.
    QStringList families{QFontInfo(font).family()};
    families += fallbacks;
    // Families are tried in order for each character, so Latin text stays with the interface font
    // and Han characters go on to the first fallback that has them. Only the family list changes;
    // the font's size and weight are kept.
    font.setFamilies(families);
    QApplication::setFont(font);
}
