// The slot of a virtual function in its class's virtual table, read from a pointer to it as
// the Itanium C++ ABI lays one out on x86 (the table offset in bytes plus 1): for tests of
// classes that other code calls through fixed slots. -1 for a function that is not virtual.
// kVirtualSlotsReadable is false where that layout does not hold; a test then skips.
#pragma once

#include <cstddef>
#include <cstring>

namespace testsupport {

#if defined(__x86_64__) || defined(__i386__)
inline constexpr bool kVirtualSlotsReadable = true;
#else
inline constexpr bool kVirtualSlotsReadable = false;
#endif

template <class Member>
std::ptrdiff_t slotOf(Member member)
{
    static_assert(sizeof(Member) == 2 * sizeof(std::ptrdiff_t));
    std::ptrdiff_t words[2];
    std::memcpy(words, &member, sizeof words);
    if ((words[0] & 1) == 0) return -1;
    return (words[0] - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

}  // namespace testsupport
