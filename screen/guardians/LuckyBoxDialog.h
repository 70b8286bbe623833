// tovra::LuckyBoxDialog: the item draw screen of one lucky box: the box's banner and name on a
// black backdrop, a treasure chest in a room, one or two draw buttons, the item count, the
// promotion text and, when the first button pays with lottery tickets, a ticket window. A draw
// goes through ShopManager::lotShopLuckyBoxAsync; each item received is presented by opening
// the chest (0.6 s), the item obtained notice and a fresh chest room sliding in; a draw of
// several ends on the result list. Tapping the banner opens the box's contents list.
//
// Events (value): 1 banner (contents list), 2 banner string, 3 close, 4 / 5 draw button 2 / 1
// (the box button id). A gem draw the player cannot pay posts the global event 49 instead.
//
// Mended against the plain reading: a successful reply without an item is an empty draw (back
// to the choice, nothing presented); a reply that arrives once the screen is closing or gone
// does nothing. The wallet buttons are switched off during a room change only when the
// running scene is the home scene. The new-item bookkeeping reads the item book's cache.
// Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/State.h"
#include "screen/guardians/DrawBoxParts.h"

class AsyncSpriteHandler;
class CommonButton;
class Number;

namespace engine {
class Sprite;
}  // namespace engine

namespace tovra {

class EdgeShadowLabel;
class GachaButton;
class Room;
class ScreenButton;
class ShopLuckyBoxModel;
class Treasure;

class LuckyBoxDialog : public State {
public:
    enum Event : int {
        EVENT_BANNER = 1,
        EVENT_BANNER_STRING = 2,
        EVENT_CLOSE = 3,
        EVENT_DRAW_2 = 4,
        EVENT_DRAW_1 = 5,
    };
    static constexpr int EVENT_GEM_SHOP = 49;
    static constexpr float CHEST_SECONDS = 0.6f;
    static constexpr float ROOM_SECONDS = 0.3f;

    static LuckyBoxDialog* create(const std::shared_ptr<ShopLuckyBoxModel>& box);
    using State::init;
    virtual bool init(const std::shared_ptr<ShopLuckyBoxModel>& box);
    void update(float dt) override;

    void updateButtons();
    void updateCountLabel();
    void createRoom();
    void showGetDialog();
    void moveRoom(std::function<void()> continuation);

    GachaButton* getDrawButton(int n) const { return n == 1 ? drawButton1 : drawButton2; }
    Dialog* getTicketWindow() const { return tickets.window; }
    const std::string& getTicketAfterText() const { return tickets.afterText; }
    const std::string& getBannerImage() const { return bannerImage; }
    const std::vector<int>& getNewItems() const { return newItems; }
    const std::vector<int>& getResults() const { return results; }
    int getCurrentItem() const { return currentItem; }
    int getPresentIndex() const { return presentIndex; }
    bool isSeveral() const { return several; }
    bool isWaiting() const { return waiting; }
    // How many rooms have slid in since the screen opened.
    int getRoomChanges() const { return roomChanges; }
    // Whether the last notice showed its item as new.
    bool wasLastNoticeNew() const { return lastNoticeNew; }
    // The notice type of the last item shown (2 a single draw, 3 a draw of several with SKIP).
    int getLastNoticeType() const { return lastNoticeType; }
    Room* getRoom() const { return room; }
    CommonButton* getCloseButton() const { return closeButton; }
    EdgeShadowLabel* getPromotionLabel() const { return promotionLabel; }
    const std::string& getCountText() const { return countText; }

protected:
    LuckyBoxDialog() = default;

private:
    void buildBanner();
    void rebuildNewItems();
    void draw(int boxButtonId);
    void onDrawn(int status, std::vector<int> ids, std::map<int, std::string> owned);
    void afterNotice(int closingEvent);
    void resetChoice();
    void close();

    std::shared_ptr<ShopLuckyBoxModel> box;
    std::string bannerUrl;
    std::string bannerImage;
    std::vector<int> newItems;
    std::vector<int> newItemsAtDraw;
    std::vector<int> results;
    std::map<int, std::string> ownedIds;
    int currentItem = 0;
    bool several = false;
    int presentIndex = 0;
    bool waiting = false;
    bool closing = false;
    bool lastNoticeNew = false;
    int lastNoticeType = 0;
    int roomChanges = 0;
    std::string countText;

    engine::Node* backdrop = nullptr;  // children
    engine::Node* content = nullptr;
    Room* room = nullptr;
    engine::Sprite* question = nullptr;
    Treasure* chest = nullptr;
    engine::Node* bannerNode = nullptr;
    engine::Sprite* banner = nullptr;
    AsyncSpriteHandler* bannerRequest = nullptr;
    CommonButton* bannerString = nullptr;
    GachaButton* drawButton1 = nullptr;
    GachaButton* drawButton2 = nullptr;
    CommonButton* closeButton = nullptr;
    Number* itemCount = nullptr;
    EdgeShadowLabel* promotionLabel = nullptr;
    DrawBoxParts::TicketWindow tickets;
};

}  // namespace tovra
