#pragma once
// tovra::LogUtil: printf-style formatting into a std::string. The result is cut to one byte less
// than the 100 KiB work buffer, which is taken for each call and released before returning.

#include <cstddef>
#include <string>

namespace tovra {

class LogUtil {
public:
    LogUtil() = delete;

    static constexpr std::size_t kBufferSize = 102400;

    // The formatted text, at most kBufferSize - 1 bytes; the empty text when the buffer cannot
    // be allocated or the format is invalid.
    static std::string createString(const char* format, ...) __attribute__((format(printf, 1, 2)));
};

}  // namespace tovra
