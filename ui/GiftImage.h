// GiftImage: a reward of any kind drawn from its gift type, id and count: a currency picture
// (gems, coins, stars, power, lottery tickets), an item (also of a ticket or a recipe), a
// headdress, a guardian figure or the title picture, optionally with its count and sparkles.
// A reward whose master row is missing draws nothing and logs its id once; an unknown type
// draws nothing. Main thread only.
#pragma once

#include "app/ViewBase.h"

namespace engine {
class Sprite;
}

class ItemImage;

namespace tovra {

// The kind of a reward as the server and the master tables number it.
using GiftType = int;
struct GiftTypes {
    static constexpr GiftType GEM = 1;
    static constexpr GiftType COIN = 2;
    static constexpr GiftType ITEM = 3;
    static constexpr GiftType STAR = 4;
    static constexpr GiftType POWER = 5;
    static constexpr GiftType TICKET = 6;
    static constexpr GiftType SINGLE_ITEM = 7;
    static constexpr GiftType HEADDRESS = 8;
    static constexpr GiftType GUARDIAN = 9;
    static constexpr GiftType LOTTERY_TICKET = 10;
    static constexpr GiftType RECIPE = 11;
    static constexpr GiftType TITLE = 12;
};

}  // namespace tovra

class GiftImage : public ViewBase {
public:
    static constexpr int HEIGHT = 200;

    static GiftImage* create(tovra::GiftType type, int id, int count, bool twinkle, bool showCount);

    using ViewBase::init;
    virtual bool init(tovra::GiftType type, int id, int count, bool twinkle, bool showCount);
    virtual int getHeight() const { return height; }

    void setCurrencyScale(float scale);
    void setItemImageScale(float scale);

    engine::Sprite* getCurrency() const { return currency; }
    ItemImage* getItemImage() const { return itemImage; }

protected:
    GiftImage() = default;

private:
    void drawCurrency(const char* picture, float scale);
    void drawItem(int itemId, int shownCount, bool grey);
    void drawHeaddress();
    void drawGuardian();
    void drawTitle();
    void addTwinkle(int width, int height, float duration, const engine::Vec2& at);

    tovra::GiftType type = 0;
    int id = 0;
    int count = 0;
    bool twinkle = false;
    bool showCount = false;
    int height = HEIGHT;
    engine::Sprite* currency = nullptr;  // children, when drawn
    ItemImage* itemImage = nullptr;
};
