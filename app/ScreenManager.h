// ScreenManager: the one place that knows the screen geometry. The game is laid out on a
// 640 x 960 design screen; init() fits it to the device (fixed width on devices as tall as 2:3
// or taller, fixed height on wider ones) and computes `origin`, the offset that centres the
// design screen in the visible area. Every scene wraps its game layer with createLayer(), so
// (0, 0) of every game layer is the bottom-left corner of the centred design screen.
// Easily missed: init() runs once, at launch; a later change of window size is not followed.
// Main thread only (getInstance is safe against concurrent first use).
#pragma once

#include "platform/engine/Types.h"

namespace engine {
class Layer;
class LayerColor;
class Node;
}  // namespace engine

namespace tovra {

class ScreenManager {
public:
    static constexpr int TARGET_WIDTH = 640;
    static constexpr int TARGET_HEIGHT = 960;

    static ScreenManager* getInstance();

    // Sets the design resolution on the director's view and computes the origin.
    void init();

    // Offset of the design screen's bottom-left corner in the visible area; (0, 0) before init.
    virtual engine::Vec2 getOrigin() const;
    // The device's bottom-left corner in the coordinates of a layer placed at the origin.
    engine::Vec2 getDeviceOrigin() const;
    // The whole visible screen in the coordinates of a layer placed at the origin:
    // (-origin.x, -origin.y, visible width, visible height).
    engine::Rect getFullScreenRect() const;

    // A new empty engine layer at the origin, holding `layer` as its child.
    engine::Layer* createLayer(engine::Node* layer) const;
    // A colour layer of the visible size at (-origin.x, -origin.y): inside a game layer it
    // covers the whole device screen, margins included.
    engine::LayerColor* createLayerColor(const engine::Rgba& colour) const;

protected:
    ScreenManager() = default;
    virtual ~ScreenManager() = default;

private:
    engine::Vec2 origin;
};

}  // namespace tovra
