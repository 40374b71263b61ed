#include "platform/FileManager.h"

#include "platform/DBusFileManager.h"

std::shared_ptr<FileManager> FileManager::session()
{
    return std::make_shared<DBusFileManager>();
}
