/*
 * Shows one recipe with its product, the seeds the product inherits, its ingredients and its
 * price, and carries the combination through. init collects the data and builds the rows inside
 * the payment panel's window; the ingredient rows decide `ready`, without which paying is refused.
 * A payment tap opens the confirmation dialog, and its confirmed answer calls combine, which
 * closes the dialog visually, sends the request and shows the new item. `combining` marks both
 * leaving and combining, and stops further events.
 */
#include "screen/items/RecipeDetailDialog.h"

#include <string>

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "master/MasterRecipeModel.h"
#include "master/MasterType.h"
#include "model/TaneStructModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/items/ItemGetDialog.h"
#include "screen/items/RecipeConfirmListDialog.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/ItemImage.h"
#include "ui/LinearLayoutPanel.h"
#include "ui/MessageDialog.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "ui/ScreenButton.h"
#include "ui/WeaponTypeIcon.h"
#include "ui/Window.h"
#include "ui/WindowFactory.h"

namespace tovra {

namespace {

// Tells whether the master data holds a row for the id. Ids of 0 or below are refused without a
// load.
bool hasRow(int type, int id) { return id > 0 && !MasterDataManager::getInstance()->load(type, id).empty(); }

// Makes a label whose position is the middle of its left edge, so longer texts grow to the right.
// It is not attached yet: the caller tests for null and adds it to a parent.
DefaultLabel* leftLabel(const std::string& text, float size, const engine::Vec2& at, const engine::Rgb& colour) {
    DefaultLabel* label = DefaultLabel::create(text, size);
    if (label != nullptr) {
        label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        label->setPosition(at);
        label->setColor(colour);
    }
    return label;
}

}  // namespace

// The tests run in order: the product id is read from the recipe only once the recipe's own row is
// known to exist.
RecipeDetailDialog* RecipeDetailDialog::create(int recipeId) {
    // A recipe or a product without a master row has nothing to show or combine.
    if (!hasRow(MASTER_RECIPE, recipeId) || !hasRow(MASTER_ITEM, MasterRecipeModel::create(recipeId)->getProductId())) {
        return nullptr;
    }
    return engine::twoPhaseCreate(new RecipeDetailDialog(), [&](RecipeDetailDialog* d) { return d->init(recipeId); });
}

bool RecipeDetailDialog::init(int recipeId) {
    if (!State::initDialog(true)) {
        return false;
    }
    recipe = MasterRecipeModel::create(recipeId);
    product = MasterItemModel::create(recipe->getProductId());
    UserDataManager* users = UserDataManager::getInstance();

    paymentPanel = PayingCoinsDialogPanel::create(
        engine::Size(612.f, 708.f), MasterGameTextModel::get("txt_recipe") + " No." + std::to_string(recipe->getId()));
    if (paymentPanel == nullptr) {
        return false;
    }
    // The window belongs to the payment panel. The product, status and ingredient rows are added
    // to it and thus use its coordinates, not those of the dialog.
    Window* window = paymentPanel->getWindow();
    if (DefaultLabel* need = leftLabel(MasterGameTextModel::get("txt_recipe_need"), 24.f, engine::Vec2(16.f, 490.f),
                                       ColorCode::GRAY_TEXT)) {
        window->addChild(need);
    }
    paymentPanel->setPrice(recipe->getRequiredCoins());
    paymentPanel->setPosition(engine::Vec2(320.f, 540.f));
    addChild(paymentPanel);
    setWindow(window);

    // Asked before the combination, because afterwards the product may be in the item book.
    // combine passes this earlier answer to the notice of the new item.
    productIsNew = !users->isRegisterdItemBooks(product->getId());

    // Starts from an empty record and adds up the seeds of the owned items that would be used.
    // With two of them holding 3 and 4 seeds of one key, the product inherits 7.
    inheritedSeeds = TaneStructModel::create(std::string("{}"));
    // Only the product's own appeal keys are summed; seeds an ingredient has under another key do
    // not count here.
    const auto keys = product->getAppealMap();
    for (int id : users->getIngredientUserItems(recipe)) {
        const auto owned = users->getUserItem(std::to_string(id));
        if (owned == nullptr) {
            continue;  // gone meanwhile: it brings no seeds
        }
        for (const auto& [key, text] : keys) {
            (void)text;
            inheritedSeeds->setTaneCount(key, inheritedSeeds->getTaneCount(key) + owned->getTaneCount(key));
        }
    }

    window->addChild(WindowFactory::createLine(470));
    addProductRow();
    // The product receives the seeds before addStatusRows asks it for its appeal map again, so the
    // texts shown come from the product with its seeds in place.
    product->setTaneStruct(inheritedSeeds);
    addStatusRows();

    const int slots[3][3] = {
        {recipe->getIngredients1(), recipe->getIngredients1LV(), recipe->getIngredients1Count()},
        {recipe->getIngredients2(), recipe->getIngredients2LV(), recipe->getIngredients2Count()},
        {recipe->getIngredients3(), recipe->getIngredients3LV(), recipe->getIngredients3Count()},
    };
    // Starts as true, so a recipe whose slots are all empty counts as ready; one short ingredient
    // turns it to false for good.
    ready = true;
    for (int n = 0; n < 3; ++n) {
        // An id below 1 marks an empty slot. The offset follows the slot number and not the rows
        // built, so with slots one and three filled the rows stand at offsets 0 and 220 with a gap
        // between.
        if (slots[n][0] >= 1) {
            // Every row is built, also after one that is short.
            ready = addIngredView(slots[n][0], slots[n][1], slots[n][2], 110 * n) && ready;
        }
    }
    // With something missing, the payment buttons are switched off. Either may be null, hence the
    // test in the loop. update checks `ready` once more when a payment event arrives.
    if (!ready) {
        paymentPanel->setNecessaryPay(false);
        for (CircleButton* yes : {paymentPanel->getGemButton(), paymentPanel->getYesButton()}) {
            if (yes == nullptr) continue;
            yes->setEnabled(false);
            yes->setOperable(false);
        }
    }

    if (CommonButton* help =
            CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_help.png"), EVENT_HELP)) {
        help->setPosition(engine::Vec2(570.f, 610.f));
        window->addChild(help);
    }
    AnimIn(nullptr);
    SE::play("se_open", 0.2f);
    return true;
}

// Builds the top row: picture, tap area, skill mark and name. Each widget is optional, so one that
// cannot be made leaves the rest in place.
void RecipeDetailDialog::addProductRow() {
    Window* window = paymentPanel->getWindow();
    const int id = product->getId();
    const bool inBook = UserDataManager::getInstance()->isRegisterdItemBooks(id);
    productPicture = ItemImage::create(id);
    if (productPicture != nullptr) {
        // A product not yet in the item book is shown in grey.
        if (!inBook) productPicture->createGray(id);
        productPicture->setScale(3.5f);
        productPicture->setPosition(engine::Vec2(64.f, 580.f));
        window->addChild(productPicture);
    }
    if (ScreenButton* tap = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, engine::Rect(0.f, 0.f, 612.f, 120.f),
                                                 EVENT_PRODUCT, id)) {
        tap->setIsColliderFromParentPos(true);
        tap->setColliderSize(engine::Size(612.f, 120.f));
        tap->setPosition(engine::Vec2(306.f, 580.f));
        tap->setName("recipe.product");
        window->addChild(tap);
    }
    // One mark at most is shown, and the second test wins: a product with both a skill and a
    // condition defence group gets icon_unskilled.png.
    std::string mark;
    if (product->getSkill() >= 1) mark = "image/ui/icon_skill.png";
    if (product->getConditionDefenseGroupId() >= 1 || product->getBloodAttackSkillId() >= 1) {
        mark = "image/ui/icon_unskilled.png";
    }
    if (!mark.empty()) {
        if (engine::Sprite* sprite = engine::Sprite::create(AssetPathLookup::getAssetPath(mark))) {
            sprite->setScale(0.55f);
            sprite->setPosition(engine::Vec2(112.f, 620.f));
            window->addChild(sprite);
        }
    }
    DefaultLabel* name = leftLabel(product->getName(), 32.f, engine::Vec2(130.f, 620.f), ColorCode::WHITE);
    if (name != nullptr) window->addChild(name);
    if (MasterItemModel::showWeaponTypeIcon(product->getType())) {
        kindIcon = WeaponTypeIcon::create(id);
        if (kindIcon != nullptr) {
            kindIcon->setPosition(engine::Vec2(144.f, 622.f));
            window->addChild(kindIcon);
        }
        // The name moves from x 130 to 160 to make room for the icon at 144. This happens for the
        // product type even if the icon itself could not be made.
        if (name != nullptr) name->setPosition(engine::Vec2(160.f, 620.f));
    }
}

// Adds one line per entry of the product's appeal map, 30 apart from y 580 down: 580, 550, 520. k
// counts the rows really built, so a row that fails leaves no gap.
void RecipeDetailDialog::addStatusRows() {
    Window* window = paymentPanel->getWindow();
    int k = 0;
    for (const auto& [key, text] : product->getAppealMap()) {
        LinearLayoutPanel* row = LinearLayoutPanel::create();
        if (row == nullptr) {
            continue;
        }
        row->setCurrentColor(ColorCode::TEXT);
        const std::string icon = MasterItemModel::getStatusIconPath(key);
        if (engine::Sprite* stat = engine::Sprite::create(AssetPathLookup::getAssetPath(icon))) {
            stat->setScale(0.4f);
            row->addImage(stat);
        }
        row->addText(text, 24, 0.f);
        row->addText("  ", 24, 0.f);
        if (engine::Sprite* seed =
                engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_seed_monochrome.png"))) {
            seed->setScale(0.5f);
            row->addImage(seed);
            seed->setPositionY(2.f);
        }
        // Only the first two rows carry a seed number; a third has the seed icon alone. The colour
        // is changed after the other texts are added, so it marks just this number: 0 keeps the
        // normal colour, 1 or more takes the plus colour.
        if (k < 2) {
            const int seeds = inheritedSeeds->getTaneCount(key);
            row->setCurrentColor(seeds >= 1 ? ColorCode::STATUS_PLUS : ColorCode::TEXT);
            row->addText(std::to_string(seeds), 24, 0.f);
        }
        row->setPosition(engine::Vec2(130.f, 580.f - 30.f * float(k)));
        window->addChild(row);
        statusRows.push_back(row);
        ++k;
    }
}

// Builds one ingredient row, `offset` below the top one, and returns whether the player owns
// enough. The result depends on the counts alone: a widget that cannot be made is left out and
// does not make the row short.
bool RecipeDetailDialog::addIngredView(int itemId, int level, int count, int offset) {
    Window* window = paymentPanel->getWindow();
    const float y = float(INGREDIENT_TOP_Y - offset);
    const std::shared_ptr<MasterItemModel> item = MasterItemModel::create(itemId);
    // A new record stands at level 1; setLevel reads the row again, so only another level asks.
    if (item->getLevel() != level) item->setLevel(level);
    if (ItemImage* picture = ItemImage::create(itemId)) {
        picture->setScale(3.5f);
        picture->setPosition(engine::Vec2(64.f, y));
        window->addChild(picture);
    }
    // The tap area is 100 high while rows are 110 apart, so neighbouring areas do not overlap. It
    // spans the window's width, not just the picture, and reports the item id as its value.
    if (ScreenButton* tap = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, engine::Rect(0.f, 0.f, 100.f, 100.f),
                                                 EVENT_INGREDIENT, itemId)) {
        tap->setIsColliderFromParentPos(true);
        tap->setColliderSize(engine::Size(612.f, 100.f));
        tap->setPosition(engine::Vec2(306.f, y));
        window->addChild(tap);
    }
    // Counted for this item and level. Owning 2 of 3 shows "2/3" in red without a check mark;
    // owning exactly 3 is enough and shows "3/3" in white with one.
    const int owned = UserDataManager::getInstance()->getIngredientCount(itemId, level);
    const bool enough = owned >= count;
    const engine::Rgb colour = enough ? ColorCode::WHITE : ColorCode::RED;
    IngredientRow row;
    row.itemId = itemId;
    row.y = y;
    row.name = leftLabel(item->getName() + (level >= 2 ? "~" : ""), 32.f, engine::Vec2(130.f, y + 25.f), colour);
    if (row.name != nullptr) window->addChild(row.name);
    row.count = leftLabel(std::to_string(owned) + "/" + std::to_string(count), 32.f, engine::Vec2(130.f, y - 20.f),
                          colour);
    if (row.count != nullptr) window->addChild(row.count);
    if (enough) {
        row.check = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_check.png"));
        if (row.check != nullptr) {
            row.check->setPosition(engine::Vec2(560.f, y));
            window->addChild(row.check);
        }
    }
    // Kept also when a label or the check mark is null, so users of ingredientRows must test these
    // pointers.
    ingredientRows.push_back(row);
    return enough;
}

void RecipeDetailDialog::update(float dt) {
    (void)dt;
    // Taken before the test, so events that arrive while the dialog is leaving are used up and
    // dropped.
    const StateEvent pending = popEvent();
    if (combining) {
        return;
    }
    UserDataManager* users = UserDataManager::getInstance();
    State* opened = nullptr;
    switch (pending.event) {
    case PayingCoinsDialogPanel::NO_EVENT: eventNo(); break;
    // Disabled buttons are the first barrier; this test keeps a payment event from opening the
    // confirmation when an ingredient is short.
    case PayingCoinsDialogPanel::PAY_EVENT:
        if (ready) eventYes();
        break;
    case EVENT_PRODUCT:
        opened = ItemDetailDialog::create(MasterItemModel::create(pending.value),
                                          !users->isRegisterdItemBooks(pending.value));
        break;
    case EVENT_INGREDIENT: opened = ItemDetailDialog::create(MasterItemModel::create(pending.value), false); break;
    case EVENT_HELP:
        opened = MessageDialog::create(MasterGameTextModel::get("txt_help_recipe"), true, GRAVITY_DEFAULT);
        break;
    default: break;
    }
    // Null when the event opens nothing or the dialog could not be created; this screen then
    // simply stays on top.
    if (opened != nullptr) {
        StateManager::getInstance()->pushState(opened, nullptr);
    }
}

void RecipeDetailDialog::eventNo() {
    combining = true;  // closing: no further answers
    paymentPanel->animOut();
    AnimOut([] { StateManager::getInstance()->popState(); });
}

// Asks for the last confirmation and spends nothing yet. `combining` stays false here, so after a
// no the dialog works as before.
void RecipeDetailDialog::eventYes() {
    RecipeConfirmListDialog* confirm = RecipeConfirmListDialog::create(recipe);
    if (confirm == nullptr) {
        return;
    }
    // The answer comes later through the state manager, so the callback holds a weak reference and
    // does nothing if this dialog has gone.
    engine::Weak<RecipeDetailDialog> self(this);
    StateManager::getInstance()->pushState(confirm, [self](StateEvent answer) {
        RecipeDetailDialog* dialog = self.get();
        if (dialog != nullptr && answer.event == RecipeConfirmListDialog::EVENT_CONFIRMED) {
            dialog->combine();
        }
    });
}

// Runs in a fixed order: block further events and input, animate out, and send the request only
// when the animation has ended. The dialog stays a state until the answer arrives, which is why it
// is closed in the callback and not here.
void RecipeDetailDialog::combine() {
    if (combining) {
        return;
    }
    combining = true;
    setOperable(false);
    paymentPanel->animOut();
    // Held across the animation and the request; the answer's callback releases it before looking
    // at the status, so a failure unlocks the screen as well.
    lockScreen(true);
    AnimOut([this] {
        // The items are chosen at the moment of sending, by the same call that filled the
        // confirmation's strip.
        const std::vector<int> ids = UserDataManager::getInstance()->getIngredientUserItems(recipe);
        // Copied into locals and captured by value, so the notice can be built after the dialog
        // has been closed without reading its members.
        const int productId = product->getId();
        const bool isNew = productIsNew;
        engine::Weak<RecipeDetailDialog> self(this);
        UserDataManager::getInstance()->itemCombineAsync(
            recipe->getId(), ids, paymentPanel->getPayingCoins(), paymentPanel->getPayingGems(),
            [self, productId, isNew](int status, std::int64_t resultUserItemId) {
                RecipeDetailDialog* dialog = self.get();
                if (dialog != nullptr) {
                    dialog->lockScreen(false);
                }
                if (dialog == nullptr) {
                    return;
                }
                // Covered meanwhile (the request layer's error, a notice), the dialog leaves once
                // it is on top again; the new item's notice comes on top now.
                StateManager* states = StateManager::getInstance();
                // Closes this dialog by name, as popState would remove whatever state is on top.
                // It is closed on failure too, and before the notice is pushed, so the notice does
                // not end up under it.
                states->closeState(dialog);
                if (status != 0 || resultUserItemId < 1) {
                    return;  // the request layer has shown why, or the answer names no new item
                }
                // Built from the copied product id, the flag read in init and the id of the new
                // item from the answer. If the notice cannot be made, the combination still stands
                // and just goes unannounced.
                if (ItemGetDialog* notice = ItemGetDialog::create(productId, 1, false, ItemGetDialog::TYPE_RECIPE, true,
                                                                  "", isNew, 1, resultUserItemId)) {
                    states->pushState(notice, nullptr);
                }
            });
    });
}

}  // namespace tovra
