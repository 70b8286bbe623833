// Screen capture. captureScreen renders the running scene with the software renderer at step 6
// of the frame in which it is asked (after that frame's updates), writes a PNG of the visible
// size (one pixel per design unit unless testing::setCaptureScale changed it) and posts the
// completion to the main queue, so it runs next frame, never inline. A relative file name is
// written in Files::writablePath(); an absolute one is used as it is. Failure gives ok = false
// with the intended path. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Image.h"

namespace engine {

using CaptureCallback = std::function<void(bool ok, const std::string& fullPath)>;

void captureScreen(CaptureCallback callback, const std::string& fileName);

namespace testing {
// The picture of the running scene as it stands now (what this frame's render shows), without
// a file.
Image captureToImage();
// Pixels per design unit of captures (default 1).
void setCaptureScale(float scale);
float captureScale();
}  // namespace testing

}  // namespace engine
