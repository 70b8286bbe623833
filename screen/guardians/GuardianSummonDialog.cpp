/*
 * Offers the one or two draws of a guardian box, sends the chosen one and reveals the guardians
 * received one at a time. update() takes one event per call and dispatches it: draw() withdraws
 * the choice and sends the request, onDrawn() stores the sorted ids, then startSummonAnimation()
 * and reveal() present the current guardian until next() moves on. After the last one
 * resetChoice() brings the draws back. results, revealIndex, currentGuardianId and several hold
 * the progress of a draw; an empty currentGuardianId means that no guardian is on show. Delayed
 * and asynchronous callbacks hold the dialog weakly, since it can be gone when they run.
 */
#include "screen/guardians/GuardianSummonDialog.h"

#include <algorithm>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/EventManager.h"
#include "app/SE.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterBoxButtonModel.h"
#include "master/MasterGameTextModel.h"
#include "model/GuardianInfoModel.h"
#include "model/PlayerModel.h"
#include "model/ShopGuardianBoxModel.h"
#include "platform/audio/Sound.h"
#include "platform/engine/Actions.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/guardians/BoxPageLink.h"
#include "screen/guardians/DrawBoxParts.h"
#include "screen/guardians/GuardianBoxResultListState.h"
#include "screen/guardians/GuardianFaceEditDialog.h"
#include "screen/items/EquipmentState.h"
#include "screen/shop/ShopManager.h"
#include "store/UserDefaultManager.h"
#include "ui/AsyncSpriteHandler.h"
#include "ui/CommonButton.h"
#include "ui/Dialog.h"
#include "ui/EdgeLabel.h"
#include "ui/GachaButton.h"
#include "ui/MessageButton.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"
#include "ui/RarityPanel.h"
#include "view/Avatar.h"
#include "view/GuardianSummonEffect.h"
#include "view/Room.h"
#include "view/SkillEffect.h"
#include "view/TwinkleEffect.h"

namespace tovra {

namespace {

constexpr int kPayGems = DrawBoxParts::PAY_GEMS;
constexpr int kPayLottery = DrawBoxParts::PAY_LOTTERY;
constexpr int kCacheKept = 1;
constexpr int kRoomMagicCircle = 11;
constexpr int kJoin = 9;
constexpr int kGuardianTypeFace = 1;
constexpr float kDrawY = 200.f;

engine::Action* quadOut(engine::Action* a) { return engine::act::ease(engine::EaseKind::QuadOut, a); }
engine::Action* quadIn(engine::Action* a) { return engine::act::ease(engine::EaseKind::QuadIn, a); }

void setOperableOf(engine::Node* node, bool on) { DrawBoxParts::setOperable(node, on); }

}  // namespace

GuardianSummonDialog* GuardianSummonDialog::create(const std::shared_ptr<ShopGuardianBoxModel>& box) {
    return engine::twoPhaseCreate(new GuardianSummonDialog(), [&](GuardianSummonDialog* d) { return d->init(box); });
}

// The summon sound is held by raw pointer and is not a child node, so a dialog destroyed in the
// middle of a summon has to stop and destroy it itself.
GuardianSummonDialog::~GuardianSummonDialog() { releaseSummonSound(); }

std::shared_ptr<MasterBoxButtonModel> GuardianSummonDialog::button(int boxButtonId) const {
    return DrawBoxParts::button(boxButtonId);
}

// Builds everything up front, the reveal controls included, and fails as a whole when a required
// part cannot be made. The draw buttons come first because the ticket window at the end depends on
// drawButton1.
bool GuardianSummonDialog::init(const std::shared_ptr<ShopGuardianBoxModel>& guardianBox) {
    if (guardianBox == nullptr || !State::init()) return false;
    box = guardianBox;

    engine::LayerColor* backdrop = ScreenManager::getInstance()->createLayerColor(engine::Rgba{0, 0, 0, 0});
    if (backdrop == nullptr) return false;
    addChild(backdrop, -1);
    backdrop->runAction(quadOut(engine::act::fadeTo(0.3f, 255)));

    // Children of content are placed relative to (320, 455): the OK button at (0, -380) appears at
    // (320, 75). The draw buttons, close button, figure and stars are children of the dialog
    // itself and use its coordinates.
    content = engine::Node::create();
    content->setPosition(320.f, 455.f);
    addChild(content);
    setWindow(content);

    if (!buildDrawButtons()) return false;
    closeButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_CLOSE);
    if (closeButton == nullptr) return false;
    closeButton->setPosition(320.f, 50.f);
    closeButton->setName("close");
    addChild(closeButton);
    closeButton->animIn();

    if (Room* room = Room::create(kRoomMagicCircle, false, false, false, false)) {
        room->addMagicCircle();
        room->setPosition(-384.f, -235.f);
        content->addChild(room, -1);
    }
    if (!buildBanner()) return false;

    okButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_ok.png"), EVENT_OK);
    skipButton = MessageButton::create("SKIP", EVENT_SKIP, engine::Size(170, 56));
    detailButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_detail.png"), EVENT_DETAIL);
    faceButton = MessageButton::create(MasterGameTextModel::get("txt_guardian_face_change"), EVENT_FACE_CHANGE);
    nameLabel = EdgeLabel::create("", 30.f);
    // reveal(), next() and resetChoice() use these five without null checks, so a missing one has
    // to fail the initialisation here.
    if (okButton == nullptr || skipButton == nullptr || detailButton == nullptr || faceButton == nullptr ||
        nameLabel == nullptr) {
        return false;
    }
    okButton->setPosition(0.f, -380.f);
    skipButton->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    skipButton->setPosition(215.f, -380.f);
    faceButton->setPosition(-200.f, -380.f);
    detailButton->setPosition(140.f, 190.f);
    nameLabel->setPosition(0.f, -122.f);
    for (engine::Node* node : std::initializer_list<engine::Node*>{okButton, skipButton, detailButton, faceButton, nameLabel}) {
        node->setVisible(false);
        content->addChild(node, 5);
    }
    // Starts at zero because a single draw lets this button spring up to full size in reveal().
    detailButton->setScale(0.f);

    twinkle = TwinkleEffect::create();
    if (twinkle == nullptr) return false;
    twinkle->setPosition(320.f, 530.f);
    twinkle->reset(150, 300, 2, 1.0f, 0.3f);
    addChild(twinkle, 10);

    guardianCount = Number::create();
    if (guardianCount == nullptr) return false;
    guardianCount->setColor(ColorCode::WHITE);
    guardianCount->setPosition(240.f, -400.f);
    content->addChild(guardianCount);
    // Sets the text and also the colour, so a full list starts out red in spite of the white set
    // above.
    refreshGuardianCount();
    guardianCount->setScale(0.f);
    guardianCount->runAction(quadOut(engine::act::scaleTo(0.3f, 1.f)));

    // Only the first button decides about the ticket window; a lottery payment on the second alone
    // does not create one.
    const auto first = button(box->getBoxButtonId1());
    if (drawButton1 != nullptr && first != nullptr && DrawBoxParts::payingMethod(first) == kPayLottery) {
        if (!buildTicketWindow()) return false;
    }
    AnimIn(nullptr);
    return true;
}

// An id below 1 means that the box lacks that draw, and its pointer stays null, which the loops
// over both buttons allow for. Two buttons stand at x 180 and 460, evenly around 320; a lone one
// stands at 320 itself.
bool GuardianSummonDialog::buildDrawButtons() {
    const int id1 = box->getBoxButtonId1();
    const int id2 = box->getBoxButtonId2();
    const bool both = id1 >= 1 && id2 >= 1;
    if (id1 >= 1) {
        drawButton1 = GachaButton::create(button(id1), EVENT_DRAW_1, id1, !both);
        if (drawButton1 == nullptr) return false;
        drawButton1->setPosition(both ? 180.f : 320.f, kDrawY);
        addChild(drawButton1);
        drawButton1->animIn();
    }
    if (id2 >= 1) {
        drawButton2 = GachaButton::create(button(id2), EVENT_DRAW_2, id2, !both);
        if (drawButton2 == nullptr) return false;
        drawButton2->setPosition(both ? 460.f : 320.f, kDrawY);
        addChild(drawButton2);
        drawButton2->animIn();
    }
    // Runs once both buttons are made, because updateButtons() skips those that are still null.
    updateButtons();
    return true;
}

// The banner starts lowered and its string raised to y 700. A draw lifts the banner away,
// resetChoice() brings the string down to 300, and a tap on the string then goes to lowerBanner().
bool GuardianSummonDialog::buildBanner() {
    bannerNode = engine::Node::create();
    content->addChild(bannerNode);
    DrawBoxParts::addBannerFrame(bannerNode);
    bannerButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/banner_dummy_l.png"), EVENT_BANNER);
    if (bannerButton == nullptr) return false;
    bannerButton->setScaleAnim(false);
    bannerButton->setPosition(0.f, 275.f);
    bannerNode->addChild(bannerButton);
    // Holds the path of the picture on display: the placeholder until the download replaces it.
    bannerTexture = "image/ui/banner_dummy_l.png";

    bannerString = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/banner_string.png"), EVENT_BANNER_STRING);
    if (bannerString == nullptr) return false;
    bannerString->setPosition(230.f, 700.f);
    content->addChild(bannerString);

    bannerRequest = AsyncSpriteHandler::create();
    if (bannerRequest == nullptr) return false;
    addChild(bannerRequest);
    const std::string url = box->getPromotionBannerGacha();
    if (!url.empty()) {
        // The download may finish after the dialog is gone, so the callback reaches it through a
        // weak reference.
        engine::Weak<GuardianSummonDialog> self(this);
        bannerRequest->getAsync(url, kCacheKept, [self](const std::string& path) {
            GuardianSummonDialog* s = self.get();
            if (s == nullptr || path.empty()) return;  // a banner that never arrives keeps the placeholder
            s->bannerTexture = path;
            s->bannerButton->setTexture(path);
        });
    }
    return true;
}

bool GuardianSummonDialog::buildTicketWindow() {
    if (!DrawBoxParts::buildTicketWindow(content, box->getName(), tickets)) return false;
    updateTicketCountLabel();
    return true;
}

// Refreshes each draw from the box's present state, then disables a lottery draw that the player
// cannot pay: 2 tickets against a cost of 3 give -1 and disable it, 3 against 3 give 0 and leave
// it alone. Nothing is enabled directly here, so in resetChoice() this has to follow showChoice().
void GuardianSummonDialog::updateButtons() {
    UserDataManager* user = UserDataManager::getInstance();
    for (GachaButton* draw : {drawButton1, drawButton2}) {
        if (draw == nullptr) continue;
        const int id = draw->getParam();
        DrawBoxParts::showButton(draw, *box, id);
        const auto record = button(id);
        if (DrawBoxParts::payingMethod(record) == kPayLottery &&
            user->getUserLotteryTicketCount(record->getLotteryTicketId()) - record->getCost() < 0) {
            draw->setEnabled(false);
        }
    }
}

// Does nothing without a ticket window or when the first draw is not paid with lottery tickets.
void GuardianSummonDialog::updateTicketCountLabel() {
    if (tickets.window == nullptr || drawButton1 == nullptr) return;
    const auto first = button(box->getBoxButtonId1());
    if (DrawBoxParts::payingMethod(first) != kPayLottery) return;
    // A true result disables both draws, the second one too, whatever it is paid with.
    if (DrawBoxParts::showTickets(tickets, first)) {
        for (GachaButton* draw : {drawButton1, drawButton2}) {
            if (draw != nullptr) draw->setEnabled(false);
        }
    }
}

std::string GuardianSummonDialog::getGuardianCountString() const {
    UserDataManager* user = UserDataManager::getInstance();
    return std::to_string(user->getGuardianCount()) + "/" + std::to_string(user->getMaxGuardianCount());
}

// Reaching the limit already counts: 50 guardians of 50 return true, and the counter turns red.
bool GuardianSummonDialog::isOverMax() const {
    UserDataManager* user = UserDataManager::getInstance();
    return user->getGuardianCount() >= user->getMaxGuardianCount();
}

void GuardianSummonDialog::refreshGuardianCount() {
    if (guardianCount == nullptr) return;
    guardianCount->setString(getGuardianCountString());
    guardianCount->setColor(isOverMax() ? ColorCode::RED : ColorCode::WHITE);
}

// Handles at most one event per call; one raised while handling another is left for a later
// popEvent().
void GuardianSummonDialog::update(float dt) {
    State::update(dt);
    const StateEvent e = popEvent();
    switch (e.event) {
    case EVENT_CLOSE: close(); break;
    // The event value is the box button id given to the button at creation, so one handler serves
    // both draws.
    case EVENT_DRAW_1:
    case EVENT_DRAW_2: draw(e.value); break;
    case EVENT_OK: next(); break;
    case EVENT_DETAIL: openSheet(); break;
    case EVENT_BANNER: BoxPageLink::open(box->getUrl()); break;
    case EVENT_BANNER_STRING: lowerBanner(); break;
    case EVENT_FACE_CHANGE: openFaceChange(); break;
    // Puts the index at the end and lets the OK path finish the draw. With 5 results the index
    // becomes 5, next() raises it to 6, and as that is not below 5 the remaining reveals are
    // passed over and the result list opens.
    case EVENT_SKIP:
        revealIndex = static_cast<int>(results.size());
        setEvent(EVENT_OK, 0);
        break;
    default: break;
    }
}

// Ignores taps while a request is under way or the dialog is closing. Discount, assurance and cost
// are read before the request; the cost travels with the callback, so onDrawn() judges the price
// as it was at the tap.
void GuardianSummonDialog::draw(int boxButtonId) {
    if (closing || waiting) return;
    const auto record = button(boxButtonId);
    if (record == nullptr) return;
    const bool discount = box->getCanBuyDiscount(boxButtonId);
    const bool assurance = box->getCanBuyAssurance(boxButtonId);
    const int cost = DrawBoxParts::cost(*box, boxButtonId);
    // Too few gems lead to the gem shop event instead. This returns before waiting and the screen
    // lock are set, so the choice stays usable.
    if (static_cast<int>(record->getPayingMethod()) == kPayGems && UserDataManager::getInstance()->getTotalGems() < cost) {
        EventManager::getInstance()->setEvent(EVENT_GEM_SHOP, 0);
        return;
    }
    // The flag keeps a second request from starting, and the lock holds off input; onDrawn()
    // clears both before it looks at the status.
    waiting = true;
    lockScreen(true);
    stopAllActions();
    detailButton->setVisible(false);
    bannerNode->runAction(quadIn(engine::act::moveTo(0.2f, engine::Vec2(0.f, 480.f))));
    bannerString->runAction(quadIn(engine::act::moveTo(0.4f, engine::Vec2(230.f, 700.f))));
    withdrawChoice();

    engine::Weak<GuardianSummonDialog> self(this);
    ShopManager::getInstance()->lotShopGuardianBoxAsync(
        box->getId(), boxButtonId, discount, assurance, [self, boxButtonId, cost](int status, std::vector<std::string> ids) {
            GuardianSummonDialog* s = self.get();
            // The answer of a screen that closed or left the stack meanwhile changes nothing.
            if (s == nullptr || s->getParent() == nullptr) return;
            s->onDrawn(status, std::move(ids), boxButtonId, cost);
        });
}

// Counterpart of the showing half of resetChoice(): the counter shrinks to nothing here and is
// scaled back there.
void GuardianSummonDialog::withdrawChoice() {
    DrawBoxParts::showChoice(drawButton1, drawButton2, closeButton, tickets.window, false);
    guardianCount->runAction(quadOut(engine::act::scaleTo(0.3f, 0.f)));
}

// Ends the request in one of three ways: a non-zero status closes the dialog through its own close
// event, an empty reply returns to the choice, and received guardians start the reveal.
void GuardianSummonDialog::onDrawn(int status, std::vector<std::string> ids, int boxButtonId, int cost) {
    waiting = false;
    lockScreen(false);
    if (status != 0) {
        setEvent(EVENT_CLOSE, 0);
        return;
    }
    const auto record = button(boxButtonId);
    const int method = record != nullptr ? static_cast<int>(record->getPayingMethod()) : 0;
    // Only a gem draw whose cost at the tap was 0 sets this stored flag; a free draw by another
    // payment method leaves it untouched.
    if (method == kPayGems && cost == 0) UserDefaultManager::getInstance()->setBoolForKey(KEY_SHOP_POPUP_PACK_DIALOG, true);
    if (ids.empty()) {
        // A reply without guardians is an empty draw: back to the choice, nothing revealed.
        resetChoice();
        return;
    }
    // The ids are compared as text, so "10" comes before "9". The reveals and the result list both
    // follow this order.
    std::stable_sort(ids.begin(), ids.end());
    results = std::move(ids);
    // Decides later between the SKIP button and the detail button, and whether a result list
    // follows the last reveal.
    several = results.size() > 1;
    revealIndex = 0;
    currentGuardianId = results.front();
    // The draw may have changed the prices and ticket counts, so the withdrawn buttons are
    // refreshed before the reveal begins.
    updateButtons();
    if (method == kPayLottery) updateTicketCountLabel();
    startSummonAnimation();
}

// Presents currentGuardianId, which the caller must have set. The screen stays locked until
// reveal() runs after SUMMON_SECONDS.
void GuardianSummonDialog::startSummonAnimation() {
    lockScreen(true);
    // Frees any earlier sound before the pointer is overwritten; otherwise nothing could stop or
    // destroy that one any more.
    releaseSummonSound();
    summonSound = SE::getSound("se_dead_boss", 0.4f);

    if (GuardianSummonEffect* effect = GuardianSummonEffect::create()) {
        effect->setPosition(320.f, 530.f);
        effect->setScale(0.3f);
        addChild(effect, 4);
        effect->play(2, nullptr);
        // The effect grows from 0.3 to 3 times its size and then removes itself, so no pointer to
        // it is kept.
        effect->runAction(engine::act::sequence({quadOut(engine::act::scaleTo(0.7f, 3.f)), engine::act::removeNode()}));
    }
    if (figure != nullptr) figure->removeFromParent(true);
    figure = Avatar::create();
    if (figure != nullptr) {
        figure->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        figure->setPosition(320.f, 380.f);
        figure->setModel(UserDataManager::getInstance()->getPlayerGuardianModel(currentGuardianId), true);
        // Cascading carries colour and opacity down to the avatar's child nodes. Black makes the
        // figure a silhouette that fades in over 0.7 seconds; the tint to white, lasting 0
        // seconds, then shows its real colours at once.
        figure->setCascadeColorEnabled(true);
        figure->setCascadeOpacityEnabled(true);
        figure->setColor(engine::Rgb(0, 0, 0));
        figure->setOpacity(0);
        addChild(figure, 3);
        figure->runAction(engine::act::sequence({quadIn(engine::act::fadeIn(0.7f)), engine::act::tintTo(0.f, engine::Rgb(255, 255, 255))}));
    }
    if (SkillEffect* skill = SkillEffect::create(1)) {
        skill->setPosition(320.f, 250.f);
        addChild(skill, 5);
        skill->play();
    }
    engine::Weak<GuardianSummonDialog> self(this);
    runAction(engine::act::sequence({engine::act::delay(SUMMON_SECONDS), engine::act::call([self] {
                                 if (GuardianSummonDialog* s = self.get()) s->reveal();
                             })}));
}

// Clearing the pointer makes repeated calls harmless, which the destructor, startSummonAnimation()
// and reveal() rely on.
void GuardianSummonDialog::releaseSummonSound() {
    if (summonSound == nullptr) return;
    summonSound->stop();
    summonSound->destroy();
    summonSound = nullptr;
}

// Ends the lock taken by startSummonAnimation() and shows the name, stars and buttons. A guardian
// without a record still gets a reveal, with an empty name, rarity 0 and no face button, so that
// OK can move on.
void GuardianSummonDialog::reveal() {
    lockScreen(false);
    releaseSummonSound();
    const std::shared_ptr<GuardianInfoModel> info = UserDataManager::getInstance()->getGuardianInfo(currentGuardianId);
    SE::play("se_summon", 0.5f);
    okButton->setVisible(true);
    setOperableOf(okButton, true);
    nameLabel->setString(info != nullptr ? info->getName() : "");
    nameLabel->setVisible(true);
    // next() has shrunk the previous panel to nothing, so each guardian gets a new one.
    if (rarity != nullptr) rarity->removeFromParent(true);
    rarity = RarityPanel::create(info != nullptr ? info->getRarity() : 0, RarityPanel::CENTER);
    if (rarity != nullptr) {
        rarity->setPosition(320.f, 750.f);
        rarity->setScale(1.7f);
        addChild(rarity, 6);
        rarity->animPlay();  // the stars pop in one after another
    }
    // Rarity 4 and up twinkles, 3 does not; next() stops it again.
    if (info != nullptr && info->getRarity() >= 4) twinkle->play();
    // The counter is still scaled to zero here; it takes the new count now and shows it when
    // resetChoice() scales it up.
    refreshGuardianCount();
    if (info != nullptr && info->getType() == kGuardianTypeFace) {
        faceButton->setVisible(true);
        setOperableOf(faceButton, true);
        faceButton->setCascadeOpacityEnabled(true);
        faceButton->setOpacity(0);
        faceButton->runAction(engine::act::fadeIn(0.1f));
    } else {
        // next() leaves this button alone, so within one draw it may still be showing from the
        // previous guardian.
        faceButton->setVisible(false);
    }
    if (several) {
        skipButton->setVisible(true);
        setOperableOf(skipButton, true);
    } else {
        detailButton->setVisible(true);
        detailButton->setScale(0.f);
        // OK and detail stay dead until the button has finished growing, 0.6 seconds. An earlier
        // OK would run next(), which disables the detail button, and the callback below would then
        // enable it again.
        setOperableOf(okButton, false);
        setOperableOf(detailButton, false);
        engine::Weak<GuardianSummonDialog> self(this);
        detailButton->runAction(
            engine::act::sequence({engine::act::ease(engine::EaseKind::ElasticOut, engine::act::scaleTo(0.6f, 1.f)), engine::act::call([self] {
                               if (GuardianSummonDialog* s = self.get()) {
                                   setOperableOf(s->okButton, true);
                                   setOperableOf(s->detailButton, true);
                               }
                           })}));
    }
}

void GuardianSummonDialog::next() {
    // Only a guardian on show moves on (OK, or SKIP which sets the index past the last).
    if (currentGuardianId.empty() || !okButton->isVisible()) return;
    SE::play("se_yes", 0.5f);
    // The figure stays on screen in this state until the next startSummonAnimation() replaces it.
    if (figure != nullptr) figure->setState(kJoin, false);
    okButton->setVisible(false);
    nameLabel->setVisible(false);
    skipButton->setVisible(false);
    setOperableOf(detailButton, false);
    twinkle->stop();
    if (rarity != nullptr) rarity->runAction(quadOut(engine::act::scaleTo(0.2f, 0.f)));

    // With 3 results the index goes 0, 1, 2 as the guardians are shown; the OK on the last makes
    // it 3, which leaves this branch for the result list.
    ++revealIndex;
    if (several && revealIndex < static_cast<int>(results.size())) {
        currentGuardianId = results[static_cast<size_t>(revealIndex)];
        // This lock covers the pause before the next summon. It is released just before
        // startSummonAnimation() takes its own, so each lock has its matching release.
        lockScreen(true);
        engine::Weak<GuardianSummonDialog> self(this);
        runAction(engine::act::sequence({engine::act::delay(SUMMON_SECONDS), engine::act::call([self] {
                                     if (GuardianSummonDialog* s = self.get()) {
                                         s->lockScreen(false);
                                         s->startSummonAnimation();
                                     }
                                 })}));
        return;
    }
    if (several) {
        // The list has to be created before resetChoice(), which empties results. A single draw
        // skips it and goes straight back to the choice.
        if (GuardianBoxResultListState* list = GuardianBoxResultListState::create(results)) {
            StateManager::getInstance()->pushState(list, State::Callback());
        }
    }
    resetChoice();
}

// Returns to the state before a draw, both after the last reveal and after an empty reply.
// Clearing currentGuardianId also turns next(), openSheet() and openFaceChange() into no-ops until
// the next draw.
void GuardianSummonDialog::resetChoice() {
    currentGuardianId.clear();
    revealIndex = 0;
    several = false;
    results.clear();
    DrawBoxParts::showChoice(drawButton1, drawButton2, closeButton, tickets.window, true);
    setOperableOf(bannerString, true);
    // An empty reply gets here without a reveal, so the button may be hidden already and then
    // needs no fade.
    if (faceButton->isVisible()) {
        faceButton->runAction(engine::act::sequence({engine::act::fadeOut(0.1f), engine::act::hide()}));
    }
    guardianCount->runAction(quadOut(engine::act::scaleTo(0.3f, 1.f)));
    // Only the scale goes to zero; the button stays visible until draw() hides it.
    detailButton->runAction(quadOut(engine::act::scaleTo(0.2f, 0.f)));
    bannerString->runAction(engine::act::ease(engine::EaseKind::ElasticOut, engine::act::moveTo(0.6f, engine::Vec2(230.f, 300.f))));
    // Showing the choice enables both draws; a lottery draw now short of tickets stays disabled.
    updateButtons();
    updateTicketCountLabel();
}

// Reads the model again from the user data, so changes made in the equipment sheet or the face
// dialog show on the figure. Both run this when they return.
void GuardianSummonDialog::rebuildFigure() {
    if (figure == nullptr || currentGuardianId.empty()) return;
    figure->setModel(UserDataManager::getInstance()->getPlayerGuardianModel(currentGuardianId), true);
}

// Needs a guardian on show. The result of the sheet is ignored: the figure is rebuilt whatever
// event comes back.
void GuardianSummonDialog::openSheet() {
    if (figure == nullptr || currentGuardianId.empty()) return;
    UserDataManager* user = UserDataManager::getInstance();
    const auto info = user->getGuardianInfo(currentGuardianId);
    EquipmentState* sheet = EquipmentState::createGuardian(user->getPlayerGuardianModel(currentGuardianId), false,
                                                           false, info != nullptr ? info->getUniqueId() : "", false);
    if (sheet == nullptr) return;
    engine::Weak<GuardianSummonDialog> self(this);
    StateManager::getInstance()->pushState(sheet, [self](StateEvent) {
        if (GuardianSummonDialog* s = self.get()) s->rebuildFigure();
    });
}

void GuardianSummonDialog::openFaceChange() {
    if (figure == nullptr || currentGuardianId.empty()) return;
    const auto info = UserDataManager::getInstance()->getGuardianInfo(currentGuardianId);
    // Unlike the sheet, which takes an empty id instead, the face dialog is not opened without a
    // record.
    if (info == nullptr) return;
    GuardianFaceEditDialog* face = GuardianFaceEditDialog::createDialog(info);
    if (face == nullptr) return;
    engine::Weak<GuardianSummonDialog> self(this);
    StateManager::getInstance()->pushState(face, [self](StateEvent) {
        if (GuardianSummonDialog* s = self.get()) s->rebuildFigure();
    });
}

void GuardianSummonDialog::lowerBanner() {
    // One pull per lowering: the string stays inoperable until resetChoice() enables it after the
    // next draw.
    setOperableOf(bannerString, false);
    DrawBoxParts::pullString(bannerString, bannerNode);
}

// Runs once, however often the close event arrives; closing also makes draw() refuse new requests.
// The state is popped only after the exit animation, by a callback that captures nothing of the
// dialog.
void GuardianSummonDialog::close() {
    if (closing) return;
    closing = true;
    for (GachaButton* draw : {drawButton1, drawButton2}) {
        if (draw != nullptr) draw->animOut();
    }
    closeButton->animOut();
    AnimOut([] { StateManager::getInstance()->popState(); });
}

}  // namespace tovra
