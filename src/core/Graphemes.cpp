#include "core/Graphemes.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

// One iterator per thread: creating one is costly and an iterator is not safe to share.
icu::BreakIterator* characterIterator()
{
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status))
            made.reset();
        return made;
    }();
    return iterator.get();
}

// Below U+0300 every code unit is a character of its own, except CR LF, which is one.
bool isSimple(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u >= 0x300 || (u == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n'))
            return false;
    }
    return true;
}

template <typename Visit> void forEachBoundary(const QString& text, Visit visit)
{
    icu::BreakIterator* iterator = characterIterator();
    if (!iterator) {
        for (qsizetype i = 0; i < text.size(); ++i)
            visit(i, i + 1);
        return;
    }
    const icu::UnicodeString alias(false, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    iterator->setText(alias);
    int32_t start = iterator->first();
    for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE; end = iterator->next()) {
        visit(start, end);
        start = end;
    }
    // The iterator keeps a reference to its text: leave it on one that lives as long as it does.
    static const icu::UnicodeString nothing;
    iterator->setText(nothing);
}

} // namespace

namespace Graphemes {

QStringList split(const QString& text)
{
    QStringList parts;
    if (isSimple(text)) {
        parts.reserve(text.size());
        for (const QChar c : text)
            parts.append(QString(c));
        return parts;
    }
    forEachBoundary(text,
                    [&](qsizetype start, qsizetype end) { parts.append(text.mid(start, end - start)); });
    return parts;
}

qsizetype count(const QString& text)
{
    if (isSimple(text))
        return text.size();
    qsizetype n = 0;
    forEachBoundary(text, [&](qsizetype, qsizetype) { ++n; });
    return n;
}

} // namespace Graphemes
