#pragma once

// The desktop's file manager, asked to show a file selected in its folder.

#include <QString>

#include <functional>
#include <memory>

class FileManager
{
public:
    virtual ~FileManager() = default;

    // Opens the folder of the file at `path` with the file selected. Returns at once; where the
    // desktop cannot select a file, its folder is opened instead. `failed` runs later, on the
    // calling thread, when nothing could show either.
    virtual void showItem(const QString& path, std::function<void()> failed) = 0;

    // The session's file manager, over org.freedesktop.FileManager1.
    static std::shared_ptr<FileManager> session();
};
