// tovra::ShopItemListState: the in-game shop, optionally opened on a lucky box or a guardian
// box. Its four tabs' rows are built from the shop manager's lists by the row builders and sorts
// below (stable, so equal keys keep the server's order). This form keeps the box it was asked to
// open and closes on a tap with no event; the window, the request and the dialogs are built over
// it. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "app/State.h"

namespace tovra {

class ShopGuardianBoxModel;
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

    static ShopItemListState* create();
    bool init() override;
    void update(float dt) override;

    void setJumpToGuardianBox(bool jump) { jumpToGuardianBox_ = jump; }
    void setJumpToLuckyBox(bool jump) { jumpToLuckyBox_ = jump; }
    void setJumpBoxId(int id) { jumpBoxId_ = id; }
    bool getJumpToGuardianBox() const { return jumpToGuardianBox_; }
    bool getJumpToLuckyBox() const { return jumpToLuckyBox_; }
    int getJumpBoxId() const { return jumpBoxId_; }

protected:
    ShopItemListState() = default;

private:
    bool jumpToGuardianBox_ = false;
    bool jumpToLuckyBox_ = false;
    int jumpBoxId_ = 0;
};

}  // namespace tovra
