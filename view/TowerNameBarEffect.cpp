/*
 * Shows a name on a bar that opens, holds and closes, then reports back and removes itself. init
 * builds the bar and the label with a separate timeline for each, and one sequence on the effect
 * node runs both in parallel.
 */
#include "view/TowerNameBarEffect.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Animation/Between.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/EdgeLabel.h"

TowerNameBarEffect* TowerNameBarEffect::create(std::string name, const std::function<void()>& callback)
{
    return engine::twoPhaseCreate(new TowerNameBarEffect(), [&](TowerNameBarEffect* e) { return e->init(name, callback); });
}

bool TowerNameBarEffect::init(std::string name, const std::function<void()>& callback)
{
    if (!Node::init()) {
        return false;
    }
    namespace act = engine::act;
    engine::Sprite* bar = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath("image/home/common/headline.png"));
    // Starts with no height, so the bar is invisible until the tween opens it vertically; its
    // width stays the same throughout.
    bar->setScale(1000.0f, 0.0f);
    addChild(bar);
    tovra::EdgeLabel* label = tovra::EdgeLabel::create(name, 30.0f);
    label->setOpacity(0);
    addChild(label);

    engine::Action* barAction = act::sequence({Between::to(bar, "scaleX:1000,scaleY:1", 0.3f, 13), act::delay(1.5f),
                                               Between::to(bar, "scaleX:1000,scaleY:0", 0.3f, 13)});
    // The text starts halfway through the bar's opening and is gone at 1.95 s, before the bar has
    // closed at 2.1 s.
    engine::Action* labelAction = act::sequence({act::delay(0.15f), Between::to(label, "alpha:1", 0.15f, 12), act::delay(1.5f),
                                                 Between::to(label, "alpha:0", 0.15f, 12)});
    // The callback runs after the longer timeline and before the removal, so the effect is still
    // in place during the call.
    runAction(act::sequence({act::parallel({barAction, labelAction}), act::call([callback] {
                                 if (callback) {
                                     callback();
                                 }
                             }),
                             act::removeNode()}));
    return true;
}
