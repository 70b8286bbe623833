// TowerNameBarEffect: the headline that announces a tower's name, started at creation: the bar
// "image/home/common/headline.png" opens in 0.3 s, stays 1.5 s and closes in 0.3 s while the
// name (an EdgeLabel at size 30) fades in and out inside it; then the callback (when set) and
// removal. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Node.h"

class TowerNameBarEffect : public engine::Node {
public:
    static TowerNameBarEffect* create(std::string name, const std::function<void()>& callback);

    using Node::init;
    virtual bool init(std::string name, const std::function<void()>& callback);

protected:
    TowerNameBarEffect() = default;
};
