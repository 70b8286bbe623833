/*
 * Asks the activity for an image and passes the path that comes back to one callback. The three
 * pick methods differ only in the Java method name given to pick(), and the three exports all end
 * in deliver(). The callback receives the path alone, not which kind of pick produced it. Set it
 * before starting a pick, because a path that arrives while the slot is empty is dropped.
 */
#include "bridge/device/ImagePicker.h"

#include <jni.h>

#include "bridge/device/JavaStaticCall.h"
#include "platform/jni_host/JniString.h"

namespace {

constexpr const char* kActivity = "net/corvane/tovra/TovraActivity";

ImagePicker* gInstance = nullptr;

// The callback is held apart from the instance, so deleting the ImagePicker does not clear it.
ImagePicker::Callback& slot() {
    static ImagePicker::Callback callback;
    return callback;
}

void pick(const char* method) {
    tovra::JavaStaticCall call(kActivity, method, "()V");
    call.callVoid();
}

void deliver(JNIEnv* env, jstring path) {
    ImagePicker* picker = ImagePicker::getInstance();
    // Tested before the conversion, so the Java string is not read when nobody waits for it.
    if (!picker->hasCallback()) return;
    picker->executeCallback(jni_host::toString(env, path));
}

}  // namespace

ImagePicker* ImagePicker::getInstance() {
    if (!gInstance) gInstance = new ImagePicker();
    return gInstance;
}

ImagePicker::~ImagePicker() {
    if (gInstance == this) gInstance = nullptr;
}

void ImagePicker::pickImageFromGalleryForAvatar() { pick("pickImageFromGalleryForAvatar"); }
void ImagePicker::pickImageFromGalleryForWallpaper() { pick("pickImageFromGalleryForWallpaper"); }
void ImagePicker::pickImageFromGalleryForPicture() { pick("pickImageFromGalleryForPicture"); }

// An empty callback clears the slot.
void ImagePicker::setImageSelectedCallback(Callback callback) { slot() = std::move(callback); }

void ImagePicker::executeCallback(const std::string& path) {
    if (slot()) slot()(path);
}

bool ImagePicker::hasCallback() const { return static_cast<bool>(slot()); }

// --- exports of the picker activities --------------------------------------------------------

extern "C" {

JNIEXPORT void JNICALL Java_net_corvane_tovra_imagepicker_CropActivity_sendImgPathCallback(JNIEnv* env, jobject,
                                                                                          jstring path) {
    deliver(env, path);
}

JNIEXPORT void JNICALL Java_net_corvane_tovra_imagepicker_WallpaperSelectActivity_sendImgPathCallback(
    JNIEnv* env, jobject, jstring path) {
    deliver(env, path);
}

JNIEXPORT void JNICALL Java_net_corvane_tovra_imagepicker_PictureSelectActivity_sendImgPathCallback(
    JNIEnv* env, jobject, jstring path) {
    deliver(env, path);
}

}  // extern "C"
