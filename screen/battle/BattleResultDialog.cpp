/*
 * Builds the result window in init(), plays its entry in onEnter() and then waits in update() for
 * the close or share event. Sharing runs in steps: share() rearranges the layout and asks for a
 * capture, onCaptured() puts the layout back and pushes the share screen, and onShareClosed()
 * takes the answer and deletes the file. rewardStars and multiplier tie these steps together,
 * since they decide whether the star panel and the campaign label come back after a capture. The
 * pending callbacks hold a reference to the dialog, so it stays alive until they are done.
 */
#include "screen/battle/BattleResultDialog.h"

#include <ctime>

#include "Classes/Util/Animation/AnimationFactory.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "app/StateManager.h"
#include "asset/AssetFileUtils.h"
#include "manager/DungeonManager.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterBattleResultModel.h"
#include "master/MasterGameTextModel.h"
#include "model/GameEnvironmentModel.h"
#include "model/PlayerModel.h"
#include "model/SupplyCampaignModel.h"
#include "model/UserItemModel.h"
#include "platform/base/Clock.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Capture.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/ShareState.h"
#include "store/LocalStorage.h"
#include "ui/CircleButton.h"
#include "ui/DefaultLabel.h"
#include "ui/EdgeLabel.h"
#include "ui/MoneyPanel.h"
#include "ui/Window.h"
#include "view/Avatar.h"
#include "Classes/Util/AssetPathLookup.h"

namespace tovra {

namespace {

constexpr float kWindowY = 551.f;
constexpr float kHopSeconds = 2.f;

std::string itemName(const std::shared_ptr<UserItemModel>& item) { return item ? item->getName() : std::string(); }

// Fills one side's placeholders: with who "winner" these are #winner.name#, #winner.lv#,
// #winner.weapon# and so on. A null player gives empty texts and level 0, and an empty equipment
// slot gives an empty text.
void fill(TemplateModel& text, const char* who, const std::shared_ptr<PlayerModel>& player)
{
    const std::string prefix = std::string("#") + who + ".";
    text.assign(prefix + "name#", player ? player->getName() : std::string());
    text.assign(prefix + "lv#", player ? player->getLevel() : 0);
    text.assign(prefix + "weapon#", player ? itemName(player->getRightHand()) : std::string());
    text.assign(prefix + "shield#", player ? itemName(player->getLeftHand()) : std::string());
    text.assign(prefix + "armor#", player ? itemName(player->getBody()) : std::string());
}

// Puts the avatar and its name at the same x, the name 30 lower and one z higher. Both are
// children of the window, so they move with it when share() shifts it.
Avatar* makeAvatar(Window* window, const std::shared_ptr<PlayerModel>& model, float x)
{
    auto* avatar = Avatar::create();
    avatar->showShadow(false);
    avatar->setModel(model, true);
    avatar->setPosition(engine::Vec2(x, 250.f));
    window->addChild(avatar, 91);
    auto* name = EdgeLabel::create(model ? model->getName() : std::string(), 28.f);
    name->setPosition(engine::Vec2(x, 220.f));
    window->addChild(name, 92);
    return avatar;
}

}  // namespace

BattleResultDialog* BattleResultDialog::create(Type type, std::shared_ptr<PlayerModel> first,
                                               std::shared_ptr<PlayerModel> second, int floor, int turns, int messageId)
{
    return engine::twoPhaseCreate(new BattleResultDialog(), [&](BattleResultDialog* s) {
        return s->init(type, std::move(first), std::move(second), floor, turns, messageId);
    });
}

bool BattleResultDialog::init(Type form, std::shared_ptr<PlayerModel> first, std::shared_ptr<PlayerModel> second, int floor,
                              int turns, int messageId)
{
    (void)turns;
    if (!initDialog(true)) return false;
    type = form;
    floorNum = floor;
    auto* users = UserDataManager::getInstance();
    // Stays 0 when the run was already shared or when there is no environment or campaign. That
    // makes the reward 0 and hides the star panel, while the share button still works.
    multiplier = 0;
    if (!DungeonManager::getInstance()->getIsSocialShared()) {
        const auto environment = users->getGameEnvironmentModel();
        const auto campaign = environment ? environment->getStarSupply() : nullptr;
        multiplier = campaign ? campaign->getMultipler(users->getCurrentTimestamp()) : 0;
    }
    rewardStars = multiplier * Config::SHARING_STAR_REWARD;

    resultWindow = Window::create(engine::Size(612.f, 640.f));
    resultWindow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    resultWindow->setPosition(engine::Vec2(320.f, kWindowY));
    auto header = TemplateModel::create(MasterGameTextModel::get("txt_tower"));
    header->assign("#1#", second ? second->getName() : std::string());
    char formatted[512];
    // snprintf cuts a header that does not fit the buffer, so a long owner name loses its end, and
    // the floor with it.
    std::snprintf(formatted, sizeof formatted, "%s %dF", header->toString().c_str(), floorNum);
    resultWindow->setTextHeader(formatted, Window::CENTER, true);
    addChild(resultWindow);
    // Hidden until the delayed step in onEnter(), so the window is not seen in its final place
    // before AnimIn() starts.
    setVisible(false);

    const float w = resultWindow->getSize().width;
    playerAvatar = makeAvatar(resultWindow, first, w / 2.f - 140.f);
    ownerAvatar = makeAvatar(resultWindow, second, w / 2.f + 140.f);
    defeatedName = second ? second->getName() : std::string();

    vsImage = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_vs.png"));
    vsImage->setPosition(engine::Vec2(w / 2.f, 360.f));
    resultWindow->addChild(vsImage, 92);
    winnerImage = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_winner.png"));
    // Uses the x of the winner's avatar: in a window 612 wide the middle is 306, so a win gives
    // 166 and a loss 446. Scale 0 keeps the badge unseen until boundLabel() runs at the end of the
    // entry.
    winnerImage->setPosition(engine::Vec2(w / 2.f + (type == TYPE_WIN ? -140.f : 140.f), 266.f));
    winnerImage->setScale(0.f);
    resultWindow->addChild(winnerImage, 92);

    closeButton = CircleButton::create(1, EVENT_CLOSE);
    closeButton->setPosition(engine::Vec2(224.f, 107.f));
    closeButton->setTag(TAG_CLOSE);
    addChild(closeButton);

    // The star panel, the campaign label and the two buttons are children of the dialog and not of
    // the window. They therefore need their own in and out actions, and share() has to hide them
    // one by one.
    starPanel = MoneyPanel::create(2, rewardStars, 1, true, "");
    starPanel->setPosition(engine::Vec2(416.f, 206.f));
    starPanel->setVisible(rewardStars > 0);
    addChild(starPanel, 3);

    auto campaignText = TemplateModel::create(MasterGameTextModel::get("txt_star_supply_campaign"));
    campaignText->assign("#1#", multiplier);
    campaignLabel = EdgeLabel::create(campaignText->toString(), 28.f);
    campaignLabel->setMainColor(ColorCode::RED);
    campaignLabel->setEdgeColor(ColorCode::CAMPAIGN_EDGE);
    campaignLabel->setPosition(engine::Vec2(416.f, 234.f));
    // A multiplier of 1 is the plain reward, so the campaign text shows only from 2 upward.
    campaignLabel->setVisible(multiplier > 1);
    addChild(campaignLabel, 3);

    shareButton = CircleButton::create(7, EVENT_SHARE, true);
    shareButton->setPosition(engine::Vec2(416.f, 107.f));
    shareButton->setTag(TAG_SHARE);
    addChild(shareButton);

    // A missing row leaves the message empty, and the dialog still opens.
    const auto row = messageId >= 0 ? MasterBattleResultModel::get(messageId) : MasterBattleResultModel::getAtRandom(type == TYPE_WIN);
    auto text = TemplateModel::create(row ? row->getMessage() : std::string());
    // `first` is the run's avatar and `second` the owner in both outcomes; only the roles of
    // winner and loser swap with the type.
    fill(*text, "winner", type == TYPE_WIN ? first : second);
    fill(*text, "loser", type == TYPE_WIN ? second : first);
    text->assign("<br>", "\n");
    message = text->toString();
    auto* label = DefaultLabel::create(message, 28.f);
    label->setColor(ColorCode::TEXT);
    label->setDimensions(580.f, 240.f);
    label->setAnchorPoint(engine::Vec2(0.f, 1.f));
    label->setPosition(engine::Vec2(20.f, 188.f));
    resultWindow->addChild(label, 2);

    titleImage = engine::Sprite::create(AssetPathLookup::getAssetPath("image/title.png"));
    titleImage->setPosition(engine::Vec2(320.f, 60.f));
    titleImage->setVisible(false);
    titleImage->setScale(0.5f);
    addChild(titleImage);
    setWindow(resultWindow);
    return true;
}

// The left avatar on a win, the right one on a loss, in step with the badge's place.
Avatar* BattleResultDialog::winner() const { return type == TYPE_WIN ? playerAvatar : ownerAvatar; }

void BattleResultDialog::onEnter()
{
    State::onEnter();
    setOperable(false);
    setVisible(false);
    // The loser takes its state while the dialog is still hidden, so it is already set when the
    // window appears. The winner's states follow at the end of the entry.
    if (type == TYPE_LOSE) {
        playerAvatar->setState(10, false);
    } else {
        ownerAvatar->setState(11, false);
    }
    const engine::RefPtr<BattleResultDialog> self(this);
    runAction(engine::act::sequence(
        {engine::act::delay(0.4f), engine::act::call([self] {
             self->setVisible(true);
             self->AnimIn(nullptr);
             self->starPanel->runAction(AnimationFactory::scaleIn(self->starPanel));
             self->campaignLabel->runAction(AnimationFactory::scaleIn(self->campaignLabel));
             self->closeButton->runAction(self->closeButton->getInAction());
             self->shareButton->runAction(
                 engine::act::sequence({self->shareButton->getInAction(), engine::act::call([self] {
                                            self->winnerImage->runAction(AnimationFactory::boundLabel(self->winnerImage));
                                            self->winner()->setState(1, false);
                                            self->winner()->setState(8, false);
                                            self->setOperable(true);
                                        })}));
         })}));
}

void BattleResultDialog::update(float dt)
{
    State::update(dt);
    hopTimer += dt;
    // Subtracting the period instead of setting 0 keeps the overshoot: at 2.1 s a hop starts and
    // 0.1 s already counts toward the next. At most one hop starts per frame.
    if (hopTimer > kHopSeconds) {
        winner()->setState(1, false);
        winner()->setState(8, false);
        hopTimer -= kHopSeconds;
    }
    const auto pending = popEvent();
    if (pending.event == EVENT_CLOSE) {
        starPanel->runAction(AnimationFactory::scaleOut(starPanel));
        campaignLabel->runAction(AnimationFactory::scaleOut(campaignLabel));
        closeButton->runAction(closeButton->getOutAction());
        shareButton->runAction(shareButton->getOutAction());
        // The pop sits in the end callback, so the dialog stays on the stack until its out
        // animation has played.
        AnimOut([] { StateManager::getInstance()->popState(); });
    } else if (pending.event == EVENT_SHARE) {
        share();
    }
}

// Arranges the screen for the picture and starts the capture. restoreLayout() is the counterpart:
// whatever is hidden, moved or locked here has to be put back there.
void BattleResultDialog::share()
{
    winner()->setState(3, false);
    closeButton->setVisible(false);
    shareButton->setVisible(false);
    starPanel->setVisible(false);
    campaignLabel->setVisible(false);
    resultWindow->setPositionY(480.f);
    if (getBackground()) getBackground()->setOpacity(250);
    titleImage->setVisible(true);
    // At this size a float cannot hold the fraction of a second a frame adds, so the sum rounds
    // back to the same value and the timer stands still until restoreLayout() sets it to 0.
    hopTimer = -2147483648.f;  // no hop during the capture
    // Stays locked until onCaptured(), which restores the layout on success and on failure;
    // without that call the screen would remain locked.
    lockScreen(true);
    const std::string name = std::string(CAPTURE_PREFIX) +
                             Converter::getFormattedDateStringForPhotoShootFileName(static_cast<std::time_t>(platform::now())) +
                             ".png";
    const engine::RefPtr<BattleResultDialog> self(this);
    engine::captureScreen([self](bool ok, const std::string& path) { self->onCaptured(ok, path); }, name);
}

void BattleResultDialog::restoreLayout()
{
    hopTimer = 0.f;
    titleImage->setVisible(false);
    if (getBackground()) getBackground()->setOpacity(200);
    resultWindow->setPositionY(kWindowY);
    closeButton->setVisible(true);
    shareButton->setVisible(true);
    // Worked out from the reward again and not simply switched on, so a reward that was taken or
    // was never there stays hidden.
    starPanel->setVisible(rewardStars > 0);
    campaignLabel->setVisible(rewardStars > 0 && multiplier > 1);
    lockScreen(false);
}

void BattleResultDialog::onCaptured(bool ok, const std::string& path)
{
    // Comes before the result is checked, so a failed capture also gets its buttons back, and a
    // successful one has the normal layout under the share screen.
    restoreLayout();
    if (!ok) {
        AssetFileUtils::deleteFile(path);  // whatever part of it was written
        return;
    }
    LocalStorage::getInstance()->disableBackup(path);
    // Kept because onShareClosed() receives only the answer value and needs the path to delete the
    // file.
    capturePath = path;
    auto* screen = ShareState::create(SHARE_TYPE_BATTLE_RESULT, getShareText(), path, rewardStars);
    // Without a share screen onShareClosed() will not be called, so the file has to be deleted
    // here.
    if (!screen) {
        AssetFileUtils::deleteFile(path);
        capturePath.clear();
        return;
    }
    const engine::RefPtr<BattleResultDialog> self(this);
    StateManager::getInstance()->pushState(screen, [self](State::StateEvent answer) { self->onShareClosed(answer.value); });
}

void BattleResultDialog::onShareClosed(int value)
{
    if (value == 1) {  // the share earned its star reward
        // With the reward at 0, a further share from this dialog passes 0 to ShareState, and
        // restoreLayout() leaves the panel hidden.
        rewardStars = 0;
        starPanel->setVisible(false);
        campaignLabel->setVisible(false);
    }
    AssetFileUtils::deleteFile(capturePath);
    capturePath.clear();
}

// The share message is fetched with the user's name and tower code; #defeated# is filled
// afterwards with the name init() kept, which is empty when there was no second player.
std::string BattleResultDialog::getShareText() const
{
    auto* users = UserDataManager::getInstance();
    auto text = TemplateModel::create(
        SocialManager::getInstance()->getShareMessage("txt_battle_result_share_message", users->getName(), users->getTowerCode()));
    text->assign("#defeated#", defeatedName);
    return text->toString();
}

}  // namespace tovra
