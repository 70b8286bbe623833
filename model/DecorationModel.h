// tovra::DecorationModel: the decoration of one floor block (three floors) of a tower: preset,
// wallpaper, exterior and two hung pictures. The server form and the stored form are the same
// object of six members. Held by shared pointer; main thread.
#pragma once

#include <jansson.h>

#include <memory>
#include <string>

namespace tovra {

class DecorationModel final {
public:
    // Members of another JSON type read as 0 or empty; empty for a missing JSON value.
    static std::shared_ptr<DecorationModel> create(json_t* decoration);
    // A block without decoration: preset 0, no texts.
    static std::shared_ptr<DecorationModel> createEmpty(int floorIndex);
    // Test data: blocks 1 to 3 get two sample picture names.
    static std::shared_ptr<DecorationModel> createMock(int floorIndex, int presetId);

    // Other code calls these through the virtual table in this order, from its first slot: no
    // virtual destructor (the class is final and made as itself).
    virtual int getFloorIndex() const { return floorIndex_; }
    virtual int getPresetId() const { return presetId_; }
    virtual std::string getWallpaper() const { return wallpaper_; }
    virtual std::string getExterior() const { return exterior_; }
    virtual std::string getPicture1() const { return picture1_; }
    virtual std::string getPicture2() const { return picture2_; }

    // The six members as JSON text.
    std::string convertToString() const;

private:
    DecorationModel() = default;

    int floorIndex_ = 0;
    int presetId_ = 0;
    std::string wallpaper_;
    std::string exterior_;
    std::string picture1_;
    std::string picture2_;
};

}  // namespace tovra
