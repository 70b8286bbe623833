// tovra::EventNotifyDialog: the notice of one schedule entry: its popup picture, name, term
// and phase, a button that opens the entry's page (the notice stays) and one that opens the
// whole schedule list over it. The close button closes it with no event. Main thread only.
#pragma once

#include <memory>

#include "app/State.h"

class AsyncSpriteHandler;
class MessageButton;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tovra {

class EventScheduleModel;
class Window;

class EventNotifyDialog : public State {
public:
    enum Event : int { EVENT_CLOSE = 1, EVENT_LINK = 2, EVENT_LIST = 3 };
    static constexpr int WINDOW_HEIGHT = 820;
    static constexpr int IMAGE_CACHE_TYPE = 2;

    static EventNotifyDialog* create(const std::shared_ptr<EventScheduleModel>& entry);
    using State::init;
    virtual bool init(const std::shared_ptr<EventScheduleModel>& entry);
    void update(float dt) override;

    // Name, term and phase of `entry` into the labels under `node` (the text block).
    void renderEventText(engine::Node* node, const std::shared_ptr<EventScheduleModel>& entry);

    const std::shared_ptr<EventScheduleModel>& getEntry() const { return entry_; }
    engine::Label* getNameLabel() const { return nameLabel_; }
    engine::Label* getTermLabel() const { return termLabel_; }
    engine::Label* getPhaseLabel() const { return phaseLabel_; }
    engine::Sprite* getClockIcon() const { return clockIcon_; }
    engine::Sprite* getPicture() const { return picture_; }
    AsyncSpriteHandler* getPictureHandler() const { return handler_; }
    MessageButton* getLinkButton() const { return linkButton_; }
    MessageButton* getListButton() const { return listButton_; }
    Window* getWindowNode() const { return window_; }

protected:
    EventNotifyDialog() = default;

private:
    std::shared_ptr<EventScheduleModel> entry_;
    engine::Label* nameLabel_ = nullptr;
    engine::Label* termLabel_ = nullptr;
    engine::Label* phaseLabel_ = nullptr;
    engine::Sprite* clockIcon_ = nullptr;
    int windowHeight_ = WINDOW_HEIGHT;
    Window* window_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    AsyncSpriteHandler* handler_ = nullptr;
    MessageButton* linkButton_ = nullptr;
    MessageButton* listButton_ = nullptr;
};

}  // namespace tovra
