#pragma once

// OpenMP parallel regions opened by the recognition engine run on the calling thread, without a
// team (see SerialParallelRegions.cpp).
namespace SerialParallelRegions {

// Whether calls to libgomp's region entry point reach our definition rather than libgomp's.
bool inEffect();

} // namespace SerialParallelRegions
