// Tesseract's LSTM opens an OpenMP parallel region for every time step of every layer (the four
// gates of a step, the layers of a parallel stack). The recognizer runs one engine per core and
// keeps each region to the calling thread (see limitOpenMpInThisThread), yet libgomp still sets
// up a team of one for every region and wakes its closing barrier with a futex call: over a
// full-HD screenshot that is about a twentieth of all recognition time, in the system call and
// the team's bookkeeping.
//
// This library is loaded before libgomp (which only Tesseract needs), so the dynamic linker binds
// Tesseract's calls to the definition below: the region's body runs on the calling thread, as
// a team of one would run it. Work-sharing inside the body needs no team: libgomp runs loops and
// barriers outside a parallel region as a team of one as well. Regions that other entry points
// open (parallel sections, loops with their own schedule) still go to libgomp.

#include "detection/recognition/SerialParallelRegions.h"

#include <dlfcn.h>

extern "C" __attribute__((visibility("default"))) void GOMP_parallel(void (*body)(void*), void* data,
                                                                     unsigned threads, unsigned flags)
{
    (void)threads;
    (void)flags;
    body(data);
}

bool SerialParallelRegions::inEffect()
{
    // What a library's call to the name binds to is the first definition in load order. Its
    // address is compared by the object that holds it: taken here, the address of our own
    // definition would go through the same binding.
    void* bound = dlsym(RTLD_DEFAULT, "GOMP_parallel");
    Dl_info boundIn{};
    Dl_info ours{};
    if (!bound || !dladdr(bound, &boundIn) || !dladdr(reinterpret_cast<void*>(&inEffect), &ours))
        return false;
    return boundIn.dli_fbase == ours.dli_fbase;
}
