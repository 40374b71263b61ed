#include "stores/StoresLog.h"

Q_LOGGING_CATEGORY(lcStores, "kelvane.stores")
