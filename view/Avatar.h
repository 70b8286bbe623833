// tovra::Avatar: the drawn figure of a player or guardian, a 150 x 300 node (anchor bottom
// centre) that is dressed from a PlayerModel and animated by a state number.
// This form keeps the model, the state and the health and tints its body by the health; the
// body parts and the state animations are not drawn yet. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Node.h"

class AvatarFace;

namespace engine {
class Sprite;
}

namespace tovra {

class PlayerModel;

// 0 normal, 1 tired (drawn in ColorCode::AVATAR_BODY_TIRED).
using Health = int;

class Avatar : public engine::Node {
public:
    // 0 to 17 by number; 3 resets the pose, 4 is the stand-by.
    using State = int;

    static constexpr int CONTENT_WIDTH = 150;
    static constexpr int CONTENT_HEIGHT = 300;

    static Avatar* create();

    bool init() override;

    // Dresses the figure as that player or guardian; with true it then enters state 4. An empty
    // model changes nothing.
    virtual void setModel(const std::shared_ptr<PlayerModel>& model, bool standBy);
    virtual void setState(State state, bool randomPhase);
    virtual State getState() const { return state_; }
    virtual void setHealth(Health health);
    virtual Health getHealth() const { return health_; }

    std::shared_ptr<PlayerModel> getModel() const { return model_; }
    const std::string& getPlayerId() const { return playerId_; }
    engine::Sprite* getBody() const { return body_; }
    AvatarFace* getFace() const { return face_; }

protected:
    Avatar() = default;

private:
    engine::Sprite* body_ = nullptr;  // child; every part hangs below it
    AvatarFace* face_ = nullptr;      // child of the body
    std::shared_ptr<PlayerModel> model_;
    State state_ = 0;
    Health health_ = 0;
    std::string playerId_;
};

}  // namespace tovra
