#pragma once

// The cases of an enumeration in one constant table, so that listing the cases, the stored raw value,
// reading it back and the localized title all come from the same rows.
//
// A row is any aggregate with a `value` member; `raw` (const char*, the stored form) and `title`
// (const char*, the English title that is also the translation key) are needed only by the functions
// that read them. EnumCase is the plain row; an enumeration with more per-case data declares its own.
// Titles are written as QT_TRANSLATE_NOOP(context, "...") in the table, so lupdate finds them, with the
// same context the table is built with.
//
//     constexpr EnumCase<Fruit> fruitCases[] = {
//         {Fruit::apple, "apple", QT_TRANSLATE_NOOP("Fruit", "Apple")},
//         {Fruit::pear, "pear", QT_TRANSLATE_NOOP("Fruit", "Pear")},
//     };
//     constexpr EnumTable fruits("Fruit", fruitCases);

#include <QCoreApplication>
#include <QLatin1String>
#include <QList>
#include <QString>

#include <cstddef>
#include <optional>
#include <span>

template <typename Enum> struct EnumCase
{
    Enum value;
    // nullptr stands for the empty raw value.
    const char* raw = nullptr;
    const char* title = nullptr;
};

template <typename Case> class EnumTable
{
public:
    using Enum = decltype(Case::value);

    template <std::size_t N>
    constexpr EnumTable(const char* context, const Case (&cases)[N]) : m_context(context), m_cases(cases)
    {
    }

    // The translation context of the titles.
    constexpr const char* context() const { return m_context; }

    // The row of a case; nullptr for a value outside the table.
    constexpr const Case* find(Enum value) const
    {
        for (const Case& entry : m_cases) {
            if (entry.value == value)
                return &entry;
        }
        return nullptr;
    }

    // Every case in table order.
    QList<Enum> all() const
    {
        QList<Enum> list;
        list.reserve(qsizetype(m_cases.size()));
        for (const Case& entry : m_cases)
            list.append(entry.value);
        return list;
    }

    // Empty for a value outside the table.
    QString raw(Enum value) const
    {
        const Case* entry = find(value);
        return entry ? QString::fromLatin1(entry->raw) : QString();
    }

    // Exact, case-sensitive match of a row's raw value.
    std::optional<Enum> fromRaw(const QString& raw) const
    {
        for (const Case& entry : m_cases) {
            if (raw == QLatin1String(entry.raw))
                return entry.value;
        }
        return std::nullopt;
    }

    // Localized title; empty for a value outside the table.
    QString title(Enum value) const
    {
        const Case* entry = find(value);
        return entry ? QCoreApplication::translate(m_context, entry->title) : QString();
    }

private:
    const char* m_context;
    std::span<const Case> m_cases;
};
