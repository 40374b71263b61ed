#include "core/SplitWork.h"

#include <QThread>

#include <algorithm>

namespace SplitWork {

QThreadPool& pool()
{
    static QThreadPool* const threads = [] {
        auto* pool = new QThreadPool;
        pool->setObjectName(QStringLiteral("Split work"));
        pool->setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
        return pool;
    }();
    return *threads;
}

} // namespace SplitWork
