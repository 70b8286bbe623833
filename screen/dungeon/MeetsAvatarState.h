// tovra::MeetsAvatarState: the meeting with another player's figure in a run. The map form
// shows the met player; the ally form lets the met player join the left or right ally slot
// (global event 15 or 16). Least form: it keeps the player and the form. Map form: a tap
// closes it (event 2). Ally form: a tap on the left third joins on the left (posts 15), on the
// right third joins on the right (posts 16), both closing with event 1; a tap in between
// closes with event 2. The callback given by setCallback runs as it closes. Main thread only.
#pragma once

#include <functional>
#include <memory>

#include "app/State.h"

namespace tovra {

class PlayerModel;

class MeetsAvatarState : public State {
public:
    enum Event : int { EVENT_JOINED = 1, EVENT_LEFT = 2, EVENT_JOIN_LEFT = 3, EVENT_JOIN_RIGHT = 4 };
    static constexpr int JOIN_LEFT_EVENT = 15;
    static constexpr int JOIN_RIGHT_EVENT = 16;

    static MeetsAvatarState* createMap(std::shared_ptr<PlayerModel> player);
    static MeetsAvatarState* createAlly(std::shared_ptr<PlayerModel> player);

    using State::init;
    virtual bool init(std::shared_ptr<PlayerModel> player, bool ally);
    void update(float dt) override;
    std::string getName() const override { return "tovra::MeetsAvatarState"; }

    // Runs once, as the state closes.
    void setCallback(std::function<void()> callback) { closeCallback = std::move(callback); }
    void disableDetailButton() { detailEnabled = false; }
    void enableDetailButton() { detailEnabled = true; }

    const std::shared_ptr<PlayerModel>& getPlayer() const { return player; }
    bool getIsAlly() const { return ally; }
    bool getIsDetailEnabled() const { return detailEnabled; }

protected:
    MeetsAvatarState() = default;

private:
    void close(int event);

    std::shared_ptr<PlayerModel> player;
    bool ally = false;
    bool detailEnabled = true;
    std::function<void()> closeCallback;
};

}  // namespace tovra
