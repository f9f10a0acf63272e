/*
 * Replaces the global new and delete with malloc and free, so that allocations made through new
 * can be counted.
 */
#include "mesh/allocation_count.hpp"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {
std::size_t allocations = 0;
}

std::size_t velzar::allocationCount() {
    return allocations;
}

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    ++allocations;
    // malloc may answer a request for 0 bytes with null, which would look like a failure, so at
    // least one byte is asked for.
    return std::malloc(std::max<std::size_t>(size, 1));
}

void* operator new(std::size_t size) {
    // The count is raised in the call without exceptions, so it must not be raised here again.
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
