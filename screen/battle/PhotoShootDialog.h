// tovra::PhotoShootDialog: the photo-shoot screen after a boss of the central tower or of an
// event tower. Least form: a full-screen backdrop that a tap closes; the photo itself comes
// with its own screen. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"

namespace tovra {

class MasterPhotoshootModel;

class PhotoShootDialog : public State {
public:
    static PhotoShootDialog* createForCentral(int monsterId);
    static PhotoShootDialog* createForEvent(int monsterId, std::shared_ptr<MasterPhotoshootModel> row);
    // "image/dungeon/photoshoot/photo_<id>.png".
    static std::string getPathEnemyPhoto(int monsterId);

    using State::init;
    virtual bool init(int monsterId, std::shared_ptr<MasterPhotoshootModel> row);
    void update(float dt) override;

    int getMonsterId() const { return monsterId; }
    std::shared_ptr<MasterPhotoshootModel> getRow() const { return row; }

protected:
    PhotoShootDialog() = default;

private:
    int monsterId = 0;
    std::shared_ptr<MasterPhotoshootModel> row;  // empty for the central tower
};

}  // namespace tovra
