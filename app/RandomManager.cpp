/*
 * Forwards the rules' draws to one stream and hands out the other whole, so drawing from views()
 * does not shift what generate, getInt and getFloat return.
 */
#include "app/RandomManager.h"

namespace tovra {

RandomManager* RandomManager::getInstance() {
    static RandomManager* instance = new RandomManager();
    return instance;
}

void RandomManager::seed(uint32_t value) { rules_.seed(value); }

int RandomManager::generate() { return rules_.generate(); }

int RandomManager::getInt(int a, int b) { return rules_.getInt(a, b); }

float RandomManager::getFloat(float a, float b) { return rules_.getFloat(a, b); }

RandomStream& RandomManager::views() { return views_; }

}  // namespace tovra
