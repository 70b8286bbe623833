/*
 * Puts the button, propeller and board under one body node, so that squashing the body moves all
 * three together. The propeller has three states, each set by its own method, and each method
 * first stops the running actions and sets the position again, so they can be called in any order.
 * The board is independent of them and has its own pair of methods.
 */
#include "view/Shop.h"

#include <vector>

#include "Classes/Util/AssetPathLookup.h"
#include "platform/engine/Actions.h"
#include "platform/engine/FrameSequence.h"
#include "platform/engine/ImageFrame.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"

namespace tovra {

namespace act = engine::act;
using engine::EaseKind;

namespace {

// A row of four frames lasts 0.1 s at this rate.
constexpr float kFrameSeconds = 0.025f;

// The frames of the propeller sheet's rows `first` to `last`, left to right, four to a row.
engine::FrameSequence* rows(engine::Sprite* sheet, int first, int last, float delay) {
    // Stays empty when the sheet has no texture. Otherwise cells are cut by position: row 2,
    // column 3 is the 128 x 105 area at (384, 210).
    std::vector<engine::ImageFrame*> frames;
    if (sheet->getTexture()) {
        for (int row = first; row <= last; ++row) {
            for (int column = 0; column < 4; ++column) {
                frames.push_back(engine::ImageFrame::create(
                    sheet->getTexture(), engine::Rect(column * Shop::FRAME_WIDTH, row * Shop::FRAME_HEIGHT,
                                                      Shop::FRAME_WIDTH, Shop::FRAME_HEIGHT)));
            }
        }
    }
    return engine::FrameSequence::create(frames, delay);
}

}  // namespace

Shop* Shop::create() { return engine::twoPhaseCreate(new Shop()); }

bool Shop::init() {
    if (!ViewBase::init()) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    body = ViewBase::create();
    body->setCascadeColorEnabled(true);
    body->setCascadeOpacityEnabled(true);
    addChild(body);

    propeller = engine::Sprite::create(AssetPathLookup::getAssetPath("image/home/common/shop_propeller.png"),
                                       engine::Rect(0, 0, FRAME_WIDTH, FRAME_HEIGHT));
    propeller->setAnchorPoint({0.5f, 0.06f});
    propeller->setPositionY(100);
    propeller->setVisible(false);
    body->addChild(propeller, 2);

    shopButton = CommonButton::create(AssetPathLookup::getAssetPath("image/home/common/shop.png"), SHOP_EVENT);
    // The other methods do not test their children, so a shop without its button fails to
    // initialise.
    if (!shopButton) return false;
    shopButton->setAnchorPoint({0.5f, 0.074f});
    shopButton->setScaleAnim(false);
    shopButton->setName("home.shop");
    body->addChild(shopButton, 2);

    board = engine::Sprite::create(AssetPathLookup::getAssetPath("image/home/common/shop_board.png"));
    board->setAnchorPoint({0.5f, 0.06f});
    board->setVisible(false);
    // Order 1 puts the board behind the button and propeller, which have 2.
    body->addChild(board, 1);
    return true;
}

// A fold that is cut short leaves the body squashed, so stopping its spring must go with restoring
// the scale.
void Shop::resetBody() {
    body->stopAllActions();
    body->setScale(1);
}

void Shop::spinPropeller() {
    resetBody();
    propeller->stopAllActions();
    propeller->setVisible(true);
    propeller->setPositionY(100);
    // Without frames nothing is repeated, as an endless repeat needs an animation with some
    // length.
    if (auto* frames = rows(propeller, 0, 0, kFrameSeconds); !frames->frames().empty()) {
        propeller->runAction(act::repeatForever(act::playFrames(frames)));
    }
}

// The body springs back from its squash in 0.6 s while the propeller plays eight frames (0.2 s),
// drops from y 100 to 20 (0.2 s) and is hidden.
void Shop::foldPropeller() {
    body->stopAllActions();
    propeller->stopAllActions();
    propeller->setVisible(true);
    propeller->setPositionY(100);
    body->setScale(1.1f, 0.9f);
    body->runAction(act::ease(EaseKind::ElasticOut, act::scaleTo(0.6f, 1.f)));
    propeller->runAction(act::sequence({
        act::playFrames(rows(propeller, 1, 2, kFrameSeconds)),
        act::ease(EaseKind::BackOut, act::moveTo(0.2f, {0, 20})),
        act::hide(),
    }));
}

// A spin can be stopped at any frame, so a one-frame animation puts the first cell back. The
// height is reset because a fold ends at y 20.
void Shop::stopPropeller(bool propellerVisible) {
    resetBody();
    propeller->stopAllActions();
    if (propeller->getTexture()) {
        auto* still = engine::FrameSequence::create(
            {engine::ImageFrame::create(propeller->getTexture(), engine::Rect(0, 0, FRAME_WIDTH, FRAME_HEIGHT))}, 0.01f);
        propeller->runAction(act::playFrames(still));
    }
    propeller->setVisible(propellerVisible);
    propeller->setPositionY(100);
}

void Shop::showBoard(bool steep) {
    // Also ends a running hideBoard, whose last step would hide the board again.
    board->stopAllActions();
    board->setVisible(true);
    board->setOpacity(0);
    board->setPosition(-40, 20);
    board->setRotation(steep ? -120.f : -90.f);
    board->setScale(0.2f);
    // The turn is relative, so the start tilt decides the resting one: -90 ends at -20 degrees and
    // -120 at -50. The board moves from (-40, 20) to (-30, 40).
    board->runAction(act::parallel({
        act::fadeIn(0.1f),
        act::ease(EaseKind::QuadOut, act::scaleTo(0.3f, 1.f)),
        act::ease(EaseKind::QuadInOut, act::rotateBy(0.6f, 70.f)),
        act::moveBy(0.5f, {10, 20}),
    }));
    // Runs beside the entrance, but its first 1.5 s are a pause and the entrance takes 0.6 s, so
    // the two turns do not mix. The turns -5, +10 and -5 add up to 0, so the board does not drift
    // over many rounds.
    board->runAction(act::repeatForever(act::sequence({
        act::delay(1.5f),
        act::ease(EaseKind::QuadOut, act::rotateBy(0.2f, -5.f)),
        act::ease(EaseKind::QuadOut, act::rotateBy(0.3f, 10.f)),
        act::ease(EaseKind::QuadOut, act::rotateBy(0.2f, -5.f)),
    })));
}

// Stops the endless sway first, then hides the board after the fade; showBoard restores both
// opacity and visibility.
void Shop::hideBoard() {
    board->stopAllActions();
    board->runAction(act::sequence({act::fadeOut(0.4f), act::hide()}));
}

}  // namespace tovra
