#include "app/TerminationAllowed.h"

namespace {

// Read and written on the GUI thread only.
bool allowed = false;

} // namespace

bool terminationAllowed()
{
    return allowed;
}

void allowTermination()
{
    allowed = true;
}
