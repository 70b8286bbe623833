/*
 * A sprite that remembers its own tint, so that TabBar can blacken it while selected and restore
 * it afterwards.
 */
#include "ui/TabBarSprite.h"

#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

TabBarSprite* TabBarSprite::create(const std::string& path, const engine::Rgb& tint) {
    return engine::twoPhaseCreate(new TabBarSprite(), [&](TabBarSprite* s) {
        if (!s->init() || !s->initWithFile(path)) return false;
        s->setTintColor(tint);
        return true;
    });
}

void TabBarSprite::setTintColor(const engine::Rgb& colour) {
    tintColor = colour;
    // Later plain setColor calls leave tintColor alone, which makes restoreTintColor possible.
    setColor(colour);
}

void TabBarSprite::restoreTintColor() { setColor(tintColor); }

}  // namespace tovra
