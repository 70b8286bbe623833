// ItemImage: an item drawn from its id: a headdress as face 1 wearing it, any other item as its
// pixel-art picture (nearest filtering), the icon child with tag 1. Grey mode hides the icon
// and draws a flat grey silhouette in its shape instead: a clipping node (z 4) whose stencil
// (tag 2) is the picture. An id without a master row draws the placeholder picture of its
// range and logs the id once. Main thread only.
#pragma once

#include <string>

#include "app/ViewBase.h"

namespace engine {
class ClipNode;
class Sprite;
}  // namespace engine

class ItemImage : public ViewBase {
public:
    static constexpr int ICON_TAG = 1;
    static constexpr int STENCIL_TAG = 2;
    static constexpr int GRAY_Z = 4;
    static constexpr float PATH_IMAGE_SCALE = 0.15f;

    static ItemImage* create(int itemId);

    using ViewBase::init;
    virtual bool init(int itemId);

    void changeImage(int itemId);
    // A picture file as given (no asset resolution) at scale 0.15.
    void setImage(const std::string& path);
    void createGray(int itemId);
    void createGray(const std::string& path);
    void setGray(const std::string& path);
    void unsetGray();
    void setColor(const engine::Rgb& colour) override;
    // The icon's unscaled content size.
    virtual engine::Size getContentSize() const;
    void animIn(float scale, bool tint);
    void animOut();

    bool isGray() const { return gray; }
    engine::Node* getIcon() const { return getChildByTag(ICON_TAG); }
    engine::ClipNode* getGrayClip() const { return grayClip; }

protected:
    ItemImage() = default;

private:
    void addIcon(int itemId);

    bool gray = false;
    engine::ClipNode* grayClip = nullptr;  // child while grey
};
