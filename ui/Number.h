// Number: digits drawn with the game's two bitmap fonts, a front label (tag 1, z 2, white) over
// a bordered back label (tag 2, z 1, black at opacity 200, shown only with the border), both
// at scale 0.33, centred and smooth. Its size is the front label's times 0.33 times its own
// scale.
#pragma once

#include <string>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

namespace engine {
class Label;
}

class Number : public ViewBase {
public:
    enum Align { LEFT = 0, CENTER = 1, RIGHT = 2 };

    static constexpr const char* FRONT_FONT = "fonts/num_front.fnt";
    static constexpr const char* BACK_FONT = "fonts/num_back.fnt";
    static constexpr int FRONT_TAG = 1;
    static constexpr int BACK_TAG = 2;

    // With the border shown.
    static Number* create();
    static Number* createWithBorder(bool border);

    bool init() override;
    virtual bool init(bool border);
    virtual engine::Size getContentSize() const;

    // Anchors of both labels; any other value changes nothing.
    void setAlign(int align);
    void setNumber(int n);
    // Thousands separators.
    void setMoney(int n);
    // The coin colours (255, 232, 0) over black.
    void setCoin(int n);
    // The front in `colour`, the border black.
    void setColor(const engine::Rgb& colour) override;
    void setColor(const engine::Rgb& front, const engine::Rgb& back);
    void setString(const std::string& text);
    // Each label: shown, then tinted to its colour over 0.05 s.
    void fadeColor(const engine::Rgb& front, const engine::Rgb& back);
    void remove();

    engine::Label* getFront() const { return front; }
    engine::Label* getBack() const { return back; }

protected:
    Number() = default;

private:
    bool border = true;
    engine::Label* front = nullptr;  // children
    engine::Label* back = nullptr;
};
