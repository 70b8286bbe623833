/*
 * Holds one process-wide generator function and passes each floor request to it, logging an error
 * and returning null while none is set.
 */
#include "model/FloorGenerator.h"

#include "platform/base/Log.h"

namespace tovra {

namespace {
// The local static is built on first use, so install does not depend on the initialisation order
// of other units.
FloorGenerator::Function& installed() {
    static FloorGenerator::Function generator;
    return generator;
}
}  // namespace

void FloorGenerator::install(Function generator) { installed() = std::move(generator); }

bool FloorGenerator::isInstalled() { return static_cast<bool>(installed()); }

std::shared_ptr<FloorModel> FloorGenerator::generate(const Rooms& staticRooms, const Rooms& floatingRooms, int width,
                                                     int height) {
    if (!installed()) {
        platform::log(platform::Priority::Error, "FloorGenerator", "no generator installed, no floor made");
        return nullptr;
    }
    return installed()(staticRooms, floatingRooms, width, height);
}

}  // namespace tovra
