/*
 * The destructor skips unregistering when no director or scheduler exists, so an Updatable may
 * outlive either.
 */
#include "platform/engine/Updatable.h"

#include "platform/engine/Director.h"
#include "platform/engine/Scheduler.h"

namespace engine {

Updatable::~Updatable() {
    if (Director* director = Director::existing()) {
        if (Scheduler* scheduler = director->scheduler()) scheduler->unscheduleUpdate(this);
    }
}

}  // namespace engine
