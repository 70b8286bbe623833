// tovra::DecorateWallpaperListTable: the one-row wallpaper picker of the wallpaper dialog. Its
// elements are wallpaper ids (0 the gallery entry); nine columns of 170 x 180 cells, so every
// id the dialog gives lies in the single row. The table marks no selection: the dialog's touch
// callback receives the tapped cell and its id. Main thread only.
#pragma once

#include <vector>

#include "ui/GridViewLayer.h"

namespace tovra {

class DecorateWallpaperListTable : public vantor::GridViewLayer<int> {
public:
    static constexpr int COLUMN_COUNT = 9;

    static DecorateWallpaperListTable* create();

    // Copies the ids and lays the row out again.
    void setModel(const std::vector<int>& ids);

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemWidth() override;
    float getItemHeight(int row) override;
    int getColumnCount() override;

protected:
    DecorateWallpaperListTable() = default;

private:
    std::vector<int> ids;
};

}  // namespace tovra
