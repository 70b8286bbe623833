// tovra::PackGuardianListCell: a good of a pack that is a guardian, 612 x 150: the guardian's
// figure, name with its amount, attack and defense, stamina and an ability mark; a long press
// posts 207 with the row index. A master character of id 0 leaves an empty row (no figure, no
// stats). Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

namespace engine {
class Sprite;
}

namespace tovra {

class Avatar;
class DefaultLabel;
class MasterCharactorModel;

class PackGuardianListCell : public ViewBase {
public:
    static constexpr int CellHeight = 150;
    static constexpr int EVENT_GUARDIAN_DETAIL = 207;
    enum CellType : int { CELL_TYPE_NORMAL = 0 };
    enum Tag : int {
        TAG_FIGURE = 0,
        TAG_NAME = 1,
        TAG_ATTACK = 2,
        TAG_DEFENSE = 3,
        TAG_STAMINA = 6,
        TAG_ATTACK_ICON = 7,
        TAG_DEFENSE_ICON = 8,
    };

    static PackGuardianListCell* create(const engine::Rect& clip);
    using ViewBase::init;
    virtual bool init(const engine::Rect& clip);
    void setModel(const std::shared_ptr<MasterCharactorModel>& character, int amount, int index);
    void addLongPressButton(int index);

    const std::string& getGuardianInfoId() const { return guardianInfoId; }
    void setGuardianInfoId(const std::string& id) { guardianInfoId = id; }
    int getIndex() const { return cellIndex; }
    void setIndex(int value) { cellIndex = value; }
    CellType getCellType() const { return cellType; }
    void setCellType(CellType value) { cellType = value; }

    Avatar* getFigure() const { return figure; }
    engine::Sprite* getAbilityIcon() const { return abilityIcon; }

protected:
    PackGuardianListCell() = default;

private:
    engine::Rect clip;
    Avatar* figure = nullptr;  // children
    engine::Sprite* abilityIcon = nullptr;
    engine::Node* longPress = nullptr;
    std::string guardianInfoId;
    int cellIndex = 0;
    CellType cellType = CELL_TYPE_NORMAL;
};

}  // namespace tovra
