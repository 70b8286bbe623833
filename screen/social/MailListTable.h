// tovra::MailListTable: the scrolling list of the mail screen, one MailListCell (130 high) per
// mail of the category shown. A cell's tag is its row index. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "ui/GridViewLayer.h"

namespace tovra {

class MailModel;

class MailListTable : public vantor::ListViewLayer<std::shared_ptr<MailModel>> {
public:
    static MailListTable* create();
    bool init() override;
    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int row) override;
    void setModel(const std::vector<std::shared_ptr<MailModel>>& mails);
    std::vector<std::shared_ptr<MailModel>> getModels() const { return models_; }

protected:
    MailListTable() = default;

private:
    std::vector<std::shared_ptr<MailModel>> models_;
};

}  // namespace tovra
