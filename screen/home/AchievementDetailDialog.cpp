#include "screen/home/AchievementDetailDialog.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

AchievementDetailDialog* AchievementDetailDialog::create(std::shared_ptr<AchievementProgressModel> progress) {
    return engine::twoPhaseCreate(new AchievementDetailDialog(), [&](AchievementDetailDialog* s) { return s->init(progress); });
}

bool AchievementDetailDialog::init(std::shared_ptr<AchievementProgressModel> progress) {
    if (!initView(true)) return false;
    progress_ = progress;
    return tap_to_close::addCatcher(this);
}

void AchievementDetailDialog::update(float dt) {
    State::update(dt);
    tap_to_close::closeOnTap(this, 0, 0);
}

}  // namespace tovra
