// tovra::Gate: one gate of a room: the opening in the far wall, in the near wall (seen from
// behind, large and half transparent, drawn with the alpha-mask shader), or in the left or right
// wall, and the doors put into it, each cut to the opening by a clipping node, with a keyhole
// and a card-suit mark for locked doors. The room places the gates and slides their doors.
// Main thread only.
#pragma once

#include <string>

#include "app/ViewBase.h"
#include "view/Room.h"

namespace engine {
class ClipNode;
class Sprite;
}  // namespace engine

namespace tovra {

class Gate : public ViewBase {
public:
    using Direction = int;
    static constexpr Direction DIRECTION_FAR = 0;
    static constexpr Direction DIRECTION_NEAR = 1;
    static constexpr Direction DIRECTION_LEFT = 2;
    static constexpr Direction DIRECTION_RIGHT = 3;

    // The master item id of the key a door needs; other values are doors without a lock.
    using KeyId = int;
    static constexpr KeyId KEY_PLAIN = 5000002;
    static constexpr KeyId KEY_SPADE = 5000003;
    static constexpr KeyId KEY_DIAMOND = 5000004;
    static constexpr KeyId KEY_CLUB = 5000005;
    static constexpr KeyId KEY_HEART = 5000006;

    static constexpr const char* DoorFrontPrefix = "gate_c_";
    static constexpr const char* DoorSidePrefix = "gate_s_";
    static constexpr const char* DoorMarkSpade = "mark1.png";
    static constexpr const char* DoorMarkHeart = "mark2.png";
    static constexpr const char* DoorMarkDiamond = "mark3.png";
    static constexpr const char* DoorMarkClub = "mark4.png";

    static constexpr const char* ALPHA_MASK_VSH = "shader/alpha_mask.vsh";
    static constexpr const char* ALPHA_MASK_FSH = "shader/alpha_mask.fsh";
    static constexpr const char* NEAR_MASK = "image/dungeon/common/gate_c_mask.png";

    static Gate* create(Direction direction, Room::RoomImageType image);

    using ViewBase::init;
    virtual bool init(Direction direction, Room::RoomImageType image);

    // Puts a new door into the gate (each call adds a new door holder).
    void addDoor(int keyId);
    // Image types 2 and 3: keyholes are drawn at 0.7.
    bool isBigRoom() const;

    static std::string getMarkPostFix(KeyId keyId);
    static std::string getMarkSymbolForFront(int keyId);
    static std::string getMarkSymbolForSide(int keyId);
    // The mark picture of a locked door with a mark, on a front or a side gate.
    static std::string getMarkPicture(bool front, int keyId);

    // Draws `sprite` with the alpha-mask program, its own texture as "u_texture" and the mask
    // picture's as "u_mask". Without both shader sources the sprite stays plain.
    static void applyAlphaMask(engine::Sprite* sprite, const std::string& maskPicture);

    Direction getDirection() const { return direction; }
    // The newest door, its holder and mark (null before addDoor).
    engine::Sprite* getDoor() const { return door; }
    engine::ClipNode* getDoorHolder() const { return doorHolder; }
    engine::Sprite* getMark() const { return mark; }
    engine::Sprite* getFrame() const { return frame; }
    engine::Sprite* getMask() const { return mask; }
    engine::Sprite* getFloor() const { return floor; }

protected:
    Gate() = default;

private:
    engine::Sprite* door = nullptr;        // content of doorHolder
    engine::Sprite* mask = nullptr;        // child
    engine::Sprite* frame = nullptr;       // child
    engine::Sprite* floor = nullptr;       // child of mask
    Direction direction = DIRECTION_FAR;
    engine::ClipNode* doorHolder = nullptr;  // child
    engine::Sprite* mark = nullptr;        // child
    Room::RoomImageType imageType = 0;
};

}  // namespace tovra
