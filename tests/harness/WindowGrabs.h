#pragma once

// What the windows' tests share besides the engine harness: pictures of each view as a person sees
// it, and the interface in another language.
//
// grab() writes a view in the light and the dark palette, at 1x and 2x, as PNG files into
// <build>/grabs/, so that anyone can look at a view without running the application. Tests grab
// every state worth seeing; the pictures are looked at, not compared.

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;
class QWidget;

namespace UiTest {

// <build>/grabs, made when missing.
QString grabFolder();

// Shows the widget when it is not shown yet, then writes NAME-light.png, NAME-dark.png,
// NAME-light@2x.png and NAME-dark@2x.png into grabFolder(); returns their paths. The application's
// palette is the light one again afterwards.
QStringList grab(QWidget& widget, const QString& name);

// Writes one picture of the widget as it is now (palette and language untouched), at 1x.
QString grabOnce(QWidget& widget, const QString& name);

// The interface in another language ("de", "ja") while it lives; views made afterwards show its
// texts. German has the longest texts: grab views in it to see what is cut off. A language whose
// translation does not load fails the test.
class ScopedLanguage
{
public:
    explicit ScopedLanguage(const QString& languageCode);
    ~ScopedLanguage();
    bool isLoaded() const { return m_translator != nullptr; }

private:
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
    QLocale m_locale; // the default before, restored at the end
};

} // namespace UiTest
