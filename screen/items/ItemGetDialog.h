// tovra::ItemGetDialog: the one notice of an item the player has just received: the picture
// pops in with its rarity stars, a white body names the item and shows its bonuses, and a last
// row says where the item went. When the item could not be stored (overLimit) the notice
// stands 80 higher, has no tap catcher and, for a treasure (Type 1) or a ticket beyond the
// limit (Type 6), asks yes or no.
//
// The opener's callback receives the closing event: 0 after a tap, 2 after SKIP, 1234 after
// yes, 1235 after no. The detail button (shown for an owned item, userItemId >= 1) opens the
// item inspector above the notice; an item that is no longer owned opens nothing.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/YesNoDialog.h"

class CommonButton;
class Dialog;
class ItemImage;
class RarityPanel;

namespace engine {
class Node;
}

namespace tovra {

class MasterItemModel;

class ItemGetDialog : public YesNoDialog {
public:
    enum Type : int {
        TYPE_NONE = 0,           // texts by item, as for a shop purchase
        TYPE_TREASURE = 1,       // a dungeon treasure; a tower map (item 5000007)
        TYPE_SHOP = 2,           // a shop purchase; a single lucky-box draw
        TYPE_SEQUENCE = 3,       // a draw within a sequence of draws (SKIP button)
        TYPE_RECIPE = 4,         // a recipe result
        TYPE_COIN_BARREL = 5,    // an item from a notice-board coin barrel
        TYPE_TICKET_LIMIT = 6,   // a treasure ticket beyond the ticket limit (with overLimit)
        TYPE_DROP = 7,           // an item dropped in a dungeon
    };
    static constexpr int MAP_ITEM_ID = 5000007;
    static constexpr int EVENT_TAP = 1;
    static constexpr int EVENT_SKIP = 2;
    static constexpr int EVENT_DETAIL = 3;
    static constexpr int OVER_LIMIT_OFFSET = 80;
    static constexpr int TAG_BODY = 2;
    static constexpr int TAG_PICTURE = 3;
    // Children of the window node.
    static constexpr int TAG_SKILL_MARK = 4;
    static constexpr int TAG_NEW_LABEL = 5;
    static constexpr int TAG_TAP_CATCHER = 6;
    static constexpr int TAG_SKIP = 7;
    // Children of the dialog.
    static constexpr int TAG_STARS = 8;
    static constexpr int TAG_DETAIL = 9;
    static constexpr int TAG_SHINE = 10;
    static constexpr int TAG_ELEMENT_SHINE = 11;

    static ItemGetDialog* create(int itemId, int level, bool overLimit, Type type, bool withShine, bool forceNewLabel,
                                 int count);
    // userItemId: the owned item the detail button opens (0: none); kept wide so that ids
    // beyond 31 bits survive.
    static ItemGetDialog* create(int itemId, int level, bool overLimit, Type type, bool withShine, const std::string& text,
                                 bool forceNewLabel, int count, std::int64_t userItemId);
    // The tower map (item 5000007); `text` is the name of the map's tower owner.
    static ItemGetDialog* createMap(bool overLimit, Type type, const std::string& text);

    void yes() override;
    void no() override;
    using YesNoDialog::init;
    virtual bool init(int itemId, int level, bool overLimit, Type type, bool withShine, const std::string& text,
                      bool forceNewLabel, int count, std::int64_t userItemId);
    void update(float dt) override;

    // Inspection.
    int getItemId() const { return itemId; }
    bool isOverLimit() const { return overLimit; }
    bool hasSparkle() const { return sparkle; }
    engine::Node* getWindowNode() const { return windowNode; }
    ItemImage* getPicture() const { return picture; }
    CommonButton* getDetailButton() const { return detailButton; }

protected:
    ItemGetDialog() = default;

private:
    void addTexts(Type type, const std::string& text, int count);
    void addNameAndAppeal(const std::string& name);
    // The out animations of a closing notice; then the closing event and the pop.
    void close(int closingEvent, bool withAnswerButtons);

    int itemId = 0;
    bool overLimit = false;
    bool forceNewLabel = false;
    std::int64_t userItemId = 0;
    bool sparkle = false;
    int baseOffset = 0;
    std::shared_ptr<MasterItemModel> master;
    engine::Node* windowNode = nullptr;   // child
    ItemImage* picture = nullptr;         // child, tag 3
    RarityPanel* stars = nullptr;         // child
    CommonButton* detailButton = nullptr; // child
};

}  // namespace tovra
