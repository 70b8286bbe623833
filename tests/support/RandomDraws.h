// Chosen draws for the game rules' random stream: the raw 32-bit output that makes a draw give
// the wanted value through RandomStream's own arithmetic, to feed with
// RandomManager::getInstance()->rules().feedRaw({...}).
#pragma once

#include <cstdint>

namespace testsupport {

// getInt(a, b) == value (a <= value < b).
constexpr uint32_t rawInt(int a, int b, int value) {
    const uint64_t scaling = uint64_t{0xFFFFFFFFu} / static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(value) - a) * scaling);
}
// generate() == g (0..999).
constexpr uint32_t rawGenerate(int g) { return rawInt(0, 1000, g); }
// getInt(0, 100) == r, the percent rolls.
constexpr uint32_t rawPercent(int r) { return rawInt(0, 100, r); }
// getFloat(0, 1) == u, for u a multiple of 2^-32 (0.5, 0.25, ...) or the nearest below it.
constexpr uint32_t rawUnit(double u) { return static_cast<uint32_t>(u * 4294967296.0); }

}  // namespace testsupport
