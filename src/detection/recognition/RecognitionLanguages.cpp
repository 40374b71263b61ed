#include "detection/recognition/RecognitionLanguages.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

namespace {

UScriptCode scriptOf(char32_t c)
{
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(UChar32(c), &status);
    return U_SUCCESS(status) ? script : USCRIPT_INVALID_CODE;
}

bool isCJKScript(UScriptCode script)
{
    return script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA ||
           script == USCRIPT_HANGUL;
}

// Printable ASCII, the space included: without the space the LSTM emits no spaces at all.
QByteArray asciiCharacters()
{
    QByteArray ascii;
    for (char c = ' '; c <= '~'; ++c)
        ascii += c;
    return ascii;
}

// ASCII and the Latin letters with accents of Western and Central European languages and of
// Vietnamese, with the Spanish marks and ordinals. No other symbols: the first reading keeps to
// ASCII too, and a line read again must not gain look-alike punctuation in its tokens.
QByteArray accentedLatinCharacters()
{
    QString text = QString::fromLatin1(asciiCharacters());
    auto addLetters = [&](char32_t first, char32_t last) {
        for (char32_t c = first; c <= last; ++c)
            if (u_isalpha(UChar32(c)))
                text += QString::fromUcs4(&c, 1);
    };
    addLetters(0x00C0, 0x024F);
    addLetters(0x1E00, 0x1EFF);
    text += QStringLiteral("¿¡ºª");
    return text.toUtf8();
}

} // namespace

RecognitionLanguages RecognitionLanguages::needed(const QStringList& texts,
                                                  const QStringList& interfaceLanguages)
{
    RecognitionLanguages languages;
    const QString interface = interfaceLanguages.value(0);
    auto speaks = [&](const QString& code) {
        return interface == code || interface.startsWith(code + QLatin1Char('-')) ||
               interface.startsWith(code + QLatin1Char('_'));
    };
    const bool interfaceJapanese = speaks(QStringLiteral("ja"));
    const bool interfaceChinese = speaks(QStringLiteral("zh"));
    languages.japanese = interfaceJapanese;
    languages.chinese = interfaceChinese;
    languages.korean = speaks(QStringLiteral("ko"));

    for (const QString& text : texts) {
        bool han = false;
        bool kana = false;
        for (const char32_t c : text.toUcs4()) {
            switch (scriptOf(c)) {
            case USCRIPT_HAN:
                han = true;
                break;
            case USCRIPT_HIRAGANA:
            case USCRIPT_KATAKANA:
                kana = true;
                break;
            case USCRIPT_HANGUL:
                languages.korean = true;
                break;
            default:
                break;
            }
        }
        if (kana)
            languages.japanese = true;
        else if (han && !interfaceJapanese && !interfaceChinese)
            // The same characters are Japanese or Chinese; each model reads the other's badly.
            languages.japanese = languages.chinese = true;
        else if (han)
            languages.japanese |= interfaceJapanese;
    }
    return languages;
}

QString RecognitionLanguages::cjkModels() const
{
    QStringList models;
    if (japanese)
        models << QStringLiteral("jpn");
    if (chinese)
        models << QStringLiteral("chi_sim");
    if (korean)
        models << QStringLiteral("kor");
    return models.join(QLatin1Char('+'));
}

QString RecognitionLanguages::primaryModel()
{
    return QStringLiteral("eng");
}

QString RecognitionLanguages::accentModels()
{
    // The Latin-script model reads the accents of every language written in it but lacks most of
    // Vietnamese's stacked marks; Tesseract tries the Vietnamese model on the words Latin reads
    // poorly.
    return QStringLiteral("Latin+vie");
}

QByteArray RecognitionLanguages::characters(const QString& models)
{
    if (models == primaryModel())
        return asciiCharacters();
    if (models == accentModels())
        return accentedLatinCharacters();
    // Chinese, Japanese and Korean have thousands of characters; their models read them all.
    return {};
}

bool RecognitionLanguages::hasAccentedLetter(const QString& text)
{
    for (const char32_t c : text.toUcs4())
        if (c > 0x7F && u_isalpha(UChar32(c)) && scriptOf(c) == USCRIPT_LATIN)
            return true;
    return false;
}

bool RecognitionLanguages::hasCJK(const QString& text)
{
    for (const char32_t c : text.toUcs4()) {
        // With the letters, the signs only these scripts use: their punctuation, the long-vowel
        // mark of katakana and the full-width forms.
        const bool sign =
            (c >= 0x3000 && c <= 0x303F) || (c >= 0x30A0 && c <= 0x30FF) || (c >= 0xFF00 && c <= 0xFFEF);
        if (sign || isCJKScript(scriptOf(c)))
            return true;
    }
    return false;
}
