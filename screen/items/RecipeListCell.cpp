/*
 * Builds one recipe row in two stages: init creates the lasting children and places them, and
 * setModel fills them from a recipe each time the row is reused. The kind icon and tap area depend
 * on the recipe, so setModel removes and recreates them instead. Readiness and ingredient numbers
 * come from the shared counts snapshot if one was set, otherwise from the player data, so
 * setCounts has to come before setModel to affect that fill.
 */
#include "screen/items/RecipeListCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "manager/UserDataManager.h"
#include "master/MasterEventModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "master/MasterRecipeModel.h"
#include "model/UserRecipeBooksModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/RecipeIngredientCounts.h"
#include "screen/items/RecipeModelStruct.h"
#include "ui/DefaultLabel.h"
#include "ui/EdgeLabel.h"
#include "ui/ItemImage.h"
#include "ui/ScreenButton.h"
#include "ui/WeaponTypeIcon.h"
#include "ui/WindowFactory.h"
#include "view/TwinkleEffect.h"

namespace tovra {

namespace {
// Heights of the three ingredient lines from the top down, shared by each text and its icon.
constexpr float kIngredientY[3] = {80.f, 50.f, 20.f};
}  // namespace

RecipeListCell* RecipeListCell::create(const engine::Rect& clip) {
    return engine::twoPhaseCreate(new RecipeListCell(), [&](RecipeListCell* cell) { return cell->init(clip); });
}

bool RecipeListCell::init(const engine::Rect& clipRect) {
    if (!ViewBase::init()) {
        return false;
    }
    // Kept because setModel needs it again for every tap area it creates.
    clip = clipRect;
    setContentSize(engine::Size(float(WIDTH), float(NORMAL_HEIGHT)));
    engine::Sprite* lowerLine = WindowFactory::createLine(0);
    upperLine = WindowFactory::createLine(NORMAL_HEIGHT);
    product = ItemImage::create(1000000);
    numberLabel = EdgeLabel::create("", 24.f);
    newBadge = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_new.png"));
    nameLabel = DefaultLabel::create("", 32.f);
    limitLabel = DefaultLabel::create("", 24.f);
    sparkle = TwinkleEffect::create();
    if (lowerLine == nullptr || upperLine == nullptr || product == nullptr || numberLabel == nullptr ||
        newBadge == nullptr || nameLabel == nullptr || limitLabel == nullptr || sparkle == nullptr) {
        return false;
    }
    addChild(lowerLine);
    addChild(upperLine);
    product->setScale(2.5f);
    product->setPosition(engine::Vec2(64.f, 80.f));
    addChild(product);
    numberLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    numberLabel->setPosition(engine::Vec2(64.f, 20.f));
    numberLabel->setMainColor(engine::Rgb(230, 200, 130));
    numberLabel->setEdgeColor(ColorCode::BLACK);
    addChild(numberLabel);
    newBadge->setPosition(engine::Vec2(540.f, 110.f));
    newBadge->setScale(0.6f);
    // Hidden until setModel finds an unread owned recipe.
    newBadge->setVisible(false);
    addChild(newBadge);
    nameLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    nameLabel->setPosition(engine::Vec2(130.f, 115.f));
    nameLabel->setColor(ColorCode::WHITE);
    addChild(nameLabel);
    limitLabel->setAnchorPoint(engine::Vec2(0.f, 1.f));
    // The label hangs down from 170, above the normal height of 140, so it fits inside the row
    // only at the large height of 180.
    limitLabel->setPosition(engine::Vec2(10.f, 170.f));
    limitLabel->setColor(ColorCode::YELLOW);
    limitLabel->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    addChild(limitLabel);
    const engine::Size picture = product->getContentSize();
    // The sparkle covers 85 percent of the picture's content size, cut to whole numbers, and is a
    // child of the picture so that it moves and scales with it.
    sparkle->reset(int(picture.width * 0.85f), int(picture.height * 0.85f), 2, 0.38285714f, 0.6f);
    product->addChild(sparkle, 10);
    for (int n = 0; n < 3; ++n) {
        ingredientTexts[n] = DefaultLabel::create("", 22.f);
        ingredientIcons[n] = ItemImage::create(1);
        if (ingredientTexts[n] == nullptr || ingredientIcons[n] == nullptr) {
            return false;
        }
        ingredientTexts[n]->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        ingredientTexts[n]->setPosition(engine::Vec2(155.f, kIngredientY[n]));
        ingredientTexts[n]->setColor(ColorCode::TEXT);
        addChild(ingredientTexts[n]);
    }
    // The icons are added in a second pass, after all three texts, so they follow the texts in
    // child order.
    for (int n = 0; n < 3; ++n) {
        ingredientIcons[n]->setScale(0.85f);
        ingredientIcons[n]->setPosition(engine::Vec2(140.f, kIngredientY[n]));
        addChild(ingredientIcons[n]);
    }
    return true;
}

// Slots count from 1 while the arrays count from 0; a number outside 1 to 3 gives null.
DefaultLabel* RecipeListCell::getIngredientText(int slot) const {
    return slot >= 1 && slot <= 3 ? ingredientTexts[slot - 1] : nullptr;
}

ItemImage* RecipeListCell::getIngredientIcon(int slot) const {
    return slot >= 1 && slot <= 3 ? ingredientIcons[slot - 1] : nullptr;
}

// Only the upper line and the content size change, so a taller row gains its space at the top and
// the other children stay where they are. setModel does not touch the height, so a row reused for
// another kind of recipe needs this call as well.
void RecipeListCell::setHeight(int height) {
    upperLine->setPositionY(float(height));
    setContentSize(engine::Size(float(WIDTH), float(height)));
}

int RecipeListCell::ingredientCount(int itemId, int level) const {
    return counts != nullptr ? counts->count(itemId, level)
                             : UserDataManager::getInstance()->getIngredientCount(itemId, level);
}

void RecipeListCell::setModel(const std::shared_ptr<RecipeModelStruct>& row) {
    // Without a master recipe the row keeps whatever it showed before.
    if (row == nullptr || row->masterRecipe == nullptr) {
        return;
    }
    const MasterRecipeModel& master = *row->masterRecipe;
    // The recipe row carries its product at level 1, read with it.
    std::shared_ptr<MasterItemModel> item = master.getMasterItemModel();
    // Fallback for a recipe that carries no product record: the product is looked up by its id.
    if (item == nullptr) item = MasterItemModel::create(master.getProductId());
    UserDataManager* users = UserDataManager::getInstance();
    const bool daily = master.getDaily();

    numberLabel->setVisible(!daily);
    if (!daily) {
        numberLabel->setString("No." + std::to_string(master.getId()));
    }
    nameLabel->setString(item->getName());

    // The previous recipe's icon goes first, and the pointer is cleared because the new product
    // may have no kind icon.
    if (kindIcon != nullptr) {
        kindIcon->removeFromParent();
        kindIcon = nullptr;
    }
    if (MasterItemModel::showWeaponTypeIcon(item->getType())) {
        kindIcon = WeaponTypeIcon::create(item->getId());
        if (kindIcon != nullptr) {
            kindIcon->setPosition(engine::Vec2(144.f, 117.f));
            addChild(kindIcon);
        }
        // The name starts 30 further right to leave room for the icon, and the other branch moves
        // it back for a reused row.
        nameLabel->setPosition(engine::Vec2(160.f, 115.f));
    } else {
        nameLabel->setPosition(engine::Vec2(130.f, 115.f));
    }

    if (tapArea != nullptr) {
        tapArea->removeFromParent();
    }
    // The area spans the lower 140 of the row, centred at 70; the extra 40 of a large row lies
    // above it. The recipe id is fixed at creation, which is why each fill makes a new area.
    tapArea = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, engine::Rect(0.f, 0.f, float(WIDTH), 140.f),
                                   EVENT_RECIPE, master.getId());
    if (tapArea != nullptr) {
        engine::Sprite* badge = newBadge;
        // This hides the badge on screen only. The user recipe is not changed here, so a refill
        // from a record still marked unread shows the badge again.
        tapArea->setOnPressedCallback([badge] { badge->setVisible(false); });
        tapArea->setIsColliderFromParentPos(true);
        tapArea->setColliderSize(engine::Size(float(WIDTH), 140.f));
        tapArea->setPosition(engine::Vec2(float(WIDTH) / 2.f, 70.f));
        tapArea->setSwallow(false);
        tapArea->setClippingArea(clip);
        addChild(tapArea);
    }

    // Hidden first, so an ordinary recipe or one with no end time does not keep the previous row's
    // limit text.
    limitLabel->setVisible(false);
    if (daily) {
        // EVERY_DAY is 127, all seven weekday bits set. Any other mask lists its open days; a full
        // mask says nothing useful about days, so the end of the event period is shown instead.
        if (master.getWeekday() != EVERY_DAY) {
            auto text = TemplateModel::create(MasterGameTextModel::get("txt_limited_weekday"));
            text->assign("#1#", Converter::getStringFromWeekdayBitFlag(master.getWeekday()));
            limitLabel->setString(text->toString());
            limitLabel->setVisible(true);
        } else {
            const std::int32_t end = MasterEventModel::getEndTimeFromSession(
                users->getCurrentTimestamp(), std::int32_t(master.getStartTime()), std::int32_t(master.getEndTime()),
                master.getEventId());
            // An end of 0 means there is no date to show, and the label stays hidden.
            if (end != 0) {
                auto text = TemplateModel::create(MasterGameTextModel::get("txt_term_to_verbose"));
                text->assign("#1#", Converter::getFormattedDateString(end));
                limitLabel->setString(text->toString());
                limitLabel->setVisible(true);
            }
        }
    }

    // A reused picture may still be grey from the last product, so that state is cleared before
    // either branch sets the new image.
    product->unsetGray();
    if (users->isRegisterdItemBooks(item->getId())) {
        product->changeImage(item->getId());
    } else {
        product->createGray(item->getId());
    }

    // Both paths test the same recipe; the snapshot spares a fresh read of the player's holdings
    // for each row.
    const bool ready = counts != nullptr ? counts->isReady(master) : users->isRecipeReadyToEnhance(master.getId());
    sparkle->setVisible(ready);
    if (ready) {
        sparkle->play();
    } else {
        sparkle->stop();
    }

    // A recipe with no user record gets no badge.
    newBadge->setVisible(row->userRecipe != nullptr && !row->userRecipe->getIsRead());

    const int slots[3][3] = {
        {master.getIngredients1(), master.getIngredients1LV(), master.getIngredients1Count()},
        {master.getIngredients2(), master.getIngredients2LV(), master.getIngredients2Count()},
        {master.getIngredients3(), master.getIngredients3LV(), master.getIngredients3Count()},
    };
    for (int n = 0; n < 3; ++n) {
        if (slots[n][0] >= 1) {
            setIngredAt(slots[n][0], slots[n][1], slots[n][2], n + 1);
        } else {
            // Unused slots are hidden because a reused row may still show the last recipe's
            // ingredient there; setIngredAt makes them visible again.
            ingredientTexts[n]->setVisible(false);
            ingredientIcons[n]->setVisible(false);
        }
    }
}

void RecipeListCell::setIngredAt(int itemId, int level, int count, int slot) {
    if (slot < 1 || slot > 3) {
        return;
    }
    const std::shared_ptr<MasterItemModel> item = MasterItemModel::create(itemId);
    // A new record stands at level 1; setLevel reads the row again, so only another level asks.
    if (item->getLevel() != level) item->setLevel(level);
    const int owned = ingredientCount(itemId, level);
    DefaultLabel* text = ingredientTexts[slot - 1];
    ItemImage* icon = ingredientIcons[slot - 1];
    text->setVisible(true);
    icon->setVisible(true);
    // The "~" marks a minimum level of 2 or more. An ingredient needed 3 times at level 5, with 2
    // owned, reads as its name followed by "~ (2/3)" and takes the disabled colour below; with 3
    // owned it takes the normal one.
    text->setString(item->getName() + (level >= 2 ? "~" : "") + " (" + std::to_string(owned) + "/" +
                    std::to_string(count) + ")");
    icon->changeImage(item->getId());
    text->setColor(owned >= count ? ColorCode::TEXT : ColorCode::TEXT_DISABLE);
}

}  // namespace tovra
