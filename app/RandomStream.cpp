#include "app/RandomStream.h"

#include <cmath>

namespace tovra {

RandomStream::RandomStream() {
    std::random_device device("default");
    engine_.seed(static_cast<uint32_t>(device()));
}

void RandomStream::seed(uint32_t value) {
    engine_.seed(value);
    fed_.clear();
}

void RandomStream::feedRaw(const std::vector<uint32_t>& raws) { fed_.insert(fed_.end(), raws.begin(), raws.end()); }

uint32_t RandomStream::nextRaw() {
    if (!fed_.empty()) {
        const uint32_t raw = fed_.front();
        fed_.pop_front();
        return raw;
    }
    return static_cast<uint32_t>(engine_());
}

int RandomStream::generate() { return getInt(0, 1000); }

int RandomStream::getInt(int a, int b) {
    if (b <= a) {
        return a;
    }
    // 64-bit arithmetic: b - a can exceed the int range (a very negative, b positive).
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
    const uint64_t scaling = uint64_t{0xFFFFFFFFu} / span;
    const uint64_t limit = span * scaling;
    ++draws_;
    uint64_t raw;
    do {
        raw = nextRaw();
    } while (raw >= limit);
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(raw / scaling));
}

float RandomStream::getFloat(float a, float b) {
    ++draws_;
    const uint32_t raw = nextRaw();
    float u = static_cast<float>(raw) / 4294967296.0f;
    if (u >= 1.0f) {
        // Raw values within 128 of 2^32 round to 2^32 as floats; keep the range half-open.
        u = std::nextafter(1.0f, 0.0f);
    }
    return a + (b - a) * u;
}

}  // namespace tovra
