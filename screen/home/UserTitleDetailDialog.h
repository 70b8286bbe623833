// tovra::UserTitleDetailDialog: one owned title's album number, name and description, pushed
// over the title edit dialog; its close button (event 1236) returns there. Main thread only.
#pragma once

#include <memory>

#include "app/State.h"

namespace tovra {

class UserTitleModel;
class Window;

class UserTitleDetailDialog : public State {
public:
    static constexpr int EVENT_CLOSE = 1236;
    static constexpr int TAG_WINDOW = 2;

    static UserTitleDetailDialog* create(const std::shared_ptr<UserTitleModel>& title);

    using State::init;
    virtual bool init(const std::shared_ptr<UserTitleModel>& title);
    void update(float dt) override;
    void eventClose();

    std::shared_ptr<UserTitleModel> getTitle() const { return title_; }
    Window* getDetailWindow() const { return window_; }

protected:
    UserTitleDetailDialog() = default;

private:
    std::shared_ptr<UserTitleModel> title_;
    bool closing_ = false;
    Window* window_ = nullptr;  // child
};

}  // namespace tovra
