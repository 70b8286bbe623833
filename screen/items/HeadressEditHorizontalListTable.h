// tovra::HeadressEditHorizontalListTable: the one-row headdress picker of the headdress dialog:
// one 180 x 220 cell per owned headdress, as many columns as headdresses, so all lie in the
// single row. The table keeps its own copy of the list and marks no selection (nor clears a
// new badge). Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "ui/GridViewLayer.h"

namespace tovra {

class UserHeaddressesModel;

class HeadressEditHorizontalListTable : public vantor::GridViewLayer<std::shared_ptr<UserHeaddressesModel>> {
public:
    static HeadressEditHorizontalListTable* create();

    // Copies the list and lays the row out again.
    void setModel(const std::vector<std::shared_ptr<UserHeaddressesModel>>& headdresses);

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemWidth() override;
    float getItemHeight(int row) override;
    int getColumnCount() override;

protected:
    HeadressEditHorizontalListTable() = default;

private:
    std::vector<std::shared_ptr<UserHeaddressesModel>> headdresses;
};

}  // namespace tovra
