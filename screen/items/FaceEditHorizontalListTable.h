// tovra::FaceEditHorizontalListTable: the one-row face picker of the player's and the
// guardian's face dialogs. Elements are cell ids; what an id shows depends on the table's type:
//   1 (player): id 0 the gallery entry, ids 1-16 the preset faces 1-16;
//   2 (guardian with an uploaded face): id 0 that picture (setUploadFacePath), ids 1-16 presets;
//   3 (guardian otherwise): ids 0-15 the preset faces 1-16.
// 17 columns (16 for type 3) of 132 x 160 cells, so every id lies in the single row. The table
// marks no selection. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "ui/GridViewLayer.h"

namespace tovra {

class FaceEditHorizontalListTable : public vantor::GridViewLayer<int> {
public:
    enum FaceEditType : int {
        FACE_EDIT_PLAYER = 1,
        FACE_EDIT_GUARDIAN_UPLOADED = 2,
        FACE_EDIT_GUARDIAN = 3,
    };

    static FaceEditHorizontalListTable* create(FaceEditType type);

    // Copies the ids and lays the row out again.
    void setModel(const std::vector<int>& ids);

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemWidth() override;
    float getItemHeight(int row) override;
    int getColumnCount() override;
    using vantor::GridViewLayer<int>::init;
    virtual bool init(FaceEditType type);
    virtual std::string getUploadFacePath() const { return uploadFacePath; }
    virtual void setUploadFacePath(const std::string& path) { uploadFacePath = path; }

    FaceEditType getType() const { return type; }

protected:
    FaceEditHorizontalListTable() = default;

private:
    FaceEditType type = FACE_EDIT_PLAYER;
    std::string uploadFacePath;
    std::vector<int> ids;
};

}  // namespace tovra
