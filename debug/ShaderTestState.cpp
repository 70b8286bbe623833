/*
 * Draws two pairs of pictures, the left one plain and the right one through a shader program, and
 * sets the programs' uniforms once in init. The local helpers resolve asset paths, place sprites
 * and labels, and bind programs. A picture or program that can't be made leaves its part out and
 * the screen still opens; init fails only on the view set-up or the close button. After that
 * update just waits for the close event.
 */
#include "debug/ShaderTestState.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/ShaderProgram.h"
#include "platform/engine/ShaderState.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TextureCache.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"

namespace tovra {

namespace {

constexpr const char* kFace = "image/avatar/face/f10.png";
constexpr const char* kDoor = "image/dungeon/common/gate_c_door1.png";
constexpr const char* kMask = "image/dungeon/common/gate_c_mask.png";

std::string asset(const char* path) { return AssetPathLookup::getAssetPath(path); }

// Returns null, with nothing added to the state, when the picture can't be made. The plain samples
// ignore the result; the shader samples check it before they set a tag or uniforms.
engine::Sprite* addSprite(State* state, const char* path, const engine::Vec2& at, float scale) {
    engine::Sprite* sprite = engine::Sprite::create(asset(path));
    if (sprite == nullptr) return nullptr;
    sprite->setPosition(at);
    sprite->setScale(scale);
    state->addChild(sprite);
    return sprite;
}

// The program of two shader assets bound to the sprite; null (the sprite stays plain) when a
// source is missing.
engine::ShaderState* bindProgram(engine::Sprite* sprite, const char* vertex, const char* fragment) {
    // A null sprite is accepted and gives null, so a caller has one result to check before it sets
    // uniforms.
    if (sprite == nullptr) return nullptr;
    engine::ShaderState* state =
        engine::ShaderState::create(engine::ShaderProgram::createFromFiles(asset(vertex), asset(fragment)));
    if (state != nullptr) sprite->setShaderState(state);
    return state;
}

void addLabel(State* state, const char* text, const engine::Vec2& at) {
    if (DefaultLabel* label = DefaultLabel::create(text, 28)) {
        label->setPosition(at);
        state->addChild(label);
    }
}

}  // namespace

ShaderTestState* ShaderTestState::create() { return engine::twoPhaseCreate(new ShaderTestState()); }

bool ShaderTestState::init() {
    if (!initView(true)) return false;
    // Added ahead of the pictures, which go over it; alpha 192 of 255 makes the black about 75%
    // opaque.
    addChild(ScreenManager::getInstance()->createLayerColor(engine::Rgba{0, 0, 0, 192}));

    addSprite(this, kFace, engine::Vec2(220, 800), 1.f);
    engine::Sprite* mosaic = addSprite(this, kFace, engine::Vec2(420, 800), 1.f);
    if (mosaic != nullptr) {
        // Tagged before the program is bound, so the sprite carries its tag even when the program
        // is missing.
        mosaic->setTag(TAG_MOSAIC_FACE);
        if (engine::ShaderState* program = bindProgram(mosaic, "shader/mosaic.vsh", "shader/mosaic.fsh")) {
            program->setUniform("u_mosaicLevel", MOSAIC_LEVEL);
            // Taken from the loaded picture, so another face of a different size needs no change
            // here.
            const engine::Size size = mosaic->getContentSize();
            program->setUniform("u_texSize", engine::Vec2(size.width, size.height));
        }
    }
    addLabel(this, "Mosaic", engine::Vec2(320, 700));
    addLabel(this, "Alpha Mask", engine::Vec2(320, 200));

    addSprite(this, kDoor, engine::Vec2(220, 400), 0.3f);
    engine::Sprite* masked = addSprite(this, kDoor, engine::Vec2(420, 400), 0.3f);
    if (masked != nullptr) {
        masked->setTag(TAG_MASKED_DOOR);
        masked->setBlendFunc(engine::BlendFunc::Normal);
        if (engine::ShaderState* program = bindProgram(masked, "shader/alpha_mask.vsh", "shader/alpha_mask.fsh")) {
            program->setUniform("u_texture", masked->getTexture());
            // The mask picture is loaded for its texture only; it is never shown.
            engine::TextureCache* cache = engine::Director::getInstance()->textureCache();
            // Without a texture cache the uniform is set to null and init carries on.
            program->setUniform("u_mask", cache != nullptr ? cache->load(asset(kMask)) : nullptr);
        }
    }

    CommonButton* close = CommonButton::create(asset("image/ui/btn_close.png"), EVENT_CLOSE);
    if (close == nullptr) return false;
    close->setPosition(engine::Vec2(576, 896));
    // Order 110 keeps the button above the children added without an explicit order.
    addChild(close, 110);
    return true;
}

void ShaderTestState::update(float dt) {
    (void)dt;
    if (popEvent().event == EVENT_CLOSE) StateManager::getInstance()->popState();
}

}  // namespace tovra
