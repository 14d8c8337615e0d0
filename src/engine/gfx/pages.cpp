/*
 * Tells the system to drop the whole pages inside a block; on systems other than Unix and Apple
 * ones it does nothing.
 */
#include "engine/gfx/pages.h"

#include <cstdint>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace qelt {

void giveBackPages(void* memory, std::size_t bytes) {
#if defined(__unix__) || defined(__APPLE__)
    static const auto kPage = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(memory);
    // Rounded inwards to spare neighbours on shared pages: with 4096-byte pages, 10000 bytes at
    // 5000 leave just 8192 to 12288.
    const auto first = (start + kPage - 1) / kPage * kPage, end = (start + bytes) / kPage * kPage;
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
#else
    (void)memory;
    (void)bytes;
#endif
}

}  // namespace qelt
