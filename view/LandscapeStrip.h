// tovra::LandscapeStrip: a strip of landscape (mountains, grassland) made of one picture twice,
// side by side from the strip's origin, so it can be shifted by up to one picture width
// without showing a gap. Used by the tower preview and the balcony landscape. Main thread only.
#pragma once

#include <string>

#include "platform/engine/Node.h"

namespace tovra {

class LandscapeStrip : public engine::Node {
public:
    // The picture is resolved as an asset path.
    static LandscapeStrip* create(const std::string& picture);
    virtual bool init(const std::string& picture);

    // The width of one picture.
    float getPictureWidth() const { return pictureWidth_; }

protected:
    LandscapeStrip() = default;

private:
    float pictureWidth_ = 0;
};

}  // namespace tovra
