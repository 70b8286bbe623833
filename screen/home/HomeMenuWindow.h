// tovra::HomeMenuWindow: the home's menu window, pushed by the home controller over the field.
// A 3 x 3 grid of the nine entries (equipment, item box, guardians, material box, books,
// achievements, recipes, mail, other; an entry the story has not opened shows only a question
// mark), the item box and guardian fill counts, "new" marks and the unread-mail badge, a record
// box of the best results in the own, central and underground towers with a button that shares
// them, the ranking points, and text buttons for the friend invitations and the event schedule.
//
// Events: (1, button type) an entry; 2 close; 4 share the records; 5 invitations; 6 the
// schedule, which closes the window with (7, 0) so that the home controller opens the schedule
// list. Every entry opens its screen over the window; the counts and marks are refreshed on
// every return. A failed invited-list or mail request leaves the window as it was, unlocked.
// Main thread only.
#pragma once

#include <array>
#include <memory>

#include "app/State.h"

class CommonButton;
class FrameBox;
class MessageButton;
class Number;

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace tovra {

class HomeMenuItemModel;
class MoneyPanel;

class HomeMenuWindow : public State {
public:
    enum Event : int {
        EVENT_ENTRY = 1,
        EVENT_CLOSE = 2,
        EVENT_SHARE = 4,
        EVENT_INVITATION = 5,
        EVENT_SCHEDULE = 6,
        // The closing pair that asks the home controller for the schedule list.
        EVENT_CLOSED_FOR_SCHEDULE = 7,
    };
    static constexpr int ENTRY_COUNT = 9;
    static constexpr int TAG_WINDOW = 1;
    static constexpr int WIDTH = 612;
    static constexpr int HEIGHT = 880;

    static HomeMenuWindow* create();
    ~HomeMenuWindow() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onResume() override;

    // "%d/%d" in red once count reaches max, else white; nothing without a label.
    static void updateCountLabel(Number* label, int count, int max);
    // A bordered number scaled 0.8 at (x, y) in `node`, filled by updateCountLabel.
    static Number* addCountLabel(engine::Node* node, int count, int max, float x, float y);
    // "image/ui/label_new.png" scaled 0.55, anchor (0, 1).
    static engine::Sprite* createNewIcon();
    // The ranking share text (what shareRanking shares).
    static std::string buildRankingShareText();
    // Opens the share screen with the ranking text.
    void shareRanking();

    // Inspection.
    engine::Node* getMenuWindow() const { return window_; }
    CommonButton* getEntryButton(int type) const { return entryButtons_.at(static_cast<size_t>(type)); }
    engine::Label* getEntryLabel(int type) const { return entryLabels_.at(static_cast<size_t>(type)); }
    engine::Sprite* getEntryLock(int type) const { return entryLocks_.at(static_cast<size_t>(type)); }
    Number* getItemCountLabel() const { return itemCount_; }
    Number* getGuardianCountLabel() const { return guardianCount_; }
    Number* getMailBadge() const { return mailBadge_; }
    MoneyPanel* getRankingPanel() const { return rankingPanel_; }
    engine::Sprite* getRecipeNewIcon() const { return recipeNew_; }
    engine::Sprite* getBooksNewIcon() const { return booksNew_; }
    engine::Sprite* getAchievementsNewIcon() const { return achievementsNew_; }
    MessageButton* getInvitationButton() const { return invitationButton_; }
    engine::Sprite* getInvitationUpdateIcon() const { return invitationIcon_; }
    engine::Sprite* getScheduleUpdateIcon() const { return scheduleIcon_; }
    MessageButton* getScheduleButton() const { return scheduleButton_; }
    FrameBox* getRecordBox() const { return recordBox_; }
    // The record row's name label and its floor number, coin and crown panels (null when absent).
    struct RecordRow {
        engine::Label* name = nullptr;
        Number* floor = nullptr;
        MoneyPanel* coins = nullptr;
        MoneyPanel* crowns = nullptr;
    };
    const RecordRow& getRecordRow(int row) const { return records_.at(static_cast<size_t>(row)); }

protected:
    HomeMenuWindow() = default;

private:
    void buildRecords();
    void buildGrid();
    void openEntry(int type);
    void requestInvitations();
    void openMail();
    void close(bool forSchedule);

    bool leaving_ = false;
    engine::Node* window_ = nullptr;  // child
    MessageButton* invitationButton_ = nullptr;
    engine::Sprite* invitationIcon_ = nullptr;
    MessageButton* scheduleButton_ = nullptr;
    engine::Sprite* scheduleIcon_ = nullptr;
    FrameBox* recordBox_ = nullptr;
    std::array<RecordRow, 3> records_{};
    Number* itemCount_ = nullptr;
    Number* guardianCount_ = nullptr;
    Number* mailBadge_ = nullptr;
    MoneyPanel* rankingPanel_ = nullptr;
    int rankingPoints_ = 0;
    engine::Sprite* recipeNew_ = nullptr;
    engine::Sprite* booksNew_ = nullptr;
    engine::Sprite* achievementsNew_ = nullptr;
    std::array<CommonButton*, ENTRY_COUNT> entryButtons_{};
    std::array<engine::Label*, ENTRY_COUNT> entryLabels_{};
    std::array<engine::Sprite*, ENTRY_COUNT> entryLocks_{};
    std::shared_ptr<HomeMenuItemModel> recipeModel_;
};

}  // namespace tovra
