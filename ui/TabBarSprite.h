// tovra::TabBarSprite: a tab picture that remembers its tint, so the tab bar can blacken it
// while its tab is selected and give it its own colour back afterwards.
#pragma once

#include <string>

#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"

namespace tovra {

class TabBarSprite : public engine::Sprite {
public:
    // No sprite when the file cannot be loaded.
    static TabBarSprite* create(const std::string& path, const engine::Rgb& tint);

    void setTintColor(const engine::Rgb& colour);
    void restoreTintColor();
    const engine::Rgb& getTintColor() const { return tintColor; }

protected:
    TabBarSprite() = default;

private:
    engine::Rgb tintColor{255, 255, 255};
};

}  // namespace tovra
