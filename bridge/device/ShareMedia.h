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
    // The ranking share message ("txt_tower_new_record_message" with the player's name and
    // tower code) with "#tower_name#", "#ranking#" and "#url_scheme#" filled in everywhere.
    static std::string getShareTextForRanking(const std::string& towerName, int ranking);
};

}  // namespace tovra
