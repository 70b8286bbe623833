// tovra::MeetsAvatarState: the meeting with another player's avatar in a room of a run. It
// shows the player's name, a hello bubble, a second bubble (together in an ally meeting, get
// map in a map meeting) and a detail button (the player's sheet).
//   - Hello gives turns (2, or 2 x (allies + 1) in towers of avatar allies), counts a greeting,
//     makes the room an already-met avatar (type 5), saves the run and closes with (0, 0).
//   - Together adds the avatar as an ally (through the replacement dialog when the party is
//     full), empties the room (type 0), saves, posts global event 15 or 16 for the place it
//     took and closes with (1, 0) after the party message.
//   - Get map takes a map to the player's tower into the carried items (a duplicate only says
//     so; full items offer to discard one first), makes the room type 5, saves and closes with
//     (0, 0) after the map notice.
// The exit callback set with setCallback runs whenever the state leaves the scene. Main thread
// only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/State.h"

class AvatarSerifButton;

namespace tovra {

class PlayerModel;

class MeetsAvatarState : public State {
public:
    enum Type : int { TYPE_MAP = 0, TYPE_ALLY = 1 };
    // Button events.
    enum Event : int { EVENT_TOGETHER = 1, EVENT_GET_MAP = 2, EVENT_DETAIL = 3, EVENT_HELLO = 4 };
    // Closing event after a join (a hello or a map close with 0).
    static constexpr int EVENT_JOINED = 1;
    static constexpr int JOIN_LEFT_EVENT = 15;
    static constexpr int JOIN_RIGHT_EVENT = 16;
    static constexpr int MAP_ITEM_ID = 5000007;
    static constexpr int TAG_DETAIL = 0;
    static constexpr int TAG_NAME = 1;
    static constexpr int TAG_MAP_ICON = 2;

    static MeetsAvatarState* createMap(std::shared_ptr<PlayerModel> player);
    static MeetsAvatarState* createAlly(std::shared_ptr<PlayerModel> player);
    static MeetsAvatarState* create(int type, std::shared_ptr<PlayerModel> player);

    // The turns a hello gives.
    static int getAlleCount();

    using State::init;
    virtual bool init(int type, std::shared_ptr<PlayerModel> player);
    void onEnter() override;
    void onExit() override;
    void onResume() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::MeetsAvatarState"; }

    // The exit callback (replaces an earlier one).
    void setCallback(std::function<void()> callback) { exitCallback = std::move(callback); }
    void enableDetailButton();
    void disableDetailButton();

    std::shared_ptr<PlayerModel> getPlayerModel() const { return player; }
    const std::shared_ptr<PlayerModel>& getPlayer() const { return player; }
    bool getIsAlly() const { return type == TYPE_ALLY; }
    AvatarSerifButton* getHelloButton() const { return helloButton; }
    AvatarSerifButton* getSecondButton() const { return secondButton; }

protected:
    MeetsAvatarState() = default;

private:
    void clearStage();
    void eventAlle();
    void eventTogether();
    void addAvatar();
    void eventMap();
    void tryMap();
    void finishRoom(int roomType);
    void bubblesIn();

    int type = TYPE_MAP;
    std::shared_ptr<PlayerModel> player;
    AvatarSerifButton* helloButton = nullptr;  // children
    AvatarSerifButton* secondButton = nullptr;
    std::function<void()> exitCallback;
};

}  // namespace tovra
