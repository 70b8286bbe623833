// tovra::ConfirmItemBoxMaxDialog: stops a tower entry while the item box holds more items than its
// capacity and offers one more capacity step on the spot (UserQuotaBuyDialog). Closes with 301
// once a purchase brought the items within the capacity, with 302 when declined (here or in the
// purchase dialog). After the last step was bought no row is left to offer: yes is then disabled
// and the notice stays until no. Main thread only.
#pragma once

#include <memory>

#include "ui/YesNoDialog.h"

namespace tovra {

class MasterUserQuotaPurchaseModel;

class ConfirmItemBoxMaxDialog : public YesNoDialog {
public:
    static constexpr int EVENT_EXPANDED = 301;
    static constexpr int EVENT_DECLINED = 302;
    static constexpr int TAG_COUNT = 200;
    static constexpr const char* QUOTA_TYPE = "max_item_count";

    static ConfirmItemBoxMaxDialog* create();
    bool init() override;
    void onEnter() override;
    void yes() override;
    void no() override;
    // Writes the owned count and the whole capacity into the count label again.
    void updateItemInfo();

    // The capacity step yes offers (from the capacity without achievement rewards), or null.
    static std::shared_ptr<MasterUserQuotaPurchaseModel> offeredStep();

protected:
    ConfirmItemBoxMaxDialog() = default;

private:
    std::string countText() const;
    void close(int event);
    void refreshYes();

    bool closing = false;
};

}  // namespace tovra
