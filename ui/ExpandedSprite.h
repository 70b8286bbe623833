// ExpandedSprite: one picture drawn three times on top of itself, so a widget can be greyed,
// lit with a coloured glow that fades in and out, or highlighted without new textures:
//   tag 1 the main picture;
//   tag 2 the highlight, (255, 200, 0), additive, hidden at opacity 0;
//   tag 3 the glow, black, additive, scale 1.1, hidden at opacity 55.
// The path is used as given (no asset resolution). setVisible shows or hides the three
// pictures and leaves the widget's own visibility and operable mark alone. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "app/ViewBase.h"

namespace engine {
class Sprite;
}

class ExpandedSprite : public ViewBase {
public:
    static constexpr int MAIN_TAG = 1;
    static constexpr int HIGHLIGHT_TAG = 2;
    static constexpr int GLOW_TAG = 3;

    static ExpandedSprite* create(const std::string& path);

    using ViewBase::init;
    virtual bool init(const std::string& path);

    engine::Sprite* getSprite(int tag) const;
    engine::Rect getMainTextureBoundingBox() const;
    void setColor(const engine::Rgb& colour) override;
    void setActive(bool active);
    bool getActive() const { return active; }
    void setAdditionalColor(const engine::Rgb& colour, float duration, uint8_t opacity);
    void hideAdditionalColor(float duration);
    void setFlippedY(bool flipped);
    void setVisible(bool visible) override;
    void setAnchorPoint(const engine::Vec2& anchor) override;
    void setTexture(const std::string& path);
    void setAntiAlias(bool smooth);

    // The glow's fade-in and fade-out, shared with the buttons that carry a glow layer: the glow
    // takes the colour at opacity 0, shows and fades to `opacity`; hiding fades it out, hides it
    // and leaves it black at opacity 0.
    static void showGlow(engine::Sprite* glow, const engine::Rgb& colour, float duration, uint8_t opacity);
    static void hideGlow(engine::Sprite* glow, float duration);

protected:
    ExpandedSprite() = default;

private:
    bool active = true;
    engine::Sprite* main = nullptr;  // children
    engine::Sprite* highlight = nullptr;
    engine::Sprite* glow = nullptr;
};
