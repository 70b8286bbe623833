// RarityNumberPanel: one yellow rarity star with a number beside it. Main thread only.
#pragma once

#include "app/ViewBase.h"

namespace engine {
class Sprite;
}
namespace tovra {
class DefaultLabel;
}

class RarityNumberPanel : public ViewBase {
public:
    static RarityNumberPanel* create(int number);

    using ViewBase::init;
    virtual bool init(int number);

    tovra::DefaultLabel* getLabel() const { return label; }

protected:
    RarityNumberPanel() = default;

private:
    tovra::DefaultLabel* label = nullptr;  // child
};
