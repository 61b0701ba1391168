#pragma once
// Counts the calling thread's allocations by replacing the program's global
// operator new; include it in exactly one source file of a test or bench program.
#include <cstdlib>
#include <new>

namespace counting_new {

// Other threads of the program allocate without being counted.
inline thread_local long t_allocations = 0;

inline long Allocations() {
    return t_allocations;
}

} // namespace counting_new

// GCC's pairing check does not see that these belong together. The nothrow form
// (std::stable_sort's buffer) is replaced too, so every block the replaced deletes
// free came from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++counting_new::t_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++counting_new::t_allocations;
    return std::malloc(size ? size : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
