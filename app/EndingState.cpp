/*
 * Holds the values the ending was started with and can paint the final battle's backdrop. create
 * passes its arguments to init, which stores them only once the view is up. createBattleBackground
 * is static and uses none of that state, so any node can be filled without an EndingState.
 */
#include "app/EndingState.h"
#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/ScreenManager.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

EndingState* EndingState::create(std::vector<std::shared_ptr<PlayerModel>> party, int bossId,
                                 bool seenBefore, PHASE_MAIN startPhase, bool endRequest) {
    return engine::twoPhaseCreate(new EndingState(), [&](EndingState* s) {
        return s->init(std::move(party), bossId, seenBefore, startPhase, endRequest);
    });
}

bool EndingState::init(std::vector<std::shared_ptr<PlayerModel>> p, int boss, bool seen,
                       PHASE_MAIN startPhase, bool end) {
    if (!initView(true)) return false;
    // The parameters p, boss, seen and end are named apart from the fields, which equal names
    // would hide.
    party = std::move(p);
    bossId = boss;
    seenBefore = seen;
    phase = startPhase;
    endRequest = end;
    return true;
}

void EndingState::createBattleBackground(engine::Node* node) {
    if (!node) return;
    // A dark ground under the pictures, so a missing picture still hides the room behind.
    if (engine::Sprite* ground = engine::Sprite::create()) {
        const engine::Rect screen = ScreenManager::getInstance()->getFullScreenRect();
        // No picture is loaded for the ground, so its area comes from this rect, sized to the full
        // screen.
        ground->setTextureRect(engine::Rect(0.f, 0.f, screen.size.width, screen.size.height));
        ground->setColor(ColorCode::BLACK);
        ground->setPosition(engine::Vec2(320.f, 480.f));
        node->addChild(ground, 0);
    }
    const char* pictures[] = {"image/ending/battle_bg_sky.png", "image/ending/battle_bg_floor.png"};
    int z = 1;
    for (const char* name : pictures) {
        if (engine::Sprite* picture = engine::Sprite::create(AssetPathLookup::getAssetPath(name))) {
            picture->setPosition(engine::Vec2(320.f, 480.f));
            node->addChild(picture, z);
        }
        // Counts up even when a picture fails to load, so each keeps its own layer: ground 0, sky
        // 1, floor 2. With the sky missing, the floor is still added at 2.
        ++z;
    }
}

}  // namespace tovra
