/*
 * Creates one shared handle on first use and returns it thereafter.
 */
#include "ui/shared/PanelHandle.h"

std::shared_ptr<PanelHandle> PanelHandle::defaultHandle()
{
    static const std::shared_ptr<PanelHandle> handle = std::make_shared<PanelHandle>();
    return handle;
}
