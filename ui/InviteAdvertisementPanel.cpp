/*
 * Assembles the campaign block from a title, a guardian figure, a label and a text, and offers the
 * figure builder to other panels as a static method. init takes the id of the first reward
 * guardian and passes it to createGuardianFigure, which checks it before loading any character. A
 * missing title makes init fail, while a missing figure is simply left out.
 */
#include "ui/InviteAdvertisementPanel.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/MasterTextLookup.h"
#include "app/ColorCode.h"
#include "master/MasterCharactorModel.h"
#include "master/MasterInvitationRewardModel.h"
#include "model/PlayerModel.h"
#include "platform/base/Log.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/EdgeLabel.h"
#include "ui/ExpandedSprite.h"
#include "ui/Window.h"
#include "view/Avatar.h"

namespace {

// Accepts ASCII digits only, so "12" passes while "", "-3" and " 7" do not. This lets the caller
// tell text that is no number from a real id before converting it.
bool isNumber(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

}  // namespace

InviteAdvertisementPanel* InviteAdvertisementPanel::create() {
    return engine::twoPhaseCreate(new InviteAdvertisementPanel());
}

// The id is written out before it is checked, so characterId is set even when null is returned:
// "12" without a character row gives 12, and "abc" gives 0. Callers must test the returned figure,
// not the id.
tovra::Avatar* InviteAdvertisementPanel::createGuardianFigure(const std::string& guardianId, int* characterId) {
    const int id = isNumber(guardianId) ? tovra::Converter::toInt(guardianId) : 0;
    if (characterId != nullptr) {
        *characterId = id;
    }
    // The row is looked up before the model is created, so a figure is never built for an unknown
    // character. The text "0" passes the digit check and is turned away here.
    if (id <= 0 || !tovra::MasterCharactorModel::exists(id)) {
        platform::log(platform::Priority::Warn, "InviteReward", "no guardian character \"%s\"; no figure is drawn",
                      guardianId.c_str());
        return nullptr;
    }
    tovra::Avatar* figure = tovra::Avatar::create();
    if (figure != nullptr) {
        figure->setModel(tovra::PlayerModel::createFromCharactorModel(tovra::MasterCharactorModel::create(id)), true);
    }
    return figure;
}

bool InviteAdvertisementPanel::init() {
    if (!ViewBase::init()) {
        return false;
    }
    const int width = tovra::Window::DEFAULT_WINDOW_WIDTH;
    tovra::EdgeLabel* title = tovra::EdgeLabel::create(tovra::MasterTextLookup::gameText("txt_invite_reward_title"), 30.f);
    if (title == nullptr) {
        return false;
    }
    title->setMainColor(engine::Rgb(255, 241, 67));
    title->setEdgeColor(engine::Rgb(255, 119, 68));
    title->setPosition(float(width / 2), 356.f);
    addChild(title);

    // Shared by the figure and the label, so the label lies across the figure; it is added later
    // and therefore drawn on top.
    const engine::Vec2 figureAt(float(width) / 2.f, 160.f);
    // Nothing here reacts to a tap, so the character id is not asked for.
    if (tovra::Avatar* figure =
            createGuardianFigure(tovra::MasterInvitationRewardModel::findFirstRewardGuardianId(), nullptr)) {
        figure->setPosition(figureAt);
        figure->setScale(0.6f);
        addChild(figure);
    }
    ExpandedSprite* label = ExpandedSprite::create(tovra::AssetPathLookup::getAssetPath("image/ui/label_special.png"));
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(figureAt);
    label->setScale(0.5f);
    addChild(label);

    auto* text = tovra::DefaultLabel::create(tovra::MasterTextLookup::gameText("txt_invite_reward_advertising"), 24.f);
    // Anchored at its top left corner, so the text starts at y 136 and longer text runs downwards.
    // The width leaves 16 on each side of the window's inner width.
    text->setAnchorPoint(engine::Vec2(0.f, 1.f));
    text->setPosition(16.f, 136.f);
    text->setColor(tovra::ColorCode::TEXT);
    text->setDimensions(float(tovra::Window::DEFAULT_WINDOW_WIDTH2 - 32), 0.f);
    addChild(text);
    return true;
}
