// tovra::LuckyBoxItemListDialog: every item a lucky box can give, grouped by draw button (a
// group header on the first row of each group when both buttons have items), under the box's
// detail banner when the box has a page. A tap or a long press on a row opens the item's
// detail (event 108 with the item id); the banner and its text button open the box's page
// (event 3, only for an https address on the web view's allowed hosts); event 1 closes. Events
// 108 and 3 are ignored until the list has entered the stage. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/State.h"

class AsyncSpriteHandler;
class CommonButton;

namespace vantor {
class FastScrollView;
}

namespace tovra {

class LuckyBoxItemListTable;
class ShopLuckyBoxModel;
class Window;
struct LuckyBoxItemListStruct;

class LuckyBoxItemListDialog : public State {
public:
    static constexpr int EVENT_CLOSE = 1;
    static constexpr int EVENT_PAGE = 3;
    static constexpr int EVENT_ITEM_DETAIL = 108;
    // The band the detail banner takes at the top of the list.
    static constexpr int BANNER_BAND_HEIGHT = 298;

    static LuckyBoxItemListDialog* create(const std::string& boxName, const std::shared_ptr<ShopLuckyBoxModel>& box);
    using State::init;
    virtual bool init(const std::string& boxName, const std::shared_ptr<ShopLuckyBoxModel>& box);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // The rows of a box: button 1's items, then button 2's; the first of each group carries
    // the group header when both groups have items.
    static std::vector<std::shared_ptr<LuckyBoxItemListStruct>> rowsOf(const ShopLuckyBoxModel& box);

    LuckyBoxItemListTable* getTable() const { return table; }
    vantor::FastScrollView* getScrollView() const { return scrollView; }
    CommonButton* getBannerButton() const { return bannerButton; }
    const std::string& getBannerTexture() const { return bannerTexture; }
    bool isReady() const { return ready; }

protected:
    LuckyBoxItemListDialog() = default;

private:
    void buildBanner();

    std::shared_ptr<ShopLuckyBoxModel> box;
    bool ready = false;
    bool closing = false;
    std::string bannerTexture;
    Window* window = nullptr;  // children
    vantor::FastScrollView* scrollView = nullptr;
    LuckyBoxItemListTable* table = nullptr;
    CommonButton* bannerButton = nullptr;
    AsyncSpriteHandler* bannerRequest = nullptr;
};

}  // namespace tovra
