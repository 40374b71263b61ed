#pragma once

// The licences of the libraries Kelvane links, as the distribution ships them: each library's
// copyright holders from its package's copyright file, and the full text of each licence it may
// be used under, from the distribution's common licences or, where a licence is the library's
// own, from that copyright file. Read when asked, so the texts shown are exactly those of the
// libraries installed, and shown as readable text, not as the packaging format they are kept in.

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>

namespace ThirdPartyLicences {

struct Licence
{
    // Its name as people know it ("GNU LGPL 3").
    QString name;
    // The files under <share>/common-licenses that together make its full text, in order (the
    // LGPL 3 is a set of permissions added to the GPL 3, so it comes with it). None where the text
    // stands in the package's own copyright file.
    QStringList commonLicences;
};

struct Component
{
    // The library's name as people know it ("Qt", "ICU").
    QString name;
    // The distribution package whose copyright file records it.
    QString package;
    // The licences it may be used under, any one of them (Qt: the LGPL 3 or the GPL 2).
    QList<Licence> licences;
};

// Qt, ICU, Tesseract, Leptonica and libheif, in that order.
const QList<Component>& components();

// "GNU LGPL 3 or GNU GPL 2", with "or" in the user's language.
QString licenceNames(const Component& component);

// /usr/share
QString standardShareFolder();
// <share>/doc/<package>/copyright
QString copyrightPath(const Component& component, const QString& shareFolder = standardShareFolder());
// <share>/common-licenses/<name>
QString commonLicencePath(const QString& name, const QString& shareFolder = standardShareFolder());

struct LicenceText
{
    // The copyright holders, then each licence's name over its full text; empty when a file is missing.
    QString text;
    // The first file that is missing or cannot be read; empty when the text is whole.
    QString missingPath;
};

LicenceText licenceText(const Component& component, const QString& shareFolder = standardShareFolder());
// The same, read on a pool the first time it is asked for and kept for the rest of the run: the
// texts are over a hundred kilobytes, and what is installed does not change while Kelvane runs.
// Called on the GUI thread.
QFuture<LicenceText> loadLicenceText(const Component& component,
                                     const QString& shareFolder = standardShareFolder());

} // namespace ThirdPartyLicences
