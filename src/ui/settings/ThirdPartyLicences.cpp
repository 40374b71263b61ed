#include "ui/settings/ThirdPartyLicences.h"

#include "ui/UiLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include <optional>

namespace ThirdPartyLicences {

namespace {

// One field of a paragraph of a machine-readable copyright file: "Name: first line", then its
// continuation lines as they stand.
struct Field
{
    QString name;
    QString firstLine;
    QStringList continuation;
};
using Paragraph = QList<Field>;

QList<Paragraph> paragraphs(const QString& text)
{
    QList<Paragraph> found;
    Paragraph current;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty()) {
            if (!current.isEmpty())
                found.append(current);
            current.clear();
        } else if (line.startsWith(QLatin1Char('#'))) {
            continue;
        } else if (line.front().isSpace()) {
            if (!current.isEmpty())
                current.last().continuation.append(line);
        } else if (const qsizetype colon = line.indexOf(QLatin1Char(':')); colon > 0) {
            current.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed(), {}});
        }
    }
    if (!current.isEmpty())
        found.append(current);
    return found;
}

const Field* field(const Paragraph& paragraph, QLatin1String name)
{
    for (const Field& each : paragraph)
        if (each.name.compare(name, Qt::CaseInsensitive) == 0)
            return &each;
    return nullptr;
}

// A field's formatted text: each continuation line loses the one space that marks it, and a
// line of a lone "." stands for an empty one.
QString formatted(const Field& field)
{
    QStringList lines;
    for (const QString& line : field.continuation) {
        const QString text = line.mid(1);
        lines.append(text.trimmed() == QLatin1String(".") ? QString() : text);
    }
    return lines.join(QLatin1Char('\n'));
}

QString trimmedLines(const QStringList& lines)
{
    qsizetype first = 0;
    qsizetype last = lines.size();
    while (first < last && lines[first].trimmed().isEmpty())
        ++first;
    while (last > first && lines[last - 1].trimmed().isEmpty())
        --last;
    return lines.mid(first, last - first).join(QLatin1Char('\n'));
}

struct CopyrightFile
{
    // One holder a line, each starting with "Copyright".
    QStringList holders;
    // The licence text the file itself holds for the whole work, if any.
    QString licence;
};

// What a copyright file says about the whole work. A machine-readable file says it in its
// "Files: *" paragraph (its licence's text there, or in the stand-alone paragraph of that
// licence); an older free-form file has its licence's text after a "License:" line, sometimes
// still in the source's comment frame, which is taken off.
CopyrightFile readCopyrightFile(const QString& text)
{
    CopyrightFile read;
    if (!text.startsWith(QLatin1String("Format:"))) {
        const QStringList lines = text.split(QLatin1Char('\n'));
        const qsizetype start = lines.indexOf(QLatin1String("License:"));
        if (start < 0)
            return read;
        static const QRegularExpression frame(QStringLiteral(R"(^\s*/?\*=+\*/?\s*$)"));
        static const QRegularExpression margin(QStringLiteral(R"(^\s*-( {1,2}|$))"));
        QStringList body;
        for (QString line : lines.mid(start + 1)) {
            if (frame.match(line).hasMatch())
                continue;
            body.append(line.remove(margin));
        }
        read.licence = trimmedLines(body);
        return read;
    }

    const QList<Paragraph> all = paragraphs(text);
    for (const Paragraph& paragraph : all) {
        const Field* files = field(paragraph, QLatin1String("Files"));
        if (!files || files->firstLine != QLatin1String("*"))
            continue;
        if (const Field* copyright = field(paragraph, QLatin1String("Copyright"))) {
            QStringList holders{copyright->firstLine};
            for (const QString& line : copyright->continuation)
                holders.append(line.trimmed());
            for (const QString& holder : holders) {
                if (holder.isEmpty())
                    continue;
                const bool named = holder.startsWith(QLatin1String("Copyright"), Qt::CaseInsensitive) ||
                                   holder.startsWith(QChar(0x00A9));
                read.holders.append(named ? holder : QStringLiteral("Copyright ") + holder);
            }
        }
        if (const Field* licence = field(paragraph, QLatin1String("License"))) {
            read.licence = formatted(*licence);
            for (const Paragraph& other : all) {
                if (!read.licence.isEmpty())
                    break;
                if (other.first().name == QLatin1String("License") &&
                    other.first().firstLine == licence->firstLine)
                    read.licence = formatted(other.first());
            }
        }
        break;
    }
    return read;
}

std::optional<QString> readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCInfo(lcUi, "A licence file is not readable at %s: %s", qUtf8Printable(path),
               qUtf8Printable(file.errorString()));
        return std::nullopt;
    }
    return QString::fromUtf8(file.readAll());
}

QString underlined(const QString& heading)
{
    return heading + QLatin1Char('\n') + QString(heading.size(), QLatin1Char('='));
}

} // namespace

const QList<Component>& components()
{
    // Debian 12's runtime packages of what the build links, with the licences their copyright
    // files give for the whole of each library.
    static const QList<Component> list{
        {QStringLiteral("Qt"),
         QStringLiteral("libqt6core6"),
         {{QStringLiteral("GNU LGPL 3"), {QStringLiteral("LGPL-3"), QStringLiteral("GPL-3")}},
          {QStringLiteral("GNU GPL 2"), {QStringLiteral("GPL-2")}}}},
        {QStringLiteral("ICU"), QStringLiteral("libicu72"), {{QStringLiteral("MIT License"), {}}}},
        {QStringLiteral("Tesseract"),
         QStringLiteral("libtesseract5"),
         {{QStringLiteral("Apache License 2.0"), {QStringLiteral("Apache-2.0")}}}},
        {QStringLiteral("Leptonica"),
         QStringLiteral("liblept5"),
         {{QStringLiteral("BSD 2-Clause License"), {}}}},
        {QStringLiteral("libheif"),
         QStringLiteral("libheif1"),
         {{QStringLiteral("GNU LGPL 3 or later"), {QStringLiteral("LGPL-3"), QStringLiteral("GPL-3")}}}},
    };
    return list;
}

QString licenceNames(const Component& component)
{
    QString names;
    for (const Licence& licence : component.licences)
        names = names.isEmpty()
                    ? licence.name
                    : QCoreApplication::translate("ThirdPartyLicences", "%1 or %2").arg(names, licence.name);
    return names;
}

QString standardShareFolder()
{
    return QStringLiteral("/usr/share");
}

QString copyrightPath(const Component& component, const QString& shareFolder)
{
    return shareFolder + QStringLiteral("/doc/") + component.package + QStringLiteral("/copyright");
}

QString commonLicencePath(const QString& name, const QString& shareFolder)
{
    return shareFolder + QStringLiteral("/common-licenses/") + name;
}

LicenceText licenceText(const Component& component, const QString& shareFolder)
{
    const QString path = copyrightPath(component, shareFolder);
    const std::optional<QString> copyright = readText(path);
    if (!copyright)
        return {{}, path};
    const CopyrightFile read = readCopyrightFile(*copyright);

    QStringList parts;
    if (!read.holders.isEmpty())
        parts.append(read.holders.join(QLatin1Char('\n')));
    for (const Licence& licence : component.licences) {
        QStringList texts;
        for (const QString& name : licence.commonLicences) {
            const QString common = commonLicencePath(name, shareFolder);
            const std::optional<QString> text = readText(common);
            if (!text)
                return {{}, common};
            texts.append(trimmedLines(text->split(QLatin1Char('\n'))));
        }
        if (licence.commonLicences.isEmpty()) {
            // A file that no longer holds the text is as good as missing: never show an empty licence.
            if (read.licence.isEmpty())
                return {{}, path};
            texts.append(read.licence);
        }
        parts.append(underlined(licence.name) + QStringLiteral("\n\n") +
                     texts.join(QStringLiteral("\n\n\n")));
    }
    return {parts.join(QStringLiteral("\n\n\n")) + QLatin1Char('\n'), {}};
}

QFuture<LicenceText> loadLicenceText(const Component& component, const QString& shareFolder)
{
    static QHash<QString, QFuture<LicenceText>> loaded;
    const QString key = copyrightPath(component, shareFolder);
    auto found = loaded.constFind(key);
    if (found != loaded.cend())
        return *found;
    const QFuture<LicenceText> text = QtConcurrent::run(&licenceText, component, shareFolder);
    loaded.insert(key, text);
    return text;
}

} // namespace ThirdPartyLicences
