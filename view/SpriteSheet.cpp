/*
 * Turns grid cells into texture rectangles and those into a playable action. rowCells and allCells
 * only list cells, without looking at a picture; play and createSprite test them against the real
 * texture through the same bounds check. A cell list can therefore be made before the size of the
 * sheet is known.
 */
#include "view/SpriteSheet.h"

#include "Classes/Util/AssetPathLookup.h"
#include "platform/engine/Actions.h"
#include "platform/engine/FrameSequence.h"
#include "platform/engine/ImageFrame.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"

namespace tovra {

namespace {

// Tests the far edge of the cell: a texture 400 wide holds column 1, which ends at 340, but not
// column 2, which ends at 510.
bool inside(const engine::Texture* texture, const SpriteSheet::Cell& cell)
{
    return texture && cell.column >= 0 && cell.row >= 0 && (cell.column + 1) * SpriteSheet::CELL <= texture->pixelsWide() &&
           (cell.row + 1) * SpriteSheet::CELL <= texture->pixelsHigh();
}

engine::Rect cellRect(const SpriteSheet::Cell& cell)
{
    return engine::Rect(float(cell.column * SpriteSheet::CELL), float(cell.row * SpriteSheet::CELL), float(SpriteSheet::CELL),
                        float(SpriteSheet::CELL));
}

}  // namespace

engine::Sprite* SpriteSheet::createSprite(const std::string& relativePath)
{
    engine::Sprite* sprite = engine::Sprite::create(AssetPathLookup::getAssetPath(relativePath));
    if (inside(sprite->getTexture(), Cell{0, 0})) {
        sprite->setTextureRect(cellRect(Cell{0, 0}));
    }
    return sprite;
}

// The division drops a partial cell: 500 pixels give 2 columns.
int SpriteSheet::columns(const engine::Texture* texture) { return texture ? texture->pixelsWide() / CELL : 0; }

int SpriteSheet::rows(const engine::Texture* texture) { return texture ? texture->pixelsHigh() / CELL : 0; }

std::vector<SpriteSheet::Cell> SpriteSheet::rowCells(int row, int count)
{
    std::vector<Cell> cells;
    for (int column = 0; column < count; ++column) {
        cells.push_back(Cell{column, row});
    }
    return cells;
}

std::vector<SpriteSheet::Cell> SpriteSheet::allCells(int columns, int rows)
{
    std::vector<Cell> cells;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            cells.push_back(Cell{column, row});
        }
    }
    return cells;
}

// A null sprite leaves no texture, so no cell passes. Skipped cells take no time: five cells at
// 0.1 s with one outside play for 0.4 s.
engine::Action* SpriteSheet::play(engine::Sprite* sprite, const std::vector<Cell>& cells, float delay)
{
    engine::Texture* texture = sprite ? sprite->getTexture() : nullptr;
    // Holds the references while `frames` carries bare pointers to the same objects, so it must
    // live until the sequence has been created.
    std::vector<engine::RefPtr<engine::ImageFrame>> held;
    std::vector<engine::ImageFrame*> frames;
    for (const Cell& cell : cells) {
        if (!inside(texture, cell)) {
            continue;
        }
        held.emplace_back(engine::ImageFrame::create(texture, cellRect(cell)));
        frames.push_back(held.back().get());
    }
    return engine::act::playFrames(engine::FrameSequence::create(frames, delay));
}

}  // namespace tovra
