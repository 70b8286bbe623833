// tovra::ShopItemListState: the in-game shop over the home field, optionally opened on a lucky
// box or a guardian box. Entering zooms the home camera to the flying shop (screen locked), then
// asks for "shop/list"; the window with its four tabs (gems, gacha points, ranking points,
// lottery) is built only once the list has arrived, and a failed list zooms out and pops. The
// rows of a tab come from the shop manager's lists by the row builders and sorts below (stable,
// so equal keys keep the server's order); each tab keeps its own scroll position. The rows'
// buttons open the buy dialogs, the draw screens and the detail sheets; close (115) zooms out
// and pops. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "app/State.h"
#include "platform/engine/Types.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

class MoneyPanel;
class TabBar;
class Window;
class ShopGuardianBoxModel;
class ShopItemListTable;
class ShopItemGuardianModel;
class ShopItemNormalModel;
class ShopItemPointModel;
class ShopLuckyBoxModel;
struct ShopItemListModelStruct;

class ShopItemListState : public State {
public:
    enum ShopType : int { SHOP_TYPE_GEM = 1, SHOP_TYPE_GACHA_POINT = 2, SHOP_TYPE_RANKING_POINT = 3, SHOP_TYPE_LOTTERY = 4 };
    using Rows = std::vector<std::shared_ptr<ShopItemListModelStruct>>;
    using PointOffers = std::vector<std::shared_ptr<ShopItemPointModel>>;

    // Gem tab: guardian boxes (only once the story shows guardian summoning), lucky boxes, item
    // offers, guardian offers, each in list order.
    static Rows parseGemShop(const std::vector<std::shared_ptr<ShopLuckyBoxModel>>& luckyBoxes,
                             const std::vector<std::shared_ptr<ShopGuardianBoxModel>>& guardianBoxes,
                             const std::vector<std::shared_ptr<ShopItemNormalModel>>& items,
                             const std::vector<std::shared_ptr<ShopItemGuardianModel>>& guardians);
    // Point tabs: the offers less the headdresses the player owns (`offers` keeps what is left),
    // then the guardian offers.
    static Rows parseGachaPointShop(PointOffers& offers, const std::vector<std::shared_ptr<ShopItemGuardianModel>>& guardians);
    static Rows parseRankingPointShop(PointOffers& offers, const std::vector<std::shared_ptr<ShopItemGuardianModel>>& guardians);
    // Lottery tab: lucky boxes without an end time, those with one, then the guardian boxes.
    static Rows parseLotteryShop(const std::vector<std::shared_ptr<ShopLuckyBoxModel>>& luckyBoxes,
                                 const std::vector<std::shared_ptr<ShopGuardianBoxModel>>& guardianBoxes);
    // Ascending list order of offers (0 for boxes); descending banner priority of gem boxes (0 for
    // the rest). Both stable.
    static void sortByOrder(Rows& rows);
    static void sortByPriority(Rows& rows);

    static constexpr int EVENT_BUY_RANKING = 102;
    static constexpr int EVENT_DETAIL_RANKING = 103;
    static constexpr int EVENT_BUY_GACHA = 104;
    static constexpr int EVENT_DETAIL_GACHA = 105;
    static constexpr int EVENT_LUCKY_BOX = 106;
    static constexpr int EVENT_LOTTERY_LUCKY_BOX = 107;
    static constexpr int EVENT_BUY_GEM = 109;
    static constexpr int EVENT_DETAIL_GEM = 110;
    static constexpr int EVENT_GUARDIAN_BOX = 112;
    static constexpr int EVENT_GUARDIAN_DETAIL = 113;
    static constexpr int EVENT_BUY_GUARDIAN = 114;
    static constexpr int EVENT_CLOSE = 115;
    static constexpr int WINDOW_TAG = 2;
    static constexpr const char* KEY_SHOP_POPUP_PACK_DIALOG = "shop_popup_pack_dialog";

    static ShopItemListState* create();
    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    // Rebuilds and shows one tab, saving the scroll position of the tab shown.
    void reload(int type);
    int getShopType() const { return shopType_; }
    const Rows& getRows() const { return rows_; }
    bool isReady() const { return ready_; }
    bool isRequesting() const { return requesting_; }
    Window* getShopWindow() const { return window_; }
    TabBar* getTabBar() const { return tabs_; }
    vantor::FastScrollView* getScrollView() const { return scroll_; }

    void setJumpToGuardianBox(bool jump) { jumpToGuardianBox_ = jump; }
    void setJumpToLuckyBox(bool jump) { jumpToLuckyBox_ = jump; }
    void setJumpBoxId(int id) { jumpBoxId_ = id; }
    bool getJumpToGuardianBox() const { return jumpToGuardianBox_; }
    bool getJumpToLuckyBox() const { return jumpToLuckyBox_; }
    int getJumpBoxId() const { return jumpBoxId_; }

protected:
    ShopItemListState() = default;

private:
    void requestList();
    void onList(int status, int packageId);
    void buildWindow();
    void close();
    void handle(StateEvent event);
    std::shared_ptr<ShopItemListModelStruct> row(int index) const;

    Rows rows_;
    int shopType_ = SHOP_TYPE_GEM;
    engine::Vec2 scrollPositions_[4] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}};  // (1, 1): never saved
    PointOffers gachaOffers_;
    PointOffers rankingOffers_;
    int shownRankingPoints_ = 0;
    int shownGachaPoints_ = 0;
    MoneyPanel* rankingCounter_ = nullptr;  // children
    MoneyPanel* gachaCounter_ = nullptr;
    Window* window_ = nullptr;
    TabBar* tabs_ = nullptr;
    vantor::FastScrollView* scroll_ = nullptr;
    ShopItemListTable* table_ = nullptr;
    bool requesting_ = false;
    bool ready_ = false;
    bool closing_ = false;
    bool jumpToGuardianBox_ = false;
    bool jumpToLuckyBox_ = false;
    int jumpBoxId_ = 0;
};

}  // namespace tovra
