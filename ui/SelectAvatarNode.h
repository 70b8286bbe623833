// tovra::SelectAvatarNode: the run's two guardian allies side by side as large tappable cards
// (201 left, 202 right; their detail buttons 203 and 204), each with the figure, in the tired
// look when the guardian's stamina in the run is spent, and the name. It keeps which side is
// selected: a selected card is drawn in white, the others in black. A missing guardian gives a
// disabled empty card. Main thread only.
#pragma once

#include <memory>

#include "app/State.h"
#include "app/ViewBase.h"

class MessageButton;

namespace tovra {

class PlayerModel;

class SelectAvatarNode : public ViewBase {
public:
    enum Index : int { LEFT = 0, RIGHT = 1 };
    static constexpr int LEFT_EVENT = 201;
    static constexpr int RIGHT_EVENT = 202;

    static SelectAvatarNode* create(const std::shared_ptr<PlayerModel>& left, const std::shared_ptr<PlayerModel>& right);

    using ViewBase::init;
    virtual bool init(const std::shared_ptr<PlayerModel>& left, const std::shared_ptr<PlayerModel>& right);

    void selectAvatar(int index, bool selected);
    void toggleAvatar(int index);
    void deselectAll();
    bool selected(int index) const;
    bool processEvent(State::StateEvent event) { (void)event; return false; }
    MessageButton* createAvatarButton(const std::shared_ptr<PlayerModel>& guardian, int event, bool tired);

    MessageButton* getButton(int index) const { return index == LEFT ? leftButton : index == RIGHT ? rightButton : nullptr; }

protected:
    SelectAvatarNode() = default;

private:
    MessageButton* leftButton = nullptr;  // children
    MessageButton* rightButton = nullptr;
    bool leftSelected = false;
    bool rightSelected = false;
};

}  // namespace tovra
