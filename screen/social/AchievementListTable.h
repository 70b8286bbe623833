// tovra::AchievementListTable: a list of achievements, in progress (type 0: rows 180 high, 220
// for a time-limited achievement not yet achieved) or completed (type 1: rows 140 high). Rows
// are built fresh each time they come into view; a cell's tag is its row index. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "ui/GridViewLayer.h"

namespace tovra {

class AchievementProgressModel;

class AchievementListTable : public vantor::ListViewLayer<std::shared_ptr<AchievementProgressModel>> {
public:
    enum Type : int { TYPE_PROGRESS = 0, TYPE_COMPLETED = 1 };

    static AchievementListTable* create(Type type);
    static AchievementListTable* createProgress() { return create(TYPE_PROGRESS); }
    static AchievementListTable* createCompleted() { return create(TYPE_COMPLETED); }
    bool init() override;

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int row) override;
    void setModel(const std::vector<std::shared_ptr<AchievementProgressModel>>& rows);
    void reload();
    Type getType() const { return type_; }

protected:
    AchievementListTable() = default;

private:
    Type type_ = TYPE_PROGRESS;
    std::vector<std::shared_ptr<AchievementProgressModel>> rows_;
};

}  // namespace tovra
