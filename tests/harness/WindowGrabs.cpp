/*
 * Renders widgets into pixmaps of their own rather than capturing the screen, and saves them as
 * PNG files under the build folder. Both grab functions first show a hidden widget, then let
 * pending events settle, since a picture taken sooner could hold the old palette or layout.
 * ScopedLanguage changes state of the whole application, its translators and default locale, so
 * views to be grabbed in that language are made while it lives.
 */
#include "harness/WindowGrabs.h"

#include "stores/AppAppearance.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTest>
#include <QTranslator>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

void settle()
{
    // Palette and style changes reach widgets through posted events; let layouts follow them.
    QCoreApplication::processEvents();
    // Delivers what the first pass posted in turn, such as layout requests; the last pass handles
    // what follows from those.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QString write(QWidget& widget, const QString& fileName, qreal scale)
{
    // The pixmap is sized in device pixels while the widget paints in logical ones: 400 x 300 at
    // scale 2.0 gives 800 x 600 pixels showing the same layout, only sharper.
    QPixmap pixmap(widget.size() * scale);
    pixmap.setDevicePixelRatio(scale);
    // A new pixmap's content is undefined, so places the widget leaves unpainted need a colour.
    pixmap.fill(widget.palette().color(QPalette::Window));
    widget.render(&pixmap);
    const QString path = UiTest::grabFolder() + u'/' + fileName;
    pixmap.save(path, "PNG");
    return path;
}

} // namespace

QString UiTest::grabFolder()
{
    const QString folder = QStringLiteral(KELVANE_BINARY_DIR "/grabs");
    QDir().mkpath(folder);
    return folder;
}

QStringList UiTest::grab(QWidget& widget, const QString& name)
{
    if (!widget.isVisible()) {
        widget.show();
        (void)QTest::qWaitForWindowExposed(&widget);
    }
    QStringList paths;
    for (const AppAppearance appearance : {AppAppearance::light, AppAppearance::dark}) {
        Theme::apply(appearance);
        settle();
        const QString suffix =
            appearance == AppAppearance::dark ? QStringLiteral("-dark") : QStringLiteral("-light");
        paths << write(widget, name + suffix + u".png", 1.0);
        paths << write(widget, name + suffix + u"@2x.png", 2.0);
    }
    Theme::apply(AppAppearance::light);
    settle();
    return paths;
}

QString UiTest::grabOnce(QWidget& widget, const QString& name)
{
    if (!widget.isVisible()) {
        widget.show();
        (void)QTest::qWaitForWindowExposed(&widget);
    }
    settle();
    return write(widget, name + u".png", 1.0);
}

UiTest::ScopedLanguage::ScopedLanguage(const QString& languageCode)
{
    const QString folder = QStringLiteral(KELVANE_BINARY_DIR "/translations");
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(u"kelvane_" + languageCode, folder) && !translator->isEmpty()) {
        // Installing does not pass ownership; the member keeps the translator alive until the
        // destructor removes it.
        QCoreApplication::installTranslator(translator.get());
        m_translator = std::move(translator);
    } else {
        // A test of the interface in another language that quietly ran in English would check
        // nothing it says it checks.
        ADD_FAILURE() << "no translation kelvane_" << languageCode.toStdString() << " in "
                      << folder.toStdString();
    }
    // As the application does for a chosen language: Qt's own texts and the locale follow it.
    auto qt = std::make_unique<QTranslator>();
    // Failing to load Qt's own texts is tolerated: the member stays null and the locale still
    // changes.
    if (qt->load(QLocale(languageCode), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        m_qtTranslator = std::move(qt);
    }
    QLocale::setDefault(QLocale(languageCode));
}

UiTest::ScopedLanguage::~ScopedLanguage()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    if (m_qtTranslator)
        QCoreApplication::removeTranslator(m_qtTranslator.get());
    QLocale::setDefault(m_locale);
}
