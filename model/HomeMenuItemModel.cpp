/*
 * Builds one home menu button from its kind number. The number picks the label key and picture
 * from a fixed table, and isShown then decides from the story state or the player's recipes
 * whether the button is active.
 */
#include "model/HomeMenuItemModel.h"

#include "asset/AssetFileUtils.h"
#include "manager/ScenarioManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"

namespace tovra {

namespace {

struct Row {
    const char* label;
    const char* picture;
};

// Indexed directly by HomeMenuButton, so the rows must stay in the enum's order: RECIPE is 6 and
// row 6 holds "txt_recipe". A new kind needs a row here and a new upper bound in create.
constexpr Row kRows[] = {
    {"txt_equipment", "image/ui/btn_equipment.png"},       {"txt_itembox", "image/ui/btn_box.png"},
    {"txt_guardian", "image/ui/btn_guardian.png"},         {"txt_material_box", "image/ui/btn_material_box.png"},
    {"txt_books", "image/ui/btn_itembook.png"},            {"txt_achievements", "image/ui/btn_achievement.png"},
    {"txt_recipe", "image/ui/btn_recipe.png"},             {"txt_mail", "image/ui/btn_letter.png"},
    {"txt_other", "image/ui/btn_other.png"},
};

bool isShown(int buttonType) {
    auto* story = ScenarioManager::getInstance();
    switch (buttonType) {
        case HomeMenuItemModel::GUARDIAN: return story->checkVisibleGuardianMenu();
        case HomeMenuItemModel::MATERIAL_BOX: return story->checkVisibleMaterialBoxMenu();
        case HomeMenuItemModel::BOOKS: return story->checkVisibleBooksMenu();
        case HomeMenuItemModel::ACHIEVEMENTS: return story->checkVisibleAchievement();
        case HomeMenuItemModel::RECIPE: return !UserDataManager::getInstance()->getUserRecipes(false).empty();
        // Kinds without a rule, such as EQUIPMENT and MAIL, are shown from the start.
        default: return true;
    }
}

}  // namespace

std::shared_ptr<HomeMenuItemModel> HomeMenuItemModel::create(int buttonType) {
    std::shared_ptr<HomeMenuItemModel> model(new HomeMenuItemModel());
    model->buttonType_ = static_cast<HomeMenuButton>(buttonType);
    // Must come before the table access, since kRows has no row for other numbers. The unknown
    // number itself stays in buttonType_, which can hold it because the enum's underlying type is
    // int.
    if (buttonType < EQUIPMENT || buttonType > OTHER) return model;
    const Row& row = kRows[buttonType];
    model->label_ = MasterGameTextModel::get(row.label);
    model->thumbnail_ = AssetFileUtils::getAssetPath(row.picture);
    model->active_ = isShown(buttonType);
    return model;
}

}  // namespace tovra
