// One stream of random numbers: a 32-bit Mersenne Twister (std::mt19937) and the draws made
// from it. Every draw is made from raw 32-bit outputs in one fixed way (below), so the same
// seed and the same sequence of calls give the same numbers on every platform.
// Main thread only; no lock.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace tovra {

class RandomStream {
public:
    // Seeded once from std::random_device("default").
    RandomStream();

    // Restarts the generator from `value`, for reproducible runs in tests and tools.
    void seed(uint32_t value);

    // Uniform in 0..999, drawn as getInt(0, 1000).
    int generate();
    // Uniform in a..b-1 (b exclusive). Downscaling with rejection: s = b - a,
    // scaling = (2^32 - 1) / s, limit = s * scaling; raw outputs >= limit are drawn again and the
    // result is a + raw / scaling. With b <= a the range is empty and the result is a (no draw).
    int getInt(int a, int b);
    // a + (b - a) * u with u = float(raw) / 2^32 from one raw output, in single precision.
    // u is kept below 1 (the one value that rounds up to 1 becomes the largest float below 1).
    float getFloat(float a, float b);

    // Test hook. Raw outputs fed here are used, in order, in place of the generator's until they
    // run out (then the generator goes on where it stood); the draws above make the same
    // arithmetic of them. seed() drops what is left of them.
    void feedRaw(const std::vector<uint32_t>& raws);
    // Draws made (generate, getInt with a range, getFloat) since the last reset, each counted
    // once however many raw outputs it took.
    uint64_t getDrawCount() const { return draws_; }
    void resetDrawCount() { draws_ = 0; }

private:
    uint32_t nextRaw();

    std::mt19937 engine_;
    std::deque<uint32_t> fed_;
    uint64_t draws_ = 0;
};

}  // namespace tovra
