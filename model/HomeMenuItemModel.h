// tovra::HomeMenuItemModel: one button of the home menu window: label, picture, whether it is
// shown (by the story's progress or the player's recipes) and its "new" mark. Held by shared
// pointer; main thread.
#pragma once

#include <memory>
#include <string>

namespace tovra {

class HomeMenuItemModel {
public:
    enum HomeMenuButton : int {
        EQUIPMENT = 0,
        ITEM_BOX = 1,
        GUARDIAN = 2,
        MATERIAL_BOX = 3,
        BOOKS = 4,
        ACHIEVEMENTS = 5,
        RECIPE = 6,
        MAIL = 7,
        OTHER = 8,
    };

    // A button of kind 0 to 8 with its label and picture, active by its rule, not new; any
    // other kind gives an inactive button without label or picture.
    static std::shared_ptr<HomeMenuItemModel> create(int buttonType);

    virtual ~HomeMenuItemModel() = default;
    virtual std::string getThumbnail() const { return thumbnail_; }
    virtual void setThumbnail(const std::string& v) { thumbnail_ = v; }
    virtual std::string getLabel() const { return label_; }
    virtual void setLabel(const std::string& v) { label_ = v; }
    virtual std::string getEvent() const { return event_; }
    virtual void setEvent(const std::string& v) { event_ = v; }
    virtual bool getActive() const { return active_; }
    virtual void setActive(bool v) { active_ = v; }
    virtual bool getNew() const { return new_; }
    virtual void setNew(bool v) { new_ = v; }
    virtual HomeMenuButton getButtonType() const { return buttonType_; }
    virtual void setButtonType(HomeMenuButton v) { buttonType_ = v; }

private:
    HomeMenuItemModel() = default;

    std::string thumbnail_, label_, event_;
    bool active_ = false;
    bool new_ = false;
    HomeMenuButton buttonType_ = EQUIPMENT;
};

}  // namespace tovra
