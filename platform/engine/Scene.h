// Scene: the root of a displayed tree. Anchor (0.5, 0.5) ignored for position and content size
// = visible size. The director runs one scene at a time (see Director.h for when scene
// switches happen).
#pragma once

#include "platform/engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene();
};

}  // namespace engine
