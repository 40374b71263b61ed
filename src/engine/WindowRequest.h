#pragma once

// A request from code without a view to open a window. The fresh token makes two requests for the
// same window distinct, so a watcher sees each of them.

#include "engine/AppWindow.h"

#include <QUuid>

struct WindowRequest
{
    AppWindow window = AppWindow::journal;
    QUuid token;

    bool operator==(const WindowRequest&) const = default;
};
