/*
 * Creates or reuses one cell per visible row and binds it to the mail at that index.
 */
#include "screen/social/MailListTable.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/MailListCell.h"

namespace tovra {

MailListTable* MailListTable::create() { return engine::twoPhaseCreate(new MailListTable()); }

bool MailListTable::init() { return vantor::ListViewLayer<std::shared_ptr<MailModel>>::init(); }

engine::Node* MailListTable::getItem(engine::Node* reused, int index) {
    auto* cell = static_cast<MailListCell*>(reused);
    if (cell == nullptr) cell = MailListCell::create();
    if (cell == nullptr) return nullptr;
    // An index outside the data skips the binding, but the cell is still tagged and returned.
    if (index >= 0 && index < static_cast<int>(data.size())) cell->setModel(data[static_cast<size_t>(index)]);
    cell->setTag(index);
    return cell;
}

// Must match MailListCell::HEIGHT, which the cell uses for its own size.
float MailListTable::getItemHeight(int) { return 130.f; }

void MailListTable::setModel(const std::vector<std::shared_ptr<MailModel>>& mails) {
    // The copy kept here is what getModels returns.
    models_ = mails;
    setData(models_);
}

}  // namespace tovra
