/*
 * Formats into a temporary heap buffer and copies out just the bytes that were written.
 */
#include "Classes/Util/LogUtil.h"

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <new>

namespace tovra {

std::string LogUtil::createString(const char* format, ...)
{
    if (!format) {
        return std::string();
    }
    const std::unique_ptr<char[]> buffer(new (std::nothrow) char[kBufferSize]);
    if (!buffer) {
        return std::string();
    }
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(buffer.get(), kBufferSize, format, args);
    va_end(args);
    if (written < 0) {
        return std::string();
    }
    // vsnprintf returns the length the whole text would need, so a 150000-byte result must be cut
    // to the 102399 bytes really stored.
    const std::size_t length =
        static_cast<std::size_t>(written) < kBufferSize ? static_cast<std::size_t>(written) : kBufferSize - 1;
    return std::string(buffer.get(), length);
}

}  // namespace tovra
