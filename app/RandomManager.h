// The random-number source of the game: two independent streams (RandomStream), each seeded
// once from the system's random device. The game rules (battles, floors) draw from the first
// through the methods below; what only shows on screen (canned animations, world views, debug
// markers) draws from views(). So a seeded run of the rules replays to the same results with
// its screens shown or not. Main thread only; no lock.
#pragma once

#include <cstdint>

#include "app/RandomStream.h"

namespace tovra {

class RandomManager {
public:
    // Created on first use, never destroyed.
    static RandomManager* getInstance();

    // The rules' stream (see RandomStream for how each draw is made).
    void seed(uint32_t value);
    int generate();
    int getInt(int a, int b);
    float getFloat(float a, float b);

    // The rules' stream itself, for the test hook (fed raw outputs, draw count).
    RandomStream& rules() { return rules_; }
    // The views' stream; tests seed it on its own.
    RandomStream& views();

private:
    RandomManager() = default;

    RandomStream rules_;
    RandomStream views_;
};

}  // namespace tovra
