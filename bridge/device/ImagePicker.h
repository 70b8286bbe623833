// ImagePicker: starts a gallery pick in the game activity (for the avatar, the wallpaper or a
// picture); the chosen image's path comes back later through the picker activities' export,
// which calls the one path callback on the thread it arrives on (no queue). One instance, made
// on first getInstance (no lock); the callback slot is a plain static.
#pragma once

#include <functional>
#include <string>

class ImagePicker {
public:
    using Callback = std::function<void(const std::string& path)>;

    static ImagePicker* getInstance();
    virtual ~ImagePicker();

    void pickImageFromGalleryForAvatar();
    void pickImageFromGalleryForWallpaper();
    void pickImageFromGalleryForPicture();

    // Replaces the path callback.
    void setImageSelectedCallback(Callback callback);
    // Calls the path callback with the path (nothing when none is set).
    void executeCallback(const std::string& path);
    bool hasCallback() const;

private:
    ImagePicker() = default;
};
