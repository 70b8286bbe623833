#include "app/LoadingState.h"

#include "app/StateManager.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Node.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

LoadingState* LoadingState::create(Type type) {
    return engine::twoPhaseCreate(new LoadingState(), [type](LoadingState* s) { return s->init(type); });
}

bool LoadingState::init(Type type) {
    type_ = type;
    const bool dimmed = type == TYPE_CENTER_DIMMED;
    if (!initView(dimmed)) return false;
    if (background) background->setOpacity(127);
    spinner_ = engine::Node::create();
    if (!spinner_) return false;
    spinner_->setPosition(320.f, dimmed ? 480.f : 300.f);
    addChild(spinner_);
    setWindow(spinner_);
    return true;
}

void LoadingState::done() {
    if (!isRunning() || StateManager::getInstance()->getCurrent() != this) return;
    AnimOut([] { StateManager::getInstance()->popState(); });
}

}  // namespace tovra
