// GiftImage: a reward of any kind drawn from its gift type (tovra::GiftType), id and count: a currency picture
// (gems, coins, stars, power, lottery tickets), an item (also of a ticket or a recipe), a
// headdress, a guardian figure or the title picture, optionally with its count and sparkles.
// A reward whose master row is missing draws nothing and logs its id once; an unknown type
// draws nothing. Main thread only.
#pragma once

#include "app/ViewBase.h"
#include "model/GiftType.h"

namespace engine {
class Sprite;
}

class ItemImage;


class GiftImage : public ViewBase {
public:
    static constexpr int HEIGHT = 200;

    static GiftImage* create(int type, int id, int count, bool twinkle, bool showCount);

    using ViewBase::init;
    virtual bool init(int type, int id, int count, bool twinkle, bool showCount);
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

    int type = tovra::GIFT_TYPE_NONE;  // a tovra::GiftType
    int id = 0;
    int count = 0;
    bool twinkle = false;
    bool showCount = false;
    int height = HEIGHT;
    engine::Sprite* currency = nullptr;  // children, when drawn
    ItemImage* itemImage = nullptr;
};
