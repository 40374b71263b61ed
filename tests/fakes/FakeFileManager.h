#pragma once

#include "platform/FileManager.h"

#include <QStringList>

// Records the files it was asked to show.
class FakeFileManager final : public FileManager
{
public:
    void showItem(const QString& path) override { m_shown.append(path); }

    QStringList shown() const { return m_shown; }

private:
    QStringList m_shown;
};
