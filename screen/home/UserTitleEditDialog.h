// tovra::UserTitleEditDialog: the player's title, a front and a back part, each chosen from the
// owned titles (or none) on two tabs over one title list, with the combined title shown above.
// Opened from the profile menu in its place, so it returns to what lay below that menu.
//
// Events: (3, title id) a row chosen; (2, title id) a row's detail button; 1 close. Choosing a
// new part plays a shine where that part stands in the combined title. Closing with the parts as
// they were sends nothing; otherwise "title/set" with both ids, closing on success; a failure
// keeps the dialog open with the choice, so a second close retries. Main thread only.
#pragma once

#include <memory>

#include "app/State.h"

namespace engine {
class Label;
}

namespace vantor {
class FastScrollView;
}

namespace tovra {

class TabBar;
class TitleListTable;
class UserInfoModel;
class Window;

class UserTitleEditDialog : public State {
public:
    enum Event : int {
        EVENT_CLOSE = 1,
        EVENT_DETAIL = 2,
        EVENT_CHOOSE = 3,
    };
    static constexpr int TAB_FRONT = 0;
    static constexpr int TAB_BACK = 1;
    // The shine over the combined title: its height and the x of a part standing alone.
    static constexpr float SHINE_Y = 793.f;
    static constexpr float SHINE_X_ALONE = 321.f;
    static constexpr float SHINE_X_SHIFT = 50.f;
    static constexpr int SHINE_Z = 100;

    static UserTitleEditDialog* create(const std::shared_ptr<UserInfoModel>& userInfo);

    using State::init;
    virtual bool init(const std::shared_ptr<UserInfoModel>& userInfo);
    void update(float dt) override;

    // Lists the owned titles (marking them read), highest album id first, for `tab`.
    void reload(int tab, bool scrollToTop);
    // The tab bar's selection: the current tab and its list (both chosen ids are kept).
    void selectTab(int tab);
    // The choice of `titleId` on the current tab (event 3).
    void change(int titleId);
    // se_close, the out-animation, the pop.
    void close();

    int getTab() const { return tab_; }
    int getFrontId() const { return frontId_; }
    int getBackId() const { return backId_; }
    engine::Label* getNameLabel() const { return nameLabel_; }
    TitleListTable* getList() const { return list_; }
    TabBar* getTabBar() const { return tabs_; }
    Window* getTitleWindow() const { return window_; }
    // The x of the last shine played, or a negative value when none has played.
    float getLastShineX() const { return lastShineX_; }

protected:
    UserTitleEditDialog() = default;

private:
    void requestChange();

    std::shared_ptr<UserInfoModel> userInfo_;
    int initialFront_ = 0;
    int initialBack_ = 0;
    int tab_ = TAB_FRONT;
    int frontId_ = 0;
    int backId_ = 0;
    bool busy_ = false;  // a request or the closing runs
    float lastShineX_ = -1.f;
    Window* window_ = nullptr;                 // child
    engine::Label* nameLabel_ = nullptr;       // in the window
    vantor::FastScrollView* scroll_ = nullptr;  // in the window
    TitleListTable* list_ = nullptr;           // in the scroll layer
    TabBar* tabs_ = nullptr;                   // in the window
};

}  // namespace tovra
