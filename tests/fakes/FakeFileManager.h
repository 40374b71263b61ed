#pragma once

#include "platform/FileManager.h"

#include <QStringList>

// Records the files it was asked to show; fails to show them, as a desktop without a file manager
// does, after setFails(true).
class FakeFileManager final : public FileManager
{
public:
    void showItem(const QString& path, std::function<void()> failed) override
    {
        m_shown.append(path);
        if (m_fails && failed)
            failed();
    }

    void setFails(bool fails) { m_fails = fails; }
    QStringList shown() const { return m_shown; }

private:
    QStringList m_shown;
    bool m_fails = false;
};
