// ViewBase: the base node of every game view and widget. Carries the operable switch: switching
// a view off marks it and every typed node beneath it (views, layers, cells) as not operable,
// and the toolkit's buttons refuse touches while their own mark is off. Hiding a view also
// switches it off; showing it switches it on again.
#pragma once

#include "platform/engine/Node.h"

class ViewBase : public engine::Node {
public:
    // A plain, operable container node (handed to the release pool), or null.
    static ViewBase* create();

    void setOperable(bool flag);
    // Sets this view's mark, then walks `node`'s subtree (see app/OperableWalk.h).
    void setOperable(engine::Node* node, bool flag, int depth);
    bool getOperable() const { return operable; }

    void setVisible(bool visible) override;

protected:
    ViewBase() = default;

private:
    bool operable = true;
};
