#pragma once

// The licences of the libraries Kelvane links, as the distribution ships them: each package's
// copyright file under /usr/share/doc, read when asked, so the texts shown are exactly those of the
// libraries installed.

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

namespace ThirdPartyLicences {

struct Component
{
    // The library's name as people know it ("Qt", "ICU").
    QString name;
    // The distribution package whose copyright file holds its licence.
    QString package;
};

// Qt, ICU, Tesseract, Leptonica and libheif, in that order.
const QList<Component>& components();

// /usr/share/doc
QString standardDocumentationFolder();
// <folder>/<package>/copyright
QString licencePath(const Component& component,
                    const QString& documentationFolder = standardDocumentationFolder());
// The file's text; none when it is missing or cannot be read.
std::optional<QString> licenceText(const Component& component,
                                   const QString& documentationFolder = standardDocumentationFolder());
// The same, read on a pool the first time it is asked for and kept for the rest of the run: a
// licence file is over a hundred kilobytes, and what is installed does not change while Kelvane
// runs. Called on the GUI thread.
QFuture<std::optional<QString>>
loadLicenceText(const Component& component,
                const QString& documentationFolder = standardDocumentationFolder());

} // namespace ThirdPartyLicences
