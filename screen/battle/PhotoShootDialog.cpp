#include "screen/battle/PhotoShootDialog.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

PhotoShootDialog* PhotoShootDialog::createForCentral(int id)
{
    return engine::twoPhaseCreate(new PhotoShootDialog(), [&](PhotoShootDialog* s) { return s->init(id, nullptr); });
}

PhotoShootDialog* PhotoShootDialog::createForEvent(int id, std::shared_ptr<MasterPhotoshootModel> r)
{
    return engine::twoPhaseCreate(new PhotoShootDialog(), [&](PhotoShootDialog* s) { return s->init(id, r); });
}

std::string PhotoShootDialog::getPathEnemyPhoto(int id)
{
    return "image/dungeon/photoshoot/photo_" + std::to_string(id) + ".png";
}

bool PhotoShootDialog::init(int id, std::shared_ptr<MasterPhotoshootModel> r)
{
    if (!initView(true)) return false;
    monsterId = id;
    row = std::move(r);
    return tap_to_close::addCatcher(this);
}

void PhotoShootDialog::update(float dt)
{
    (void)dt;
    tap_to_close::popOnTap(this);
}

}  // namespace tovra
