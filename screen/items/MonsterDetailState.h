// tovra::MonsterDetailState: the page of one monster of the monster book: the monster standing
// in a room, and a window with its album number and name, attack attribute, blood, weak
// points, skill, drops (names of items in the player's item book, "???" for the others) and
// statuses. A flick to the left shows the next monster of the book's order and one to the
// right the previous one (nothing at either end): the room slides out and the new one in while
// the window is rebuilt, touches locked until the new window is in, and the flick callback is
// told the id moved to. Event 1 closes. Everything comes from master data and the item book;
// nothing is sent or stored. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/State.h"

namespace tovra {

class DefaultLabel;
class MasterMonsterModel;
class Room;
class Window;

class MonsterDetailState : public State {
public:
    enum Event : int { EVENT_CLOSE = 1 };
    enum Direction : int { NEXT = 1, PREVIOUS = 2 };
    static constexpr float ROOM_SLIDE = 768.f;
    static constexpr float ROOM_ENTRY = 832.f;
    static constexpr float ROOM_Y = 360.f;
    using FlickCallback = std::function<void(int monsterId)>;

    // The page of the monster with that id; when the id is not in the list the index stays 0
    // but the page still shows that monster.
    static MonsterDetailState* create(const std::vector<std::shared_ptr<MasterMonsterModel>>& monsters, int monsterId);
    using State::init;
    virtual bool init(const std::vector<std::shared_ptr<MasterMonsterModel>>& monsters, int monsterId);
    void update(float dt) override;

    void setOnFlickedCallback(FlickCallback callback) { onFlicked = std::move(callback); }
    const FlickCallback& getOnFlickedCallback() const { return onFlicked; }

    // The skill text of a monster (see the window's skill row).
    static std::string skillText(const MasterMonsterModel& monster);
    // The drops text: names of items in the item book, "???" for the others, "txt_none" for none.
    static std::string dropText(const MasterMonsterModel& monster);

    int getIndex() const { return index; }
    Room* getRoom() const { return room; }
    Window* getMonsterWindow() const { return monsterWindow; }
    // The value texts of the window in their order: attribute, blood, weak points, skill, drops.
    std::vector<std::string> getValueTexts() const;
    // The value label at `index` in that order, or null.
    DefaultLabel* getValueLabel(int index) const;

protected:
    MonsterDetailState() = default;

private:
    void createRoom(int monsterId);
    void createWindow(const std::shared_ptr<MasterMonsterModel>& monster);
    void swipe(Direction direction);

    Room* room = nullptr;         // children
    Room* leavingRoom = nullptr;
    Window* monsterWindow = nullptr;
    std::vector<std::shared_ptr<MasterMonsterModel>> monsters;
    FlickCallback onFlicked;
    int index = 0;
};

}  // namespace tovra
