/*
 * Each function first hands free heap pages back to the system, then sets the size from which
 * glibc maps blocks separately.
 */
#include "platform/heap.hpp"

#include <cstdlib>  // Defines __GLIBC__.

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace velzar {

void preferFreshMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
    mallopt(M_MMAP_THRESHOLD, 24 << 10);
#endif
}

void keepFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

}  // namespace velzar
