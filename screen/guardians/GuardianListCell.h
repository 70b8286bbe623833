// tovra::GuardianListCell: one row of the guardian list (GuardianListTable): the guardian's
// figure, name, attack and defence of its battle status, stamina icons and ability mark, plus the
// marks, buttons and tap catcher of its row kind (plain, deck position, deck member choice, or a
// selectable row of a battle choice). Rows post their taps as events to the current state with
// the guardian id as the value (GuardianListCell::eventValue of the id text).
//
// Reuse: every fill removes what the previous fill added (buttons, marks, labels, check box, coin
// and point panels, stamina, tap catcher) and sets the highlight, the figure's health and state,
// so a recycled row never shows or sends anything of the guardian it held before. The deck
// position layout (contents raised by 10, bottom divider at 170) is applied once and kept. Main
// thread only.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

class CommonButton;
class StaminaPanel;

namespace engine {
class LayerColor;
class Sprite;
}  // namespace engine

namespace tovra {

class Avatar;
class DefaultLabel;
class GuardianInfoModel;
class GuardianRegularModel;
class MoneyPanel;
class ScreenButton;
class ToggleButton;

class GuardianListCell : public ViewBase {
public:
    // (guardian, unavailable, chosen, defeated).
    using Row = std::tuple<std::shared_ptr<GuardianInfoModel>, bool, bool, bool>;
    enum CellType : int { CELL_PLAIN = 0, CELL_DECK_POSITION = 1, CELL_DECK_MEMBER = 2 };
    // The events rows post (handled by GuardianListState).
    enum Event : int {
        EVENT_RELEASE = 2,
        EVENT_CHANGE_REGULAR = 3,
        EVENT_SELECT = 8,
        EVENT_SHEET = 11,
        EVENT_CHECK_ON = 14,
        EVENT_CHECK_OFF = 15,
        EVENT_CHANGE_POSITION = 20,
        EVENT_PUT_AT_POSITION = 21,
    };
    static constexpr float WIDTH = 610.f;
    static constexpr float HEIGHT = 150.f;
    static constexpr float DECK_HEIGHT = 170.f;
    static const float REASON_X;        // 580
    static const float REASON_Y;        // 115
    static const float WIN_LOSE_STAT_Y;  // 55

    // The value a row posts for a guardian id text (ids beyond the int range saturate; the list
    // maps a value back only when exactly one listed guardian gives it).
    static int eventValue(const std::string& guardianId);
    // Gacha points a release gives: the character's points for a guardian of type 2, plus the
    // ability's points when it has one.
    static int releasePoints(const GuardianInfoModel& guardian);

    static GuardianListCell* create(const engine::Rect& clip);
    using ViewBase::init;
    virtual bool init(const engine::Rect& clip);

    // Plain, deck position or deck member choice row, by the cell type set before.
    void setListModel(const Row& row, bool change, bool selection);
    // A selectable row of a battle choice; `record` (the run's stamina) may be empty.
    void setSelectModel(const Row& row, const std::shared_ptr<GuardianRegularModel>& record);
    // Nothing shown and nothing posted (a deck position no row matches).
    void clear();
    // Sets the check box without posting (rows with one).
    void setCheck(bool on);
    void setActive(bool active);
    bool isActive() const { return active_; }

    virtual std::string getGuardianInfoId() const { return guardianInfoId_; }
    virtual void setGuardianInfoId(const std::string& id) { guardianInfoId_ = id; }
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    virtual CellType getCellType() const { return cellType_; }
    virtual void setCellType(CellType type) { cellType_ = type; }

    // Inspection.
    const std::string& getGuardianId() const { return guardianId_; }
    Avatar* getFigure() const { return figure_; }
    DefaultLabel* getNameLabel() const { return name_; }
    DefaultLabel* getAttackLabel() const { return attack_; }
    DefaultLabel* getDefenseLabel() const { return defense_; }
    engine::Sprite* getAttackMark() const { return attackMark_; }
    engine::Sprite* getDefenseMark() const { return defenseMark_; }
    engine::LayerColor* getHighlight() const { return highlight_; }
    engine::Sprite* getBottomLine() const { return bottomLine_; }
    StaminaPanel* getStaminaPanel() const { return stamina_; }
    engine::Sprite* getLockMark() const { return lockMark_; }
    engine::Sprite* getAbilityMark() const { return abilityMark_; }
    ToggleButton* getCheckBox() const { return checkBox_; }
    MoneyPanel* getCoinPanel() const { return coinPanel_; }
    MoneyPanel* getPointPanel() const { return pointPanel_; }
    ScreenButton* getTapCatcher() const { return tapCatcher_; }
    CommonButton* getReleaseButton() const { return releaseButton_; }
    CommonButton* getChangeButton() const { return changeButton_; }
    // The note of the row: "txt_select_in_deck", "txt_equip_preset_select" or the reason.
    DefaultLabel* getNoteLabel() const { return note_; }

protected:
    GuardianListCell() = default;

private:
    void removeFilled();
    void raiseOnce();
    void showGuardian(const std::shared_ptr<GuardianInfoModel>& guardian, int shownStamina, int maxStamina);
    void addAbilityMark(int abilityId, float offset);
    void addLockMark();
    DefaultLabel* addNote(const std::string& textKey, float size, const engine::Vec2& at);
    CommonButton* addButton(const char* texture, int event, int value, const char* caption, const engine::Vec2& at);
    void addTapCatcher(int tapEvent, int tapValue, int longEvent, int longValue);
    void addSellPanels(const std::string& guardianId);
    template <class T>
    T* keep(T* node, int z = 0);

    std::string guardianInfoId_;
    std::string guardianId_;
    int index_ = 0;
    CellType cellType_ = CELL_PLAIN;
    engine::Rect clip_;
    bool active_ = true;
    bool raised_ = false;
    float offset_ = 0.f;

    // Children made once.
    engine::Sprite* topLine_ = nullptr;
    engine::Sprite* bottomLine_ = nullptr;
    Avatar* figure_ = nullptr;
    DefaultLabel* name_ = nullptr;
    engine::Sprite* attackMark_ = nullptr;
    DefaultLabel* attack_ = nullptr;
    engine::Sprite* defenseMark_ = nullptr;
    DefaultLabel* defense_ = nullptr;
    engine::LayerColor* highlight_ = nullptr;

    // Children of the last fill (all removed by the next one).
    std::vector<engine::Node*> filled_;
    StaminaPanel* stamina_ = nullptr;
    engine::Sprite* lockMark_ = nullptr;
    engine::Sprite* abilityMark_ = nullptr;
    ToggleButton* checkBox_ = nullptr;
    MoneyPanel* coinPanel_ = nullptr;
    MoneyPanel* pointPanel_ = nullptr;
    ScreenButton* tapCatcher_ = nullptr;
    CommonButton* releaseButton_ = nullptr;
    CommonButton* changeButton_ = nullptr;
    DefaultLabel* note_ = nullptr;
};

}  // namespace tovra
