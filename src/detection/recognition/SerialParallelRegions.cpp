// Tesseract's LSTM opens an OpenMP parallel region for every time step of every layer: its four
// gates as parallel sections, the layers of a parallel stack as a parallel loop. The recognizer runs
// one engine per core and keeps each region to the calling thread (see limitOpenMpInThisThread),
// yet libgomp still sets up a team of one for every region and wakes the region's closing barrier
// with a futex call: over a full-HD screenshot that is some 5-7% of all recognition time, in the
// system call and the team's bookkeeping.
//
// This library is loaded before libgomp (which only Tesseract needs), so the dynamic linker binds
// Tesseract's calls to the definitions below, which run a region's body on the calling thread as a
// team of one would. Work-sharing inside a body needs no team: libgomp runs loops and barriers
// outside a parallel region as a team of one as well. The sections of a region opened here are
// handed out in order on this thread; sections outside such a region still go to libgomp.

#include "detection/recognition/SerialParallelRegions.h"

#include <dlfcn.h>

#include <initializer_list>

namespace {

// The sections of the innermost region opened by GOMP_parallel_sections on this thread.
struct Sections
{
    unsigned next = 0;
    unsigned count = 0;
    bool active = false;
};

thread_local Sections current;

template <typename Function> Function libgomp(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) void GOMP_parallel(void (*body)(void*), void* data, unsigned threads,
                                                          unsigned flags)
{
    (void)threads;
    (void)flags;
    body(data);
}

// The body asks for its sections with GOMP_sections_next until it is given 0, and ends with
// GOMP_sections_end_nowait.
__attribute__((visibility("default"))) void
GOMP_parallel_sections(void (*body)(void*), void* data, unsigned threads, unsigned count, unsigned flags)
{
    (void)threads;
    (void)flags;
    const Sections outer = current;
    current = Sections{1, count, true};
    body(data);
    current = outer;
}

__attribute__((visibility("default"))) unsigned GOMP_sections_next()
{
    if (current.active)
        return current.next <= current.count ? current.next++ : 0;
    static const auto next = libgomp<unsigned (*)()>("GOMP_sections_next");
    return next();
}

__attribute__((visibility("default"))) void GOMP_sections_end_nowait()
{
    if (current.active)
        return;
    static const auto end = libgomp<void (*)()>("GOMP_sections_end_nowait");
    end();
}

} // extern "C"

bool SerialParallelRegions::inEffect()
{
    // What a library's call to a name binds to is the first definition in load order. Addresses are
    // compared by the object that holds them: taken here, the address of our own definition would go
    // through the same binding.
    Dl_info ours{};
    if (!dladdr(reinterpret_cast<void*>(&inEffect), &ours))
        return false;
    for (const char* name :
         {"GOMP_parallel", "GOMP_parallel_sections", "GOMP_sections_next", "GOMP_sections_end_nowait"}) {
        void* bound = dlsym(RTLD_DEFAULT, name);
        Dl_info boundIn{};
        if (!bound || !dladdr(bound, &boundIn) || boundIn.dli_fbase != ours.dli_fbase)
            return false;
    }
    return true;
}
