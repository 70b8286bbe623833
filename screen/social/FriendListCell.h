// tovra::FriendListCell: one row of a friend list: the friend's picture and name and, by the
// row kind, a tick box (with an optional power-stone reward mark and comeback heading), an
// invitation button or a red button. A disabled row is dimmed, its button switched off, and a
// tap on it posts (-1, -1) through the tap blocker. The picture is fetched through the image
// cache; a picture that arrives for another address than the one last asked for is ignored, so
// a recycled row never shows the friend before. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

class AsyncSpriteHandler;

namespace engine {
class Label;
class LayerColor;
class Sprite;
}  // namespace engine

namespace tovra {

class FriendModel;
class ScreenButton;

class FriendListCell : public ViewBase {
public:
    // Taken by create and init and not used.
    enum Type : int { TYPE_DEFAULT = 0, TYPE_INVITATION = 1 };

    static constexpr int TAG_NAME = 0;
    static constexpr int TAG_PICTURE = 1;
    static constexpr int TAG_CONTAINER = 2;
    static constexpr int TAG_BUTTON = 3;
    static constexpr int TAG_DIM = 4;
    static constexpr int TAG_BLOCKER = 5;
    static constexpr int TAG_POWER_ICON = 6;
    static constexpr int TAG_REWARD_NUMBER = 8;
    static constexpr int TAG_COMEBACK = 9;

    static constexpr float WIDTH = 612.f;
    static constexpr float HEIGHT = 96.f;
    static constexpr float COMEBACK_HEIGHT = 116.f;

    static constexpr int EVENT_TICKED = -3;
    static constexpr int EVENT_UNTICKED = -4;
    static constexpr int EVENT_DISABLED = -1;
    static constexpr int EVENT_INVITE = -2;

    static constexpr const char* THUMBNAIL = "image/ui/icon_thumbnail.png";

    static FriendListCell* create(const engine::Rect& clip, Type type);

    virtual std::shared_ptr<FriendModel> getModel() const { return model; }
    using ViewBase::init;
    virtual bool init(const engine::Rect& clip, Type type);

    // Name, picture (placeholder until the friend's thumbnail arrives); drops the button container.
    void setModel(const std::shared_ptr<FriendModel>& friendModel);
    void setModelWithGift(const std::shared_ptr<FriendModel>& friendModel, int index, bool comeback, bool ticked,
                          bool hideTickBox, bool showReward);
    void setModelWithInvite(const std::shared_ptr<FriendModel>& friendModel, int value, bool showReward);
    void setModelWithRequest(const std::shared_ptr<FriendModel>& friendModel, int index);
    void setModelWithRedButton(const std::shared_ptr<FriendModel>& friendModel, const std::string& text, int event,
                               int value);
    void setDisabled(bool disabled);
    bool isEnabled() const { return enabled; }
    // The address of the picture last asked for.
    const std::string& getPictureUrl() const { return pictureUrl; }

private:
    FriendListCell() = default;
    engine::Node* addContainer();
    void addRewardMark();

    std::shared_ptr<FriendModel> model;
    bool enabled = true;
    std::string pictureUrl;
    engine::Rect clippingArea;
    engine::Label* nameLabel = nullptr;      // child
    engine::Sprite* picture = nullptr;       // child
    engine::LayerColor* dimLayer = nullptr;  // child
    ScreenButton* blocker = nullptr;         // child
    AsyncSpriteHandler* loader = nullptr;    // child
};

}  // namespace tovra
