#include "view/Avatar.h"

#include "app/ColorCode.h"
#include "model/PlayerModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "view/AvatarFace.h"

namespace tovra {

Avatar* Avatar::create() {
    return engine::twoPhaseCreate(new Avatar());
}

bool Avatar::init() {
    if (!engine::Node::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.f));
    setContentSize(engine::Size(float(CONTENT_WIDTH), float(CONTENT_HEIGHT)));
    setPosition(0.f, 0.f);
    body_ = engine::Sprite::create();
    face_ = AvatarFace::create(1, 6000000);
    if (body_ == nullptr || face_ == nullptr) {
        return false;
    }
    body_->setCascadeColorEnabled(true);
    addChild(body_, 1);
    face_->setPosition(0.f, 100.f);
    body_->addChild(face_, 4);
    return true;
}

void Avatar::setModel(const std::shared_ptr<PlayerModel>& model, bool standBy) {
    if (!model) {
        return;
    }
    model_ = model;
    playerId_ = model->getId();
    if (standBy) {
        setState(4, true);
    }
}

void Avatar::setState(State state, bool /*randomPhase*/) {
    state_ = state;
}

void Avatar::setHealth(Health health) {
    if (health == health_) {
        return;
    }
    health_ = health;
    const engine::Rgb colour = health == 1 ? ColorCode::AVATAR_BODY_TIRED : engine::Rgb::White;
    body_->setColor(colour);
    face_->setColor(colour);
}

}  // namespace tovra
