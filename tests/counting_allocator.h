#pragma once

// Every allocation of the test program that includes this header is counted, so that an
// operation can be shown to allocate nothing. It replaces the global operator new, so one
// source file of a program includes it, and no more.

#include <atomic>
#include <cstdlib>
#include <new>

namespace zl::test {
inline std::atomic<long> allocations{0};
}

void* operator new(std::size_t size)
{
    ++zl::test::allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
