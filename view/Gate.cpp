/*
 * Assembles a room's gate from layered pictures chosen by wall direction and room image. init
 * builds the frame and, on the far and side walls, a mask behind it; addDoor later adds a door
 * clipped by a stencil, with a keyhole and a suit mark where the key calls for them. The direction
 * and image type stored by init steer addDoor, so init must come first. The near wall is drawn
 * larger and through an alpha-mask shader.
 */
#include "view/Gate.h"

#include "Classes/Util/AssetPathLookup.h"
#include "platform/engine/ClipNode.h"
#include "platform/engine/Director.h"
#include "platform/engine/ShaderProgram.h"
#include "platform/engine/ShaderState.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TextureCache.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

namespace {

engine::Sprite* picture(const std::string& name) {
    return engine::Sprite::create(AssetPathLookup::getAssetPath(name));
}

std::string numbered(const char* head, int n) {
    return std::string(head) + std::to_string(n) + ".png";
}

// Both tests are ranges over the key ids, so they rely on the order of the enum: an id placed
// between the two ends counts as locked or marked too.
bool isLocked(int keyId) {
    return keyId >= Gate::KEY_PLAIN && keyId <= Gate::KEY_HEART;
}

bool hasMark(int keyId) {
    return keyId >= Gate::KEY_SPADE && keyId <= Gate::KEY_HEART;
}

}  // namespace

Gate* Gate::create(Direction direction, Room::RoomImageType image) {
    return engine::twoPhaseCreate(new Gate(), [&](Gate* g) { return g->init(direction, image); });
}

bool Gate::init(Direction dir, Room::RoomImageType image) {
    if (!ViewBase::init()) {
        return false;
    }
    direction = dir;
    imageType = image;
    switch (direction) {
    case DIRECTION_FAR:
        frame = picture(numbered("image/dungeon/room/gate_c_", image));
        // The frame at z 5 covers the mask at z 1 and leaves room between them for the door, which
        // addDoor puts at z 4.
        addChild(frame, 5);
        mask = picture("image/dungeon/common/gate_c_door_mask.png");
        mask->setPosition(0.f, -35.f);
        addChild(mask, 1);
        floor = picture(numbered("image/dungeon/room/gate_c_floor_", image));
        floor->setAnchorPoint(engine::Vec2(0.f, 0.f));
        // As a child of the mask, the floor follows the mask's shift of -35.
        mask->addChild(floor);
        break;
    case DIRECTION_NEAR:
        frame = picture(numbered("image/dungeon/room/gate_c_", image));
        frame->setScale(2.8f);
        frame->setPositionY(380.f);
        // 153 of 255 dims the frame to 0.6 of its brightness.
        frame->setColor(engine::Rgb(153, 153, 153));
        applyAlphaMask(frame, NEAR_MASK);
        addChild(frame, 4);
        break;
    case DIRECTION_LEFT:
    case DIRECTION_RIGHT:
        frame = picture(numbered("image/dungeon/room/gate_s_", image));
        // Both side walls share one set of pictures, mirrored for the left.
        frame->setFlippedX(direction == DIRECTION_LEFT);
        addChild(frame, 5);
        mask = picture(numbered("image/dungeon/room/gate_s_mask_", image));
        mask->setPosition(0.f, -30.f);
        mask->setFlippedX(direction == DIRECTION_LEFT);
        addChild(mask, 1);
        break;
    // Another direction adds no pictures, but init still succeeds.
    default:
        break;
    }
    return true;
}

bool Gate::isBigRoom() const {
    return imageType == 2 || imageType == 3;
}

std::string Gate::getMarkPostFix(KeyId keyId) {
    switch (keyId) {
    case KEY_DIAMOND:
        return DoorMarkDiamond;
    case KEY_CLUB:
        return DoorMarkClub;
    case KEY_HEART:
        return DoorMarkHeart;
    // Every other key falls back to the spade, even one without a mark, so callers test hasMark
    // first.
    default:
        return DoorMarkSpade;
    }
}

std::string Gate::getMarkSymbolForFront(int keyId) {
    return DoorFrontPrefix + getMarkPostFix(keyId);
}

std::string Gate::getMarkSymbolForSide(int keyId) {
    return DoorSidePrefix + getMarkPostFix(keyId);
}

std::string Gate::getMarkPicture(bool front, int keyId) {
    return "image/dungeon/mark/" + (front ? getMarkSymbolForFront(keyId) : getMarkSymbolForSide(keyId));
}

// Draws the sprite through a shader that is given the sprite's texture and a mask picture. The
// texture is the one the sprite has at this moment, so call this after the picture is set. If no
// shader state can be made, the sprite keeps its present one, though its blend mode has already
// become Normal.
void Gate::applyAlphaMask(engine::Sprite* sprite, const std::string& maskPicture) {
    if (sprite == nullptr) return;
    sprite->setBlendFunc(engine::BlendFunc::Normal);
    engine::ShaderProgram* program = engine::ShaderProgram::createFromFiles(
        AssetPathLookup::getAssetPath(ALPHA_MASK_VSH), AssetPathLookup::getAssetPath(ALPHA_MASK_FSH));
    engine::ShaderState* state = engine::ShaderState::create(program);
    if (state == nullptr) return;
    state->setUniform("u_texture", sprite->getTexture());
    engine::TextureCache* cache = engine::Director::instance()->textureCache();
    state->setUniform("u_mask", cache != nullptr ? cache->load(AssetPathLookup::getAssetPath(maskPicture)) : nullptr);
    sprite->setShaderState(state);
}

void Gate::addDoor(int keyId) {
    const bool front = direction == DIRECTION_FAR || direction == DIRECTION_NEAR;
    // Leaves before anything is created for an unknown direction; past this point one of the cases
    // below sets the stencil.
    if (!front && direction != DIRECTION_LEFT && direction != DIRECTION_RIGHT) return;
    const char* kind = front ? "image/dungeon/common/gate_c_door" : "image/dungeon/common/gate_s_door";
    // Door picture 3 is for keys with a suit mark, 2 for the plain key and 1 for the rest.
    const int number = hasMark(keyId) ? 3 : (keyId == KEY_PLAIN ? 2 : 1);
    engine::Sprite* newDoor = picture(numbered(kind, number));
    engine::Sprite* keyhole = nullptr;
    engine::Sprite* newMark = nullptr;
    const bool nearWall = direction == DIRECTION_NEAR;
    // The near wall gets neither keyhole nor mark, whatever the key, so its case below positions
    // none.
    if (isLocked(keyId) && !nearWall) {
        keyhole = picture(front ? "image/dungeon/common/gate_c_keyhole.png" : "image/dungeon/common/gate_s_keyhole.png");
        if (isBigRoom()) keyhole->setScale(0.7f);
        // The keyhole belongs to the door, so it is clipped and moved along with it.
        newDoor->addChild(keyhole);
    }
    if (hasMark(keyId) && !nearWall) {
        newMark = picture(getMarkPicture(front, keyId));
        newMark->setBlendFunc(engine::BlendFunc::Multiply);
    }

    engine::Sprite* stencil = nullptr;
    engine::Vec2 holderAt;
    int holderZ = 4;
    switch (direction) {
    case DIRECTION_FAR:
        stencil = picture("image/dungeon/common/gate_c_door_mask.png");
        holderAt = engine::Vec2(0.f, -35.f);
        if (keyhole != nullptr) keyhole->setPosition(110.f, 150.f);
        if (newMark != nullptr) newMark->setPosition(0.f, 152.f);
        break;
    case DIRECTION_NEAR:
        stencil = picture("image/dungeon/common/gate_c_door_mask.png");
        stencil->setScale(2.38f);
        holderAt = engine::Vec2(0.f, 210.f);
        // The near frame sits at z 4, so 8 puts this door in front of it, while the default of 4
        // keeps the other doors behind their frames at 5.
        holderZ = 8;
        newDoor->setOpacity(200);
        applyAlphaMask(newDoor, NEAR_MASK);
        break;
    case DIRECTION_LEFT:
    case DIRECTION_RIGHT: {
        const bool left = direction == DIRECTION_LEFT;
        stencil = picture(numbered("image/dungeon/room/gate_s_mask_", imageType));
        stencil->setFlippedX(left);
        holderAt = engine::Vec2(0.f, -25.f);
        newDoor->setFlippedX(left);
        newDoor->setScale(1.f);
        if (keyhole != nullptr) {
            // Mirroring the sprite does not mirror its position, so each side has its own x.
            keyhole->setPosition(left ? 46.f : 56.f, 210.f);
            keyhole->setFlippedX(left);
        }
        if (newMark != nullptr) {
            newMark->setPosition(left ? 17.f : -17.f, 220.f);
            newMark->setFlippedX(left);
        }
        break;
    }
    default:
        break;
    }
    engine::ClipNode* holder = engine::ClipNode::create(stencil);
    holder->setAlphaThreshold(0.f);
    holder->setPosition(holderAt);
    holder->addChild(newDoor);
    addChild(holder, holderZ);
    // The mark hangs on the gate itself and not on the door: the stencil does not clip it, it does
    // not follow the door when that moves, and at z 7 it lies above the frame.
    if (newMark != nullptr) addChild(newMark, 7);
    door = newDoor;
    doorHolder = holder;
    // A door without a mark leaves the field as it was.
    if (newMark != nullptr) mark = newMark;
}

}  // namespace tovra
