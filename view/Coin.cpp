/*
 * Builds a coin or sack over a shadow and animates it in two stages. The coin node itself stays
 * where its parent put it; only the body and shadow children move, in coordinates relative to the
 * coin. dropping throws the body out and, once it has landed, calls takeUp, which cancels whatever
 * still runs and flies the body to the target. There the sound plays, the callback runs and the
 * node removes itself, in that order. takeUp can also be called alone.
 */
#include "view/Coin.h"

#include <vector>

#include "Classes/Util/AssetPathLookup.h"
#include "app/RandomManager.h"
#include "app/SE.h"
#include "platform/engine/Actions.h"
#include "platform/engine/FrameSequence.h"
#include "platform/engine/ImageFrame.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TextureCache.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

namespace act = engine::act;
using engine::EaseKind;

namespace {

constexpr float kFrameSize = 90.f;
constexpr int kFrames = 6;

RandomStream& views() { return RandomManager::getInstance()->views(); }

}  // namespace

Coin* Coin::create(int type, float scale) {
    return engine::twoPhaseCreate(new Coin(), [&](Coin* c) { return c->init(type, scale); });
}

bool Coin::init(int type, float scale) {
    if (!Node::init()) return false;
    type_ = type;
    engine::Node* body = nullptr;
    float referenceWidth = 0;
    if (type == COIN_TYPE_COIN) {
        // The spinning sprite sits inside a holder, which becomes the body. Moves act on the
        // holder, so takeUp can stop the body's actions without stopping the spin, which runs on
        // the sprite.
        engine::Node* holder = engine::Node::create();
        const std::string path = AssetPathLookup::getAssetPath("image/ui/coin.png");
        const int first = views().getInt(0, 5);
        engine::Sprite* spin = engine::Sprite::create(path, engine::Rect(first * kFrameSize, 0, kFrameSize, kFrameSize));
        engine::Texture* texture = spin->getTexture();
        std::vector<engine::ImageFrame*> frames;
        for (int i = 0; i < kFrames && texture; ++i) {
            // The frames wrap round from a random first cell, so coins made together do not turn
            // in step: first = 4 gives cells 4, 5, 0, 1, 2, 3. One turn takes 6/15 = 0.4 s.
            // Without a texture the list stays empty and no spin is started.
            const int cell = (first + i) % kFrames;
            frames.push_back(engine::ImageFrame::create(texture, engine::Rect(cell * kFrameSize, 0, kFrameSize, kFrameSize)));
        }
        if (!frames.empty()) {
            spin->runAction(act::repeatForever(act::playFrames(engine::FrameSequence::create(frames, 1.f / 15.f))));
        }
        spin->setAnchorPoint({0.5f, 0.f});
        spin->setScale(scale);
        spin->setRotation(views().getFloat(0, 1) * 10.f - 5.f);
        holder->addChild(spin, 2);
        body = holder;
        referenceWidth = kFrameSize;
    } else {
        engine::Sprite* sack = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/coin_sack.png"));
        sack->setScale(scale);
        sack->setAnchorPoint({0.5f, 0.f});
        body = sack;
        referenceWidth = sack->getContentSize().width;
    }
    engine::Sprite* shadow = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/shadow.png"));
    shadow->setOpacity(180);
    const float shadowWidth = shadow->getContentSize().width;
    // A shadow picture of no width keeps its own scale rather than dividing by zero.
    shadow->setScale(shadowWidth > 0 ? float(int(referenceWidth * scale)) / shadowWidth : 1.f);
    addChild(shadow, 0, SHADOW_TAG);
    addChild(body, 0, BODY_TAG);
    return true;
}

// Uses random values for the throw: s is the sideways reach (-280 to 280), h the peak height (160
// to 360) and t the main duration in seconds. The body starts a fifth of the way along, rises to h
// in 0.2 t and then falls by dropY - h. With s = 100 and h = 200 it starts at (20, 40), peaks at y
// = 200 and comes to rest at (100 + dropX, dropY).
void Coin::dropping(int targetX, int targetY, int dropX, int dropY, std::function<void()> done) {
    const float s = views().getFloat(0, 1) * 560.f - 280.f;
    const float h = views().getFloat(0, 1) * 200.f + 160.f;
    const float t = views().getFloat(0.8f, 1.1f);
    engine::Node* body = getBody();
    engine::Node* shadow = getShadow();
    body->setPosition(0.2f * s, 0.2f * h);
    shadow->setPositionX(0.2f * s);
    // Read before the shadow is shrunk to nothing, because the bounce later grows it back to this
    // size.
    const float shadowScale = shadow->getScale();
    shadow->setScale(0);

    runAction(act::parallel({
        act::onTarget(body, act::sequence({
                                act::parallel({
                                    act::ease(EaseKind::QuadOut, act::moveBy(t, {0.8f * s, 0})),
                                    act::sequence({act::ease(EaseKind::QuadOut, act::moveBy(0.2f * t, {0, 0.8f * h})),
                                                   act::ease(EaseKind::BounceOut, act::moveBy(t, {float(dropX), dropY - h}))}),
                                }),
                            })),
        act::onTarget(shadow, act::parallel({
                                  act::ease(EaseKind::QuadOut, act::moveBy(t, {0.8f * s, float(dropY)})),
                                  act::sequence({act::delay(0.2f * t),
                                                 act::ease(EaseKind::BounceOut, act::scaleTo(t, shadowScale))}),
                              })),
    }));
    // The landing ends the longer branch (1.2 t); the flight starts from there.
    runAction(act::sequence({act::delay(1.2f * t), act::call([this, targetX, targetY, done] {
                                 takeUp(targetX, targetY, done);
                             })}));
}

void Coin::takeUp(int targetX, int targetY, std::function<void()> done) {
    // When dropping leads here, this also stops the sequence that made the call. done was passed
    // by value, so it does not depend on that sequence's closure.
    stopAllActions();
    engine::Node* body = getBody();
    engine::Node* shadow = getShadow();
    body->stopAllActions();
    shadow->stopAllActions();
    // The target and curve points are given in the parent's space but the body moves relative to
    // the coin, so the coin's own position is subtracted. A coin at (384, 120) with target (100,
    // 900) sends its body to (-284, 780).
    const float px = float(int(getPositionX()));
    const float py = float(int(getPositionY()));
    runAction(act::parallel({
        act::onTarget(shadow, act::sequence({act::ease(EaseKind::QuadOut, act::scaleTo(0.2f, 0)), act::hide()})),
        act::sequence({
            act::onTarget(body, act::ease(EaseKind::QuadIn, act::bezierTo(0.5f, {70 - px, 200 - py}, {110 - px, 600 - py},
                                                                          {targetX - px, targetY - py}))),
            act::call([done] {
                // One of two clinks is picked at random. The callback runs while the coin is still
                // in the tree; the removal is the next step of the sequence.
                SE::play(views().getFloat(0, 1) < 0.5f ? "se_coin1" : "se_coin2", 0.5f);
                if (done) done();
            }),
            act::removeNode(),
        }),
    }));
}

}  // namespace tovra
