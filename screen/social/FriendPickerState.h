// tovra::FriendPickerState: what the friend-picking screens share (stone and item sharing,
// support requests, invitations): the full-screen window with its cancel and OK buttons and
// paging arrows, the scroll view with its FriendListTable, the no-data label, the guests'
// login prompt, the friends met so far by social id, the ticked ids in ticking order, and the
// loading of a page of game friends from the publisher platform under a loading overlay. A page
// answer that arrives after the screen has gone is dropped. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/State.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Types.h"

class CommonButton;
class MessageButton;

namespace vantor {
class FastScrollView;
}

namespace tovra {

class DefaultLabel;
class FriendContainerModel;
class FriendListTable;
class FriendModel;
class LoadingState;
class Window;

class FriendPickerState : public State {
public:
    using FriendPtr = std::shared_ptr<FriendModel>;
    using Ids = std::vector<std::string>;

    // The friends of the page shown, in page order.
    std::vector<FriendPtr> getContacts() const;
    std::shared_ptr<FriendContainerModel> getFriendPage() const { return friendPage; }
    const Ids& getSelectedSocialIds() const { return selectedSocialIds; }
    int getPageStart() const { return pageStart; }
    bool isGuest() const { return guest; }

    Window* getListWindow() const { return listWindow; }
    FriendListTable* getTable() const { return table; }
    vantor::FastScrollView* getScrollView() const { return scrollView; }
    MessageButton* getOkButton() const { return okButton; }
    MessageButton* getCancelButton() const { return cancelButton; }
    CommonButton* getLeftArrow() const { return leftArrow; }
    CommonButton* getRightArrow() const { return rightArrow; }
    DefaultLabel* getNoDataLabel() const { return noDataLabel; }
    DefaultLabel* getSubtitleLabel() const { return subtitleLabel; }

    // The per-frame step: the start-up (startingUp), then the pending event. The events of
    // events() and the tick boxes' -3 and -4 are handled here; any other goes to onOtherEvent.
    void update(float dt) override;
    // Shows a page of friends.
    virtual void updateList(const std::vector<FriendPtr>& friends) = 0;
    // A row's tick box was ticked or unticked.
    virtual void eventToggle(int row, bool on) = 0;

    // The master text of `key` with "#1#" replaced by `value`.
    static std::string filledText(const std::string& key, const std::string& value);
    static std::string filledText(const std::string& key, int value);

protected:
    FriendPickerState() = default;

    // The events of a screen's buttons.
    struct Events {
        int cancel;
        int ok;
        int login;
        int previous;
        int next;
        float closeVolume = 0.2f;
    };
    virtual Events events() const = 0;
    // The confirmation and send of the friends ticked (OK with a selection).
    virtual void send() = 0;
    virtual void onOtherEvent(const StateEvent& e) { (void)e; }
    // True while the screen is still starting (no event is handled): by default the first frame,
    // which loads the first page.
    virtual bool startingUp();

    // The window (612 x 880 at (320, 455)), the state's window for the animations.
    bool buildWindow();
    // Scroll view at (0, `y`) of 612 x `height` in the window, with a list of `listType` over
    // its rectangle on the scene.
    bool buildList(float height, int listType, float y = 96.f);
    // "txt_invitation_data_none", 24 pt, (306, `y`), box 612 x 360, centred, hidden.
    void buildNoDataLabel(float y);
    // Empty 22 pt subtitle at (20, 815), anchored left middle, grey.
    void buildSubtitle();
    // Cancel and OK (disabled) in the footer and the two paging arrows (inactive).
    void buildFooter(int cancelEvent, int okEvent, int leftEvent, int rightEvent);
    // Guests: the login prompt in the window and the login button at (306, 312) in `buttonParent`.
    void buildGuestPrompt(int loginEvent, engine::Node* buttonParent);
    void setArrowsActive(bool left, bool right);

    // Pushes the loading overlay and asks the platform for the game friends from the page start.
    // A page that arrives becomes the friend page (every contact entered by social id) and goes to
    // `shown` with `arrived` true; a failure hides the scroll layer and gives `shown` an empty
    // page with `arrived` false (nothing that follows a loaded page, such as the comeback check,
    // is asked then). The overlay is done before `shown` runs, unless `shown` takes over (returns
    // false) and calls finishLoading itself.
    using PageShown = std::function<bool(const std::vector<FriendPtr>& contacts, bool arrived)>;
    void loadGameFriends(PageShown shown);
    void finishLoading();
    // The page that the platform answered, or an empty one for a failure.
    void takePage(const std::string& text);
    void rememberFriends(const std::vector<FriendPtr>& friends);

    // Shows the list when there are friends and the no-data label when there are none, hands the
    // friends to the list, sizes the scroll view to it and scrolls to the top.
    void showFriends(const std::vector<FriendPtr>& friends);
    // The selected friends from the friends met so far, in ticking order.
    std::vector<FriendPtr> selectedFriends() const;
    // The row-th contact of the page, or none.
    FriendPtr contactAt(int row) const;
    // Adds or removes a social id; hands the selection to the list (and on removal clears the
    // disabling mode and refreshes the list). False when nothing changed.
    bool tick(const std::string& socialId, bool on);
    void updateOkButton();
    // "se_close" at `volume`, the out animation, then the pop.
    void close(float volume);

    // Requests the page shown now: for guests nothing, otherwise the platform's game friends
    // from the page start, shown by updateList.
    virtual void reload();
    // Both arrows inactive, the page start 20 back (never below 0) or on, and reload().
    virtual void pageBack();
    virtual void pageForward();
    // showFriends, every unticked row disabled when `full`, and the arrows by the page.
    void showPage(const std::vector<FriendPtr>& friends, bool full);
    // The row's friend ticked or unticked: -1 when ticked, +1 when unticked, 0 when nothing
    // changed (no such row, or already so); the count of what is left moves by it.
    int tickRow(int row, bool on);
    // After a change of `delta` (tickRow) that left `remaining`: the unticked rows are disabled
    // once a tick used the last place.
    void disableWhenFull(int delta, int remaining);
    // The arrows by the friend page's previous and next pages.
    void updateArrows();

    // Whether the platform login is a guest login.
    static bool isGuestLogin();
    // Leads a guest to the platform login; a login resets the player's data and settings and
    // starts again at the title.
    static void leadLoginAndRestart();

    Window* listWindow = nullptr;                 // child
    vantor::FastScrollView* scrollView = nullptr;  // in the window
    FriendListTable* table = nullptr;             // in the scroll layer
    MessageButton* okButton = nullptr;
    MessageButton* cancelButton = nullptr;
    CommonButton* leftArrow = nullptr;
    CommonButton* rightArrow = nullptr;
    DefaultLabel* noDataLabel = nullptr;
    DefaultLabel* subtitleLabel = nullptr;

    std::shared_ptr<FriendContainerModel> friendPage;
    std::map<std::string, FriendPtr> friendsBySocialId;
    Ids selectedSocialIds;
    int pageStart = 0;
    bool guest = false;
    bool loaded = false;
    bool closing = false;

private:
    engine::Weak<LoadingState> loading;  // the overlay of the page in flight
};

}  // namespace tovra
