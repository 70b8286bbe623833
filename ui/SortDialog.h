// tovra::SortDialog: a window listing the sort keys of a list screen, one 110-high row per key
// with two triangle buttons sending the key's event: descending (parameter 0, the triangle
// pointing down, at x 420) and ascending (parameter 1, flipped to point up, at x 520), the
// reading every list screen stores (its ascending flag is parameter == 1) and shows (its header
// triangle is flipped while ascending). Any sort button closes the dialog and hands (event,
// parameter) to the opener; the close button (1236) closes it with (0, 0).
#pragma once

#include <memory>
#include <vector>

#include "app/State.h"

namespace tovra {

class SortItemModel;
class Window;

class SortDialog : public State {
public:
    static constexpr int COLUMN_HEIGHT = 110;
    static constexpr int EVENT_CLOSE = 1236;
    static constexpr int WINDOW_TAG = 2;
    static constexpr int WIDTH = 584;

    static SortDialog* create(const std::vector<std::shared_ptr<SortItemModel>>& items);

    using State::init;
    virtual bool init(std::vector<std::shared_ptr<SortItemModel>> items);
    void update(float dt) override;
    void eventClose();

    Window* getSortWindow() const { return sortWindow; }

protected:
    SortDialog() = default;

private:
    Window* sortWindow = nullptr;  // child
};

}  // namespace tovra
