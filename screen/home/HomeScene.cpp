#include "screen/home/HomeScene.h"

#include "model/TowerOwnerModel.h"
