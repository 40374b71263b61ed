#pragma once

// User-perceived characters (extended grapheme clusters, through ICU's break iterator).

#include <QString>
#include <QStringList>

namespace Graphemes {

QStringList split(const QString& text);
qsizetype count(const QString& text);

} // namespace Graphemes
