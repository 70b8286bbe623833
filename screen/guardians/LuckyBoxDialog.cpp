/*
 * Runs a lucky box draw as a chain of callbacks over a few shared fields. draw sets waiting and
 * sends the request, and onDrawn stores the reply. showGetDialog, moveRoom and afterNotice then
 * follow one another once per item until results is used up or the player skips, and resetChoice
 * brings the draw buttons back. results, currentItem and presentIndex carry the position between
 * these steps. Callbacks that touch the dialog later hold it by weak reference and stop when it is
 * gone.
 */
#include "screen/guardians/LuckyBoxDialog.h"

#include <algorithm>

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/EventManager.h"
#include "app/SE.h"
#include "app/SceneBase.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterItemModel.h"
#include "model/ShopLuckyBoxModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/guardians/LuckyBoxItemListDialog.h"
#include "screen/guardians/LuckyBoxResultListState.h"
#include "screen/guardians/LuckyBoxResultStruct.h"
#include "screen/home/HomeScene.h"
#include "screen/items/ItemGetDialog.h"
#include "screen/shop/ShopManager.h"
#include "ui/AsyncSpriteHandler.h"
#include "ui/CommonButton.h"
#include "ui/Dialog.h"
#include "ui/EdgeLabel.h"
#include "ui/EdgeShadowLabel.h"
#include "ui/GachaButton.h"
#include "ui/Number.h"
#include "ui/ScreenButton.h"
#include "view/Room.h"
#include "view/Treasure.h"

namespace tovra {

namespace {

namespace act = engine::act;
using engine::EaseKind;

constexpr int kRoomChest = 10;
constexpr int kPromotionText = 1;
constexpr int kPromotionBanner = 2;
constexpr int kCacheKept = 1;
constexpr float kDrawY = 200.f;
// Resting place of the room inside content. The slide in moveRoom is built around it: the old room
// ends 640 units to the left of this x and the new one starts 640 units to the right.
const engine::Vec2 kRoomAt(-384.f, -235.f);

void setOperableOf(engine::Node* node, bool on) { DrawBoxParts::setOperable(node, on); }

// The wallet and gem buttons of the home scene, when the home scene is the one running.
void walletButtons(bool enabled) {
    if (auto* home = dynamic_cast<HomeScene*>(StateManager::getInstance()->getScene())) {
        home->setEnableWalletAndGemButton(enabled);
    }
}

}  // namespace

LuckyBoxDialog* LuckyBoxDialog::create(const std::shared_ptr<ShopLuckyBoxModel>& box) {
    return engine::twoPhaseCreate(new LuckyBoxDialog(), [&](LuckyBoxDialog* d) { return d->init(box); });
}

bool LuckyBoxDialog::init(const std::shared_ptr<ShopLuckyBoxModel>& luckyBox) {
    if (luckyBox == nullptr || !State::init()) return false;
    box = luckyBox;
    // The backdrop starts fully transparent and fades to opaque. It hangs on the dialog itself and
    // not on content, so close has to fade it out separately.
    engine::LayerColor* black = ScreenManager::getInstance()->createLayerColor(engine::Rgba{0, 0, 0, 0});
    if (black == nullptr) return false;
    backdrop = black;
    addChild(black, -1);
    black->runAction(act::ease(EaseKind::QuadOut, act::fadeTo(0.3f, 255)));
    content = engine::Node::create();
    content->setPosition(320.f, 455.f);
    addChild(content);
    setWindow(content);

    const int id1 = box->getBoxButtonId1();
    const int id2 = box->getBoxButtonId2();
    // An id below 1 means the box has no such button. With ids 7 and 8 the buttons stand at x 180
    // and 460, each 140 from the centre; with 7 and 0 the single button stands at 320.
    const bool both = id1 >= 1 && id2 >= 1;
    if (id1 >= 1) {
        // The box button id is stored as the button's parameter. updateButtons reads it back with
        // getParam, so neither place has to remember which button belongs to which id.
        drawButton1 = GachaButton::create(DrawBoxParts::button(id1), EVENT_DRAW_1, id1, !both);
        if (drawButton1 == nullptr) return false;
        drawButton1->setPosition(both ? 180.f : 320.f, kDrawY);
        addChild(drawButton1);
        drawButton1->animIn();
    }
    if (id2 >= 1) {
        drawButton2 = GachaButton::create(DrawBoxParts::button(id2), EVENT_DRAW_2, id2, !both);
        if (drawButton2 == nullptr) return false;
        drawButton2->setPosition(both ? 460.f : 320.f, kDrawY);
        addChild(drawButton2);
        drawButton2->animIn();
    }
    updateButtons();

    closeButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_CLOSE);
    if (closeButton == nullptr) return false;
    closeButton->setPosition(320.f, 50.f);
    closeButton->setName("close");
    addChild(closeButton);
    createRoom();
    buildBanner();
    rebuildNewItems();

    // The label is created with empty text for other promotion types too, so the fades in draw and
    // resetChoice need only a null check and not the type.
    promotionLabel = EdgeShadowLabel::create(box->getPromotionType() == kPromotionText ? box->getPromotionText() : "", 32.f);
    if (promotionLabel != nullptr) {
        promotionLabel->setMainColor(engine::Rgb(255, 255, 0));
        promotionLabel->setEdgeColor(engine::Rgb(255, 0, 0));
        promotionLabel->setShadowColor(engine::Rgb(0, 0, 0));
        promotionLabel->setPosition(0.f, -160.f);
        content->addChild(promotionLabel);
    }
    itemCount = Number::create();
    if (itemCount == nullptr) return false;
    itemCount->setAlign(2);
    itemCount->setPosition(280.f, -400.f);
    // Starts at scale zero and grows in; draw shrinks it back to zero and resetChoice grows it
    // again.
    itemCount->setScale(0.f);
    content->addChild(itemCount);
    itemCount->runAction(act::ease(EaseKind::QuadOut, act::scaleTo(0.3f, 1.f)));

    if (!DrawBoxParts::buildTicketWindow(content, box->getName(), tickets)) return false;
    // Only the first button decides whether the ticket window shows. A box whose second button
    // alone pays with lottery tickets keeps it hidden.
    tickets.window->setVisible(drawButton1 != nullptr &&
                               DrawBoxParts::payingMethod(DrawBoxParts::button(id1)) == DrawBoxParts::PAY_LOTTERY);
    // Has to come after the counter, the draw buttons and the ticket window are built, because it
    // writes to the first and may disable the buttons according to the last.
    updateCountLabel();

    closeButton->animIn();
    bannerString->setVisible(false);
    engine::Weak<LuckyBoxDialog> self(this);
    // The pull string stays hidden until the opening animation has finished. The weak reference
    // covers a dialog that is destroyed before then.
    AnimIn([self] {
        if (LuckyBoxDialog* d = self.get()) d->bannerString->setVisible(true);
    });
    return true;
}

// Shows a local placeholder banner at once, chosen by how the first button is paid, and replaces
// its texture later if the box has a banner of its own to load. Everything that moves with the
// banner hangs on bannerNode, while the pull string hangs on content so that it can move
// separately.
void LuckyBoxDialog::buildBanner() {
    bannerNode = engine::Node::create();
    content->addChild(bannerNode, 2);
    engine::Sprite* background = DrawBoxParts::addBannerFrame(bannerNode);
    const bool lottery =
        DrawBoxParts::payingMethod(DrawBoxParts::button(box->getBoxButtonId1())) == DrawBoxParts::PAY_LOTTERY;
    bannerImage = lottery ? "image/ui/banner_dummy_lottery_l.png" : "image/ui/banner_dummy_lucky_l.png";
    banner = engine::Sprite::create(AssetPathLookup::getAssetPath(bannerImage));
    banner->setPosition(0.f, 275.f);
    bannerNode->addChild(banner);
    const float width = background->getContentSize().width;
    // The name is drawn twice: a black copy at y 280 and the coloured one at 284, added afterwards
    // so that it lies on top. The four units between them make the shadow.
    if (EdgeLabel* shade = EdgeLabel::create(box->getName(), 30.f)) {
        shade->setMainColor(ColorCode::BLACK);
        shade->setEdgeColor(ColorCode::BLACK);
        shade->setPosition(width / 2.f, 280.f);
        background->addChild(shade);
    }
    if (EdgeLabel* name = EdgeLabel::create(box->getName(), 30.f)) {
        name->setMainColor(engine::Rgb(255, 240, 40));
        name->setEdgeColor(engine::Rgb(210, 120, 0));
        name->setPosition(width / 2.f, 284.f);
        background->addChild(name);
    }
    engine::Sprite* detail = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_detail.png"));
    detail->setColor(engine::Rgb(100, 70, 30));
    detail->setScale(0.4f);
    detail->setPosition(530.f, 60.f);
    background->addChild(detail);
    const engine::Size size = background->getContentSize();
    if (ScreenButton* tap = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, engine::Rect(0, 0, size.width, size.height),
                                                 EVENT_BANNER, 0)) {
        tap->setIsColliderFromParentPos(true);
        tap->setPosition(size.width / 2.f, size.height / 2.f);
        tap->setColliderSize(size);
        tap->setSwallow(false);
        tap->setName("luckybox.items");
        background->addChild(tap);
    }
    bannerString = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/banner_string.png"), EVENT_BANNER_STRING);
    if (bannerString != nullptr) {
        bannerString->setPosition(230.f, 700.f);
        content->addChild(bannerString, 3);
    }
    if (box->getPromotionType() == kPromotionBanner) {
        bannerRequest = AsyncSpriteHandler::create();
        if (bannerRequest == nullptr) return;
        addChild(bannerRequest);
        bannerUrl = box->getPromotionBannerGacha();
        // The address is copied into the callback so that the answer can be compared with
        // bannerUrl as it stands when the answer arrives.
        const std::string url = bannerUrl;
        engine::Weak<LuckyBoxDialog> self(this);
        bannerRequest->getAsync(url, kCacheKept, [self, url](const std::string& path) {
            LuckyBoxDialog* d = self.get();
            // A banner that never arrives keeps the placeholder; a stale answer is ignored.
            if (d == nullptr || path.empty() || d->bannerUrl != url) return;
            d->bannerImage = path;
            d->banner->setTexture(path);
        });
    }
}

// Points room, chest and question at newly created nodes without removing the earlier room. A
// caller that replaces a room must therefore keep the old pointer first, as moveRoom does.
void LuckyBoxDialog::createRoom() {
    room = Room::create(kRoomChest, false, false, false, false);
    if (room == nullptr) return;
    room->setPosition(kRoomAt);
    content->addChild(room, 0);
    chest = Treasure::create();
    if (chest != nullptr) {
        chest->setScale(0.83f);
        chest->setPosition(384.f, 120.f);
        room->addChild(chest);
    }
    question = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/treasure_question.png"));
    question->setScale(0.83f);
    question->setPosition(389.f, 200.f);
    room->addChild(question, 1);
}

// Collects the ids the box can give that are not yet in the item book. Ids of the second list are
// added only if not already present: lists {5, 7} and {7, 9} with 5 registered give {7, 9}.
void LuckyBoxDialog::rebuildNewItems() {
    newItems.clear();
    UserDataManager* user = UserDataManager::getInstance();
    std::vector<std::int32_t> candidates = box->getBox1items();
    for (std::int32_t id : box->getBox2items()) {
        if (std::find(candidates.begin(), candidates.end(), id) == candidates.end()) candidates.push_back(id);
    }
    for (std::int32_t id : candidates) {
        if (!user->isRegisterdItemBooks(id)) newItems.push_back(id);
    }
}

void LuckyBoxDialog::updateButtons() {
    for (GachaButton* draw : {drawButton1, drawButton2}) {
        if (draw != nullptr) DrawBoxParts::showButton(draw, *box, draw->getParam());
    }
}

// Refreshes the item count and, for a box whose first button pays with lottery tickets, the ticket
// window. The count turns red once it reaches the maximum, so 99/100 is white and 100/100 is red.
void LuckyBoxDialog::updateCountLabel() {
    UserDataManager* user = UserDataManager::getInstance();
    const int count = user->getItemCount();
    const int maximum = user->getMaxItemCount(1);
    countText = std::to_string(count) + "/" + std::to_string(maximum);
    itemCount->setString(countText);
    itemCount->setColor(count < maximum ? ColorCode::WHITE : ColorCode::RED);
    const auto first = DrawBoxParts::button(box->getBoxButtonId1());
    if (drawButton1 == nullptr || DrawBoxParts::payingMethod(first) != DrawBoxParts::PAY_LOTTERY) return;
    // A true result switches off both draw buttons, whatever the second one pays with.
    if (DrawBoxParts::showTickets(tickets, first)) {
        for (GachaButton* draw : {drawButton1, drawButton2}) {
            if (draw != nullptr) draw->setEnabled(false);
        }
    }
}

void LuckyBoxDialog::update(float dt) {
    State::update(dt);
    const StateEvent e = popEvent();
    switch (e.event) {
    case EVENT_BANNER:
        if (LuckyBoxItemListDialog* list = LuckyBoxItemListDialog::create(box->getName(), box)) {
            StateManager::getInstance()->pushState(list, State::Callback());
        }
        break;
    case EVENT_BANNER_STRING:
        // The string is made inoperable before the pull starts, so a second tap cannot start it
        // again; resetChoice makes it operable once more.
        setOperableOf(bannerString, false);
        DrawBoxParts::pullString(bannerString, bannerNode);
        break;
    case EVENT_CLOSE: close(); break;
    case EVENT_DRAW_1:
    // Both draw events share one path because the event value already names the box button.
    case EVENT_DRAW_2: draw(e.value); break;
    default: break;
    }
}

// Checks everything that can refuse the draw before waiting is set, since only onDrawn clears that
// flag. A return after it without a request would block all further draws.
void LuckyBoxDialog::draw(int boxButtonId) {
    if (waiting || closing) return;
    const auto record = DrawBoxParts::button(boxButtonId);
    if (record == nullptr) return;
    const int cost = DrawBoxParts::cost(*box, boxButtonId);
    // Only a total below the cost is refused: 250 gems against a cost of 300 posts the shop event,
    // while exactly 300 goes on. The choice stays on screen, so the player can try again.
    if (DrawBoxParts::payingMethod(record) == DrawBoxParts::PAY_GEMS && UserDataManager::getInstance()->getTotalGems() < cost) {
        EventManager::getInstance()->setEvent(EVENT_GEM_SHOP, 0);
        return;
    }
    waiting = true;
    stopAllActions();
    bannerNode->runAction(act::ease(EaseKind::QuadIn, act::moveTo(0.2f, engine::Vec2(0.f, 480.f))));
    bannerString->runAction(act::ease(EaseKind::ElasticInOut, act::moveTo(0.6f, engine::Vec2(230.f, 300.f))));
    // From here the choice is hidden until resetChoice shows it again, which happens after an
    // empty reply or once the last item has been presented.
    DrawBoxParts::showChoice(drawButton1, drawButton2, closeButton, tickets.window, false);
    if (promotionLabel != nullptr) promotionLabel->runAction(act::ease(EaseKind::QuadOut, act::fadeOut(0.3f)));
    itemCount->runAction(act::ease(EaseKind::QuadOut, act::scaleTo(0.3f, 0.f)));

    engine::Weak<LuckyBoxDialog> self(this);
    ShopManager::getInstance()->lotShopLuckyBoxAsync(
        box, boxButtonId, box->getCanBuyAssurance(boxButtonId), box->getCanBuyDiscount(boxButtonId),
        [self](int status, std::vector<int> ids, std::map<int, std::string> owned) {
            LuckyBoxDialog* d = self.get();
            // The answer of a screen that closed or left the stack meanwhile changes nothing.
            if (d == nullptr || d->getParent() == nullptr || d->closing) return;
            d->onDrawn(status, std::move(ids), std::move(owned));
        });
}

void LuckyBoxDialog::onDrawn(int status, std::vector<int> ids, std::map<int, std::string> owned) {
    waiting = false;
    if (status != 0) {
        // A failed draw closes the screen through the event queue, so close runs from update and
        // not inside the reply callback.
        setEvent(EVENT_CLOSE, 0);
        return;
    }
    if (ids.empty()) {
        // A reply without items is an empty draw: back to the choice, nothing presented.
        resetChoice();
        updateButtons();
        return;
    }
    // showGetDialog removes ids from newItems as it presents them, so the state before the first
    // item is kept here for the marks on the result list.
    newItemsAtDraw = newItems;
    // Read before the move on the next line, which leaves ids without dependable contents.
    currentItem = ids.front();
    results = std::move(ids);
    ownedIds = std::move(owned);
    // Counts the items whose presentation has begun, which makes it the index of the next one as
    // well. For three results it is 1 during the first notice and 3 during the last.
    presentIndex = 1;
    several = results.size() > 1;
    showGetDialog();
    updateButtons();
}

// Presents currentItem: opens the chest, waits for it, then pushes the notice. When the notice
// closes, moveRoom brings a new room and afterNotice decides what comes next.
void LuckyBoxDialog::showGetDialog() {
    const auto found = std::find(newItems.begin(), newItems.end(), currentItem);
    const bool isNew = found != newItems.end();
    // Erasing the id makes only its first appearance new: if 7 is listed once and the draw gives
    // {7, 7}, the first notice shows it as new and the second does not.
    if (isNew) newItems.erase(found);
    lastNoticeNew = isNew;

    lockScreen(true);
    if (question != nullptr) question->runAction(act::ease(EaseKind::ExpoIn, act::rotateTo(0.3f, 90.f)));
    if (chest != nullptr) chest->setState(Treasure::STATE_OPEN);
    SE::play("se_treasure", 0.5f);
    const int item = currentItem;
    const ItemGetDialog::Type type = several ? ItemGetDialog::TYPE_SEQUENCE : ItemGetDialog::TYPE_SHOP;
    lastNoticeType = type;
    engine::Weak<LuckyBoxDialog> self(this);
    runAction(act::sequence({act::delay(CHEST_SECONDS), act::call([self, item, type, isNew] {
                                 LuckyBoxDialog* d = self.get();
                                 if (d == nullptr) return;
                                 // The lock covers only the chest animation and is released before
                                 // the notice is pushed; moveRoom takes it again afterwards.
                                 d->lockScreen(false);
                                 ItemGetDialog* notice = ItemGetDialog::create(item, 1, false, type, true, isNew, 1);
                                 // Without a notice the chain goes on as if one had closed with
                                 // event 0, so the remaining items are still presented.
                                 if (notice == nullptr) {
                                     d->moveRoom([self] {
                                         if (LuckyBoxDialog* again = self.get()) again->afterNotice(0);
                                     });
                                     return;
                                 }
                                 StateManager::getInstance()->pushState(notice, [self](StateEvent e) {
                                     LuckyBoxDialog* s = self.get();
                                     if (s == nullptr) return;
                                     // The closing event is carried through the room change,
                                     // because afterNotice needs it to tell a skip from an
                                     // ordinary close.
                                     const int closing = e.event;
                                     s->moveRoom([self, closing] {
                                         if (LuckyBoxDialog* again = self.get()) again->afterNotice(closing);
                                     });
                                 });
                             })}));
}

// Slides the used room out and a fresh one in, then runs the continuation. It follows every
// notice, the last one included, so the choice comes back with an unopened chest. If the dialog is
// destroyed during the slide, the continuation does not run.
void LuckyBoxDialog::moveRoom(std::function<void()> continuation) {
    SE::play("se_move", 0.15f);
    lockScreen(true);
    walletButtons(false);
    if (room != nullptr) {
        // createRoom overwrites the member, so the old room is held in a local; its own action
        // sequence removes it once it has slid out.
        Room* leaving = room;
        leaving->runAction(act::sequence(
            {act::ease(EaseKind::QuadInOut, act::moveTo(ROOM_SECONDS, engine::Vec2(-1024.f, -235.f))), act::removeNode()}));
    }
    createRoom();
    ++roomChanges;
    engine::Weak<LuckyBoxDialog> self(this);
    // With no new room there is no slide to wait for, so the controls are restored and the
    // continuation runs at once.
    if (room == nullptr) {
        walletButtons(true);
        lockScreen(false);
        continuation();
        return;
    }
    // The new room starts at 256, which is -384 + 640, while the old one heads for -1024, which is
    // -384 - 640. Both cover the same distance in the same time and easing, so they move as one
    // strip.
    room->setPosition(256.f, -235.f);
    room->runAction(act::sequence({act::ease(EaseKind::QuadInOut, act::moveTo(ROOM_SECONDS, kRoomAt)),
                                   act::call([self, continuation] {
                                       LuckyBoxDialog* d = self.get();
                                       if (d == nullptr) return;
                                       walletButtons(true);
                                       // Unlocking has to come before the continuation, which may
                                       // start the next chest and lock the screen again. The other
                                       // way round, that new lock would be lifted at once.
                                       d->lockScreen(false);
                                       continuation();
                                   })}));
}

void LuckyBoxDialog::afterNotice(int closingEvent) {
    // A skip moves the position to the end, so the test below fails and the result list follows.
    // Skipping at the third of ten items takes presentIndex from 3 to 10.
    if (closingEvent == ItemGetDialog::EVENT_SKIP) presentIndex = static_cast<int>(results.size());
    if (several && presentIndex < static_cast<int>(results.size())) {
        // presentIndex still points at the item to show here and is raised afterwards. With three
        // results and a value of 1, the second item is taken and the value becomes 2.
        currentItem = results[static_cast<size_t>(presentIndex)];
        ++presentIndex;
        showGetDialog();
        return;
    }
    // Only a draw of several gets the result list; a single item has already been shown in full by
    // its notice.
    if (several) {
        UserDataManager* user = UserDataManager::getInstance();
        std::vector<std::shared_ptr<LuckyBoxResultStruct>> records;
        for (int id : results) {
            auto record = std::make_shared<LuckyBoxResultStruct>();
            record->masterItem = MasterItemModel::create(id);
            const auto owned = ownedIds.find(id);
            // An id without an entry in ownedIds leaves userItem unset, so a record can carry the
            // master item alone.
            if (owned != ownedIds.end()) record->userItem = user->getUserItem(owned->second);
            // Uses the copy taken at the draw, because newItems has lost the ids presented since.
            // An item drawn twice is therefore marked new in both records.
            record->isNew = std::find(newItemsAtDraw.begin(), newItemsAtDraw.end(), id) != newItemsAtDraw.end();
            records.push_back(record);
        }
        if (LuckyBoxResultListState* list = LuckyBoxResultListState::create(records)) {
            StateManager::getInstance()->pushState(list, State::Callback());
        }
    }
    // Runs even when the list has been pushed, so the choice is ready underneath it. It must stay
    // after the loop above, because it clears results.
    resetChoice();
}

void LuckyBoxDialog::resetChoice() {
    // Read again from the item book, so items registered since the last draw no longer count as
    // new.
    rebuildNewItems();
    several = false;
    results.clear();
    presentIndex = 0;
    DrawBoxParts::showChoice(drawButton1, drawButton2, closeButton, tickets.window, true);
    setOperableOf(bannerString, true);
    itemCount->runAction(act::ease(EaseKind::QuadOut, act::scaleTo(0.3f, 1.f)));
    // Comes after showChoice, so that a disabling of the draw buttons by the ticket check has the
    // last word.
    updateCountLabel();
    if (promotionLabel != nullptr) promotionLabel->runAction(act::ease(EaseKind::QuadOut, act::fadeIn(0.3f)));
}

void LuckyBoxDialog::close() {
    if (closing) return;
    // Set before any animation starts: from now on a late reply, another draw and a second close
    // are all ignored.
    closing = true;
    backdrop->runAction(act::ease(EaseKind::QuadOut, act::fadeTo(0.3f, 0)));
    // The buttons and the backdrop are children of the dialog and not of content, so each gets its
    // own closing animation. The state is popped only in the callback of AnimOut.
    for (GachaButton* button : {drawButton1, drawButton2}) {
        if (button != nullptr) button->animOut();
    }
    closeButton->animOut();
    tickets.window->runAction(act::ease(EaseKind::QuadOut, act::scaleTo(0.2f, 0.f)));
    AnimOut([] { StateManager::getInstance()->popState(); });
}

}  // namespace tovra
