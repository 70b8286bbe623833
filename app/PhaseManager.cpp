/*
 * Plain storage for two numbers behind one lazily made instance: the setters check nothing, and
 * setting one phase leaves the other as it was.
 */
#include "app/PhaseManager.h"

namespace tovra {

PhaseManager* PhaseManager::getInstance() {
    static PhaseManager* instance = new PhaseManager();
    return instance;
}

void PhaseManager::init() {
    currentPhase_ = 0;
    nextPhase_ = 0;
}

int PhaseManager::getCurrentPhase() const { return currentPhase_; }
void PhaseManager::setCurrentPhase(int phase) { currentPhase_ = phase; }
int PhaseManager::getNextPhase() const { return nextPhase_; }
void PhaseManager::setNextPhase(int phase) { nextPhase_ = phase; }

}  // namespace tovra
