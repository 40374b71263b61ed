#pragma once

// Which writing systems the recognizer reads, and with which of Tesseract's models.
//
// Screens are read first with the English model, which reads the tokens that make up nearly every
// secret best and fastest. Latin letters with accents are read always, but only where a line shows
// marks that the English reading does not account for: that line is read again with the
// Latin-script model (and the Vietnamese one for the letters Latin lacks). Chinese, Japanese and
// Korean cost a second reading of every line, so they are read only when something asks for them:
// the text of a rule, or the language the interface is shown in.

#include <QByteArray>
#include <QString>
#include <QStringList>

class RecognitionLanguages
{
public:
    bool japanese = false;
    bool chinese = false;
    bool korean = false;

    // The scripts that `texts` (the texts of the user's rules) and the interface language need
    // read. `interfaceLanguages`: BCP 47 codes ("ja", "zh-Hans", "de"), the one in use first; only
    // the first counts. Han characters with no kana and no interface language to decide between
    // Japanese and Chinese need both.
    static RecognitionLanguages needed(const QStringList& texts, const QStringList& interfaceLanguages);

    bool readsCJK() const { return japanese || chinese || korean; }
    // Tesseract's model names for the second reading of every line ("jpn+chi_sim"); empty when
    // none is needed.
    QString cjkModels() const;

    // The model of the first reading, and of the second reading of lines with accents.
    static QString primaryModel();
    static QString accentModels();
    // The characters a model may read (UTF-8), for Tesseract's whitelist; empty for no limit.
    static QByteArray characters(const QString& models);

    // Whether `text` holds a Latin letter outside ASCII; whether it holds a character or sign of the
    // CJK scripts.
    static bool hasAccentedLetter(const QString& text);
    static bool hasCJK(const QString& text);

    bool operator==(const RecognitionLanguages&) const = default;
};
