/*
 * Makes a wall piece with its room and side set from the start.
 */
#include "model/WallModel.h"

namespace tovra {

std::shared_ptr<WallModel> WallModel::create(int x, int y, Direction dir) {
    std::shared_ptr<WallModel> wall(new WallModel());
    wall->x_ = x;
    wall->y_ = y;
    wall->dir_ = dir;
    return wall;
}

}  // namespace tovra
