// tovra::GemHistoryListTable: the gem transaction history, one recycled GemHistoryListCell per
// entry, 118 high. setModel keeps the entries and reloads; reload hands the list a copy. No
// screen shows it yet. Main thread only.
#pragma once

#include <vector>

#include "bridge/Transaction.h"
#include "platform/engine/Types.h"
#include "ui/GridViewLayer.h"

namespace tovra {

class GemHistoryListTable : public vantor::ListViewLayer<tarnix::Transaction> {
public:
    static GemHistoryListTable* create();
    // The size is accepted and not applied: the table takes the size of its scroll view.
    static GemHistoryListTable* create(const engine::Size& size);
    bool init() override;
    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int row) override;

    void setModel(const std::vector<tarnix::Transaction>& transactions);
    void reload();
    const std::vector<tarnix::Transaction>& getModels() const { return models; }

protected:
    GemHistoryListTable() = default;

private:
    std::vector<tarnix::Transaction> models;
};

}  // namespace tovra
