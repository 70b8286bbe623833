// ViewBase: the base node of every game view and widget. Carries the operable switch: switching
// a view off marks it and every typed node beneath it (views, layers, cells) as not operable,
// and the toolkit's buttons refuse touches while their own mark is off. Hiding a view also
// switches it off; showing it switches it on again.
#pragma once

#include "app/OperableNode.h"
#include "platform/engine/Node.h"

class ViewBase : public OperableNode<engine::Node> {
public:
    // A plain, operable container node (handed to the release pool), or null.
    static ViewBase* create();


protected:
    ViewBase() = default;
};
