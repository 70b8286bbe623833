/*
 * Shows a guardian with one or two pages of text and leaves on the tap after the last page. The
 * two create overloads feed one init, which takes either a ready model or a character id to build
 * one from. The paging lives in two strings: shown is on the panel, and pending holds the page
 * still to come. A tap arrives in update as the close event and either turns the page or starts
 * the closing animation.
 */
#include "screen/guardians/GetGuardianState.h"
#include "screen/guardians/GuardianPresentationParts.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "master/MasterCharactorModel.h"
#include "master/MasterGameTextModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/Dialog.h"
#include "ui/ScreenButton.h"
#include "view/Avatar.h"

namespace tovra {

namespace {
using guardian_presentation::withName;
constexpr int kHello = guardian_presentation::AVATAR_HELLO;

ScreenButton* addCatcher(engine::Node* parent) {
    return guardian_presentation::addCatcher(parent, GetGuardianState::EVENT_CLOSE);
}
}  // namespace

// A ready model needs no id or key, so getCharacterId returns 0 and there is a single page of
// text.
GetGuardianState* GetGuardianState::create(std::shared_ptr<PlayerModel> guardian) {
    return engine::twoPhaseCreate(new GetGuardianState(),
                                  [&](GetGuardianState* s) { return s->init(guardian, 0, std::string()); });
}

GetGuardianState* GetGuardianState::create(int characterId, const std::string& textId) {
    return engine::twoPhaseCreate(new GetGuardianState(),
                                  [&](GetGuardianState* s) { return s->init(nullptr, characterId, textId); });
}

bool GetGuardianState::init(std::shared_ptr<PlayerModel> g, int character, const std::string& text) {
    if (!initDialog(true)) return false;
    guardian = std::move(g);
    characterId = character;
    textId = text;
    // Without a model, one is built from the master row of the character id. An unknown id leaves
    // guardian null, and init fails before the opening sound plays.
    if (guardian == nullptr) {
        const auto row = MasterCharactorModel::create(character);
        if (row != nullptr) guardian = PlayerModel::createFromCharactorModel(row);
    }
    if (guardian == nullptr) return false;
    SE::play("se_open", 0.2f);

    engine::Node* node = engine::Node::create();
    Avatar* avatar = Avatar::create();
    panel = Dialog::create(true);
    if (node == nullptr || avatar == nullptr || panel == nullptr) return false;
    node->setPosition(320.f, 455.f);
    addChild(node);
    avatar->setModel(guardian, false);
    // Anchored at the bottom centre, the figure stands on the node's origin, where the label is
    // also placed at a higher depth.
    avatar->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    avatar->setPosition(0.f, 0.f);
    avatar->setState(kHello, false);
    node->addChild(avatar, 1, TAG_FIGURE);
    if (engine::Sprite* label = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_guardian.png"))) {
        label->setPosition(0.f, 0.f);
        node->addChild(label, 2);
    }
    panel->setPosition(0.f, -185.f);
    node->addChild(panel, 3);

    // An empty key skips the lookup. A key whose text is empty has the same effect, as the next
    // test looks at the text and not the key.
    const std::string first = textId.empty() ? std::string() : MasterGameTextModel::get(textId);
    const std::string added = withName("txt_guardian_added", guardian->getName());
    if (!first.empty()) {
        // Two pages: with a first text of "Welcome", that is shown and the added message waits in
        // pending. The first tap swaps them and the second closes. With no first text, the first
        // tap closes.
        shown = first;
        pending = added;
    } else {
        shown = added;
    }
    panel->setText(shown, ColorCode::TEXT);
    if (addCatcher(this) == nullptr) return false;
    setWindow(node);
    AnimIn(nullptr);
    return true;
}

void GetGuardianState::update(float dt) {
    State::update(dt);
    if (popEvent().event != EVENT_CLOSE || closing) return;
    // Returning here keeps closing false, so the next tap is still handled; clearing pending makes
    // that tap the closing one.
    if (!pending.empty()) {
        shown = pending;
        pending.clear();
        panel->setText(shown, ColorCode::TEXT);
        return;
    }
    // Set before the animation starts, so taps during it can't call popState a second time.
    closing = true;
    SE::play("se_close", 0.2f);
    AnimOut([] { StateManager::getInstance()->popState(); });
}

}  // namespace tovra
