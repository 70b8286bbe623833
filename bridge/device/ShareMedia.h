// tovra::ShareMedia: shares an image file through the game activity, and builds the text the
// ranking share posts. Main thread.
#pragma once

#include <functional>
#include <string>

namespace tovra {

class ShareMedia {
public:
    ShareMedia() = delete;

    using Callback = std::function<void(int status, const std::string& message)>;

    // Hands the file to the activity; then the callback, when set: (0, "Success") after the call,
    // (-1, "Failed to load Android Class") when the activity cannot share.
    static void shareImageFile(const std::string& path, const Callback& callback);
};

}  // namespace tovra
