#include "model/StatusModel.h"

std::shared_ptr<StatusModel> StatusModel::create() { return std::shared_ptr<StatusModel>(new StatusModel()); }

std::shared_ptr<StatusModel> StatusModel::create(int hp, int attack, int defense, int speed, int luck) {
    auto status = create();
    status->setHp(hp);
    status->setAttack(attack);
    status->setDefense(defense);
    status->setSpeed(speed);
    status->setLuck(luck);
    return status;
}
