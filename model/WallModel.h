// tovra::WallModel: one wall piece, on side dir of the room at (x, y); the maze generator keeps
// its candidate walls as these. Held by shared pointer; not shared across threads.
#pragma once

#include <memory>

#include "rules/TowerType.h"

namespace tovra {

class WallModel {
public:
    static std::shared_ptr<WallModel> create(int x, int y, Direction dir);

    virtual ~WallModel() = default;
    virtual int getX() const { return x_; }
    virtual void setX(int v) { x_ = v; }
    virtual int getY() const { return y_; }
    virtual void setY(int v) { y_ = v; }
    virtual Direction getDir() const { return dir_; }
    virtual void setDir(Direction v) { dir_ = v; }

private:
    WallModel() = default;

    int x_ = 0;
    int y_ = 0;
    Direction dir_ = DIRECTION_UP;
};

}  // namespace tovra
