// tovra::SpriteSheet: cuts the effect sheets (grids of 170 x 170 cells, rows counted from the
// top of the picture) into frame animations. Cells that do not lie wholly inside the picture
// are skipped, so a missing or too small sheet plays no cells instead of failing; the texture
// cache keeps each picture, so a sheet is decoded once however often it is cut. Main thread.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Action;
class Sprite;
class Texture;
}  // namespace engine

namespace tovra {

class SpriteSheet {
public:
    static constexpr int CELL = 170;

    struct Cell {
        int column = 0;
        int row = 0;
    };

    // A sprite of the asset picture (resolved through the asset lookup) showing its cell (0, 0),
    // or the whole picture when it is smaller than a cell; an empty sprite when it is missing.
    static engine::Sprite* createSprite(const std::string& relativePath);

    // Whole cells across and down the texture (0 without one).
    static int columns(const engine::Texture* texture);
    static int rows(const engine::Texture* texture);

    // `count` cells of one row, left to right.
    static std::vector<Cell> rowCells(int row, int count);
    // Every cell of a columns x rows grid, row by row.
    static std::vector<Cell> allCells(int columns, int rows);

    // The frame animation of the cells, in order, on the sprite's own texture: `delay` seconds
    // a cell; only the cells inside the picture count (none: an action of no time).
    static engine::Action* play(engine::Sprite* sprite, const std::vector<Cell>& cells, float delay);
};

}  // namespace tovra
