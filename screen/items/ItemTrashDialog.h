// tovra::ItemTrashDialog: asks the player to confirm selling (type 0) or discarding (type 1) one
// owned item: its big icon, a message naming it with its level, the price counters for a sale,
// and a red warning for rare items (rarity 3 and up). It sends nothing itself: the opener's
// callback receives (1, 0) when the player confirmed and (0, 0) when the player refused, and
// then sells or discards. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "ui/YesNoDialog.h"

class ItemImage;

namespace tovra {

class MoneyPanel;
class UserItemModel;

class ItemTrashDialog : public YesNoDialog {
public:
    enum Type : int { TYPE_SELL = 0, TYPE_TRASH = 1 };
    static constexpr int ICON_TAG = 10;
    static constexpr int EVENT_CONFIRMED = 1;

    static ItemTrashDialog* createSell(std::shared_ptr<UserItemModel> item);
    static ItemTrashDialog* createTrash(std::shared_ptr<UserItemModel> item);

    // "txt_discard" for type 1, "txt_do_sell" otherwise, each "#1#" replaced by the name.
    static std::string getDialogMessage(int type, const std::string& name);

    void update(float dt) override;
    void yes() override;
    void no() override;

    std::shared_ptr<UserItemModel> getItem() const { return item; }
    ItemImage* getIcon() const { return icon; }
    MoneyPanel* getCoinCounter() const { return coinCounter; }
    MoneyPanel* getPointCounter() const { return pointCounter; }
    bool hasRareWarning() const { return rareWarning; }

protected:
    ItemTrashDialog() = default;
    using YesNoDialog::init;
    virtual bool init(int type, std::shared_ptr<UserItemModel> item);

private:
    void close(bool confirmed);

    std::shared_ptr<UserItemModel> item;
    ItemImage* icon = nullptr;  // children
    MoneyPanel* coinCounter = nullptr;
    MoneyPanel* pointCounter = nullptr;
    bool rareWarning = false;
    bool closing = false;
};

}  // namespace tovra
