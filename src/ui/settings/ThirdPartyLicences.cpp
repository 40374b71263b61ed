#include "ui/settings/ThirdPartyLicences.h"

#include "ui/UiLog.h"

#include <QFile>
#include <QHash>
#include <QtConcurrent/QtConcurrentRun>

namespace ThirdPartyLicences {

const QList<Component>& components()
{
    // Debian 12's runtime packages of what the build links.
    static const QList<Component> list{
        {QStringLiteral("Qt"), QStringLiteral("libqt6core6")},
        {QStringLiteral("ICU"), QStringLiteral("libicu72")},
        {QStringLiteral("Tesseract"), QStringLiteral("libtesseract5")},
        {QStringLiteral("Leptonica"), QStringLiteral("liblept5")},
        {QStringLiteral("libheif"), QStringLiteral("libheif1")},
    };
    return list;
}

QString standardDocumentationFolder()
{
    return QStringLiteral("/usr/share/doc");
}

QString licencePath(const Component& component, const QString& documentationFolder)
{
    return documentationFolder + QLatin1Char('/') + component.package + QStringLiteral("/copyright");
}

std::optional<QString> licenceText(const Component& component, const QString& documentationFolder)
{
    QFile file(licencePath(component, documentationFolder));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCInfo(lcUi, "The licence of %s is not readable at %s: %s", qUtf8Printable(component.name),
               qUtf8Printable(file.fileName()), qUtf8Printable(file.errorString()));
        return std::nullopt;
    }
    return QString::fromUtf8(file.readAll());
}

QFuture<std::optional<QString>> loadLicenceText(const Component& component,
                                                const QString& documentationFolder)
{
    static QHash<QString, QFuture<std::optional<QString>>> loaded;
    const QString path = licencePath(component, documentationFolder);
    auto found = loaded.constFind(path);
    if (found != loaded.cend())
        return *found;
    const QFuture<std::optional<QString>> text =
        QtConcurrent::run(&licenceText, component, documentationFolder);
    loaded.insert(path, text);
    return text;
}

} // namespace ThirdPartyLicences
