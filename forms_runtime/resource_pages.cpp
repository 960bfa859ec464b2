/*
 * Records page-aligned ranges of compiled-in resources, each range once. giveBackResourcePages
 * tells the kernel through madvise(MADV_DONTNEED) that all of them may be dropped.
 */
#include "resource_pages.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace forms {

namespace {

// Whole pages only: a page a resource shares with other data stays.
struct Pages {
    std::uintptr_t first;
    std::uintptr_t end;
};

std::vector<Pages> noted;

} // namespace

void noteResourcePages(const void* data, std::size_t size)
{
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    // The start rounds up and the end rounds down: with 4096-byte pages, begin 5000 and size 10000
    // give 8192 to 12288, one page.
    const Pages pages = {(begin + page - 1) & ~(page - 1), (begin + size) & ~(page - 1)};
    // A resource that covers no whole page notes nothing.
    if (pages.end <= pages.first)
        return;
    for (const Pages& p : noted)
        if (p.first == pages.first && p.end == pages.end)
            return;
    noted.push_back(pages);
}

void giveBackResourcePages()
{
    for (const Pages& p : noted)
        madvise(reinterpret_cast<void*>(p.first), p.end - p.first, MADV_DONTNEED);
}

} // namespace forms
