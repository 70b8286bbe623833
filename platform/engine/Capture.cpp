/*
 * Captures in two stages: the path is settled at the call, while rendering and writing wait in a
 * closure that the director runs late in the frame. The outcome then travels through the main
 * queue to the callback.
 */
#include "platform/engine/Capture.h"

#include "platform/base/Log.h"
#include "platform/dispatch/Queue.h"
#include "platform/engine/Director.h"
#include "platform/engine/SoftwareRenderer.h"
#include "platform/files/Files.h"

namespace engine {

namespace {
float g_scale = 1.f;
}  // namespace

void captureScreen(CaptureCallback callback, const std::string& fileName) {
    std::string path = fileName;
    if (path.empty() || path.front() != '/') {
        std::string dir = Files::instance().writablePath();
        if (!dir.empty() && dir.back() != '/') dir += '/';
        path = dir + fileName;
    }
    Director::instance()->requestFrameCapture([callback = std::move(callback), path, name = fileName]() {
        bool ok = false;
        std::string error = "no file name";
        // The name is tested because path may already hold the writable directory, so an empty
        // name would not show there.
        if (!name.empty()) {
            const Image image = SoftwareRenderer::renderRunningScene(g_scale);
            ok = image.writePng(path, &error);
        }
        if (!ok) platform::log(platform::Priority::Warn, "engine", "capture to %s failed: %s", path.c_str(), error.c_str());
        if (callback) dispatch::main().async([callback, ok, path] { callback(ok, path); });
    });
}

namespace testing {
Image captureToImage() { return SoftwareRenderer::renderRunningScene(g_scale); }
// Zero, negative and NaN scales all fail the comparison and give 1.
void setCaptureScale(float scale) { g_scale = scale > 0.f ? scale : 1.f; }
float captureScale() { return g_scale; }
}  // namespace testing

}  // namespace engine
