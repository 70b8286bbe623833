// tovra::TowerPreviewNode: a small self-contained picture of the player's own tower at its
// present height (sky, mountains, grassland, road, base and an untappable tower), scrolled so
// that the chosen block's standing point lies 30 px below the node's origin. The decoration
// screen shows it while the player picks an exterior decoration. Blocks are counted from 1 by
// create and from 0 by the decoration setters. Main thread only.
#pragma once

#include <string>

#include "app/ViewBase.h"

namespace tovra {

class Tower;

class TowerPreviewNode : public ViewBase {
public:
    static TowerPreviewNode* create(int blockNumber);
    virtual bool init(int blockNumber);

    void setDecorationAt(int index, int decorationId);
    void setDecorationAt(int index, const std::string& picturePath);
    void removeDecorationAt(int index);

    // Fades in (out) after 0.8 s over 0.3 s, then shows (hides) the node.
    void animIn();
    void animOut();

    Tower* getTower() const { return tower; }
    ViewBase* getContentHolder() const { return holder; }

protected:
    TowerPreviewNode() = default;

private:
    Tower* tower = nullptr;     // a child of the holder
    ViewBase* holder = nullptr;
};

}  // namespace tovra
