// tovra::HomeOtherState: the home menu's "other" menu: a full-screen window with a text list of
// news, options, gem history, licence, help and cache clear, rebuilt (entries and header) on
// every return from a screen opened from it. The cache clear asks first; on yes it locks this
// screen and the home scene, forgets all local data and restarts at the title scene. Main
// thread only.
#pragma once

#include <memory>
#include <vector>

#include "app/State.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

class SortItemModel;
class TextMenuTable;
class Window;

class HomeOtherState : public State {
public:
    enum Event : int {
        EVENT_CLOSE = 1,
        EVENT_NEWS = 2,
        EVENT_OPTION = 3,
        EVENT_AGE = 4,
        EVENT_GEM_HISTORY = 5,
        EVENT_MIGRATION = 6,
        EVENT_LICENSE = 7,
        EVENT_HELP_FORM = 8,
        EVENT_HELP = 10,
        EVENT_CACHE_CLEAR = 12,
    };
    static constexpr int TAG_WINDOW = 1;
    static constexpr int TAG_MENU = 2;

    static HomeOtherState* create();
    bool init() override;
    void update(float dt) override;
    void onResume() override;

    // The six entries, in their order.
    void setupItems();

    const std::vector<std::shared_ptr<SortItemModel>>& getItems() const { return items_; }
    Window* getMenuWindow() const { return window_; }
    TextMenuTable* getMenu() const { return menu_; }

protected:
    HomeOtherState() = default;

private:
    void askCacheClear();
    void clearCache();

    bool leaving_ = false;
    std::vector<std::shared_ptr<SortItemModel>> items_;
    Window* window_ = nullptr;                  // child
    vantor::FastScrollView* scroll_ = nullptr;  // in the window
    TextMenuTable* menu_ = nullptr;             // in the scroll layer
};

}  // namespace tovra
