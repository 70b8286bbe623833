// tovra::MagicCircleEscapeDialog: at a goal, the choice between the next floor (global event
// 14) and escaping through the magic circle (the escape, then the end of the run: global event
// 48 in the duel tower, else 13). Least form: it keeps the text and the tower configuration; a
// tap on the upper half goes up (closing with event 1), on the lower half escapes (event 2).
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"

namespace tovra {

class MasterTowerConfigModel;

class MagicCircleEscapeDialog : public State {
public:
    enum Event : int { EVENT_UP = 1, EVENT_ESCAPE = 2 };
    static constexpr int GO_UPSTAIRS_EVENT = 14;

    static MagicCircleEscapeDialog* create(const std::string& text, std::shared_ptr<MasterTowerConfigModel> config);

    using State::init;
    virtual bool init(const std::string& text, std::shared_ptr<MasterTowerConfigModel> config);
    void update(float dt) override;
    std::string getName() const override { return "tovra::MagicCircleEscapeDialog"; }

    const std::string& getText() const { return text; }
    const std::shared_ptr<MasterTowerConfigModel>& getConfig() const { return config; }

protected:
    MagicCircleEscapeDialog() = default;

private:
    std::string text;
    std::shared_ptr<MasterTowerConfigModel> config;
};

}  // namespace tovra
