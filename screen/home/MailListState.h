// tovra::MailListState: the mail box. Three tabs: messages (tab 0, the mails the device makes
// from master templates, category 3, read state kept on the device), friends (tab 1, category 2)
// and notices (tab 2, category 1), both from the server. The opener hands over the mails by
// category (setMailTabs) before the push. The tab marks 100-102 show the unread counts of the
// mail category state. Tapping a read mail opens its detail at once; an unread message is
// marked read on the device, an unread server mail through "mail/read" (status 0, or 20810102
// for a mail already read on the server), then its detail opens. Tabs 1 and 2 offer receive-all
// ("mail/read/all" of the tab's category) with the power-stone counter and its plus button
// (the stone sharing list); tab 0 offers read-all from 5 unread messages on. Each resume
// refreshes the list, the marks and the counter. Close is event 1 (no event handed on).
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "app/State.h"
#include "manager/UserMailManager.h"

namespace engine {
class Sprite;
}

namespace vantor {
class FastScrollView;
}

class CommonButton;
class MessageButton;

namespace tovra {

class DefaultLabel;
class MailListTable;
class MoneyPanel;
class TabBar;
class Window;

class MailListState : public State {
public:
    enum Event : int {
        EVENT_CLOSE = 1,
        EVENT_ROW = 2,
        EVENT_RECEIVE_ALL = 3,
        EVENT_READ_ALL = 4,
        EVENT_PLUS = 5,
        EVENT_HELP = 6,
    };
    static constexpr int TAB_BAR_TAG = 2;
    static constexpr int LIST_TAG = 1;
    static constexpr int MARK_TAG_FIRST = 100;  // 100, 101, 102 on the tab bar
    static constexpr int READ_ALL_FROM = 5;

    static MailListState* create();
    void setMailTabs(UserMailManager::MailMap tabs) { tabs_ = std::move(tabs); }
    const UserMailManager::MailMap& getMailTabs() const { return tabs_; }
    bool init() override;
    void update(float dt) override;
    void onEnter() override;
    void onResume() override;

    // Tab 1 is category 2, tab 2 category 1, every other index category 3.
    static int indexToCategory(int tabIndex);
    void updateList(bool scrollToTop);
    void updateReadMail(int index);
    void updateNotifyMark();
    void selectTab(int index);

    int getSelectedTab() const { return selectedTab_; }
    Window* getWindowNode() const { return window_; }
    TabBar* getTabBar() const { return tabBar_; }
    MailListTable* getTable() const { return table_; }
    vantor::FastScrollView* getScrollView() const { return scroll_; }
    MessageButton* getReceiveAllButton() const { return receiveAll_; }
    MessageButton* getReadAllButton() const { return readAll_; }
    MoneyPanel* getStoneCounter() const { return stones_; }
    CommonButton* getPlusButton() const { return plus_; }
    DefaultLabel* getNoMailLabel() const { return noMail_; }
    engine::Sprite* getMark(int tabIndex) const;

protected:
    MailListState() = default;

private:
    const UserMailManager::Mails& selectedMails();
    void rowTapped(int index);
    void openDetail(int index);
    void receiveAll();
    void readAllMessages();
    void openStoneSharing();

    UserMailManager::MailMap tabs_;
    int selectedTab_ = 0;
    bool closing_ = false;
    Window* window_ = nullptr;  // a child; the rest in it
    TabBar* tabBar_ = nullptr;
    vantor::FastScrollView* scroll_ = nullptr;
    MailListTable* table_ = nullptr;
    MessageButton* receiveAll_ = nullptr;
    MessageButton* readAll_ = nullptr;
    MoneyPanel* stones_ = nullptr;
    CommonButton* plus_ = nullptr;
    DefaultLabel* noMail_ = nullptr;
};

}  // namespace tovra
