// tovra::GuardianDeckCell: one 180-high row of the deck list: the deck's name, its four guardian
// figures (each with its ability mark and a long-press catcher posting (4, guardian id), or 999
// for an empty slot), a select button (2, deck id) active only for an available deck that is not
// the current one, an edit button (3, deck id), and a green tint on the current deck. Main thread
// only.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

class CommonButton;

namespace engine {
class LayerColor;
class Sprite;
}  // namespace engine

namespace tovra {

class Avatar;
class DefaultLabel;
class GuardianInfoModel;
class ScreenButton;

class GuardianDeckCell : public ViewBase {
public:
    static constexpr int EVENT_SELECT = 2;
    static constexpr int EVENT_EDIT = 3;
    static constexpr int EVENT_SHEET = 4;
    static constexpr int EVENT_NONE = 999;
    static constexpr int SLOT_COUNT = 4;
    static constexpr float WIDTH = 612.f;
    static constexpr float HEIGHT = 180.f;

    static GuardianDeckCell* create(int deckId, const engine::Rect& clip);
    using ViewBase::init;
    virtual bool init(int deckId, const engine::Rect& clip);
    // The buttons and the tint for the deck id.
    void reload();
    void setDeckId(int deckId);
    void setGuardianDeckName(const std::string& name);
    void setGuardianInfoModels(const std::vector<std::shared_ptr<GuardianInfoModel>>& guardians);

    int getDeckId() const { return deckId_; }
    DefaultLabel* getNameLabel() const { return name_; }
    Avatar* getFigure(int slot) const { return slots_[static_cast<size_t>(slot)].figure; }
    engine::Sprite* getAbilityMark(int slot) const { return slots_[static_cast<size_t>(slot)].ability; }
    ScreenButton* getSlotButton(int slot) const { return slots_[static_cast<size_t>(slot)].button; }
    CommonButton* getSelectButton() const { return select_; }
    CommonButton* getEditButton() const { return edit_; }
    engine::LayerColor* getHighlight() const { return highlight_; }

protected:
    GuardianDeckCell() = default;

private:
    struct Slot {
        Avatar* figure = nullptr;
        engine::Sprite* ability = nullptr;
        ScreenButton* button = nullptr;
    };
    CommonButton* button(const char* texture, int event, const char* caption, float x);

    int deckId_ = 0;
    engine::Rect clip_;
    DefaultLabel* name_ = nullptr;  // children
    std::array<Slot, SLOT_COUNT> slots_{};
    CommonButton* select_ = nullptr;
    CommonButton* edit_ = nullptr;
    engine::LayerColor* highlight_ = nullptr;
};

}  // namespace tovra
