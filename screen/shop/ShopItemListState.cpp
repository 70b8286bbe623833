#include "screen/shop/ShopItemListState.h"

#include <algorithm>

#include "manager/ScenarioManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterItemModel.h"
#include "model/ShopGuardianBoxModel.h"
#include "model/ShopItemGuardianModel.h"
#include "model/ShopItemNormalModel.h"
#include "model/ShopItemPointModel.h"
#include "model/ShopLuckyBoxModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/ShopItemListModelStruct.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

namespace {

using Kind = ShopItemListModelStruct::Kind;

template <class Model>
void addRows(ShopItemListState::Rows& rows, const std::vector<std::shared_ptr<Model>>& models, Kind kind,
             std::shared_ptr<Model> ShopItemListModelStruct::*field) {
    for (const auto& model : models) {
        if (model == nullptr) continue;
        auto row = std::make_shared<ShopItemListModelStruct>();
        row.get()->*field = model;
        row->type = kind;
        rows.push_back(std::move(row));
    }
}

ShopItemListState::Rows parsePointShop(ShopItemListState::PointOffers& offers,
                                       const std::vector<std::shared_ptr<ShopItemGuardianModel>>& guardians, Kind itemKind,
                                       Kind guardianKind) {
    UserDataManager* users = UserDataManager::getInstance();
    ShopItemListState::PointOffers kept;
    for (const auto& offer : offers) {
        if (offer == nullptr) continue;
        const int item = offer->getItemId();
        if (MasterItemModel::isHeaddress(item) && users->isRegisteredHeaddress(item)) continue;
        kept.push_back(offer);
    }
    offers = kept;
    ShopItemListState::Rows rows;
    addRows(rows, kept, itemKind, &ShopItemListModelStruct::shopItemPoint);
    addRows(rows, guardians, guardianKind, &ShopItemListModelStruct::shopItemGuardian);
    return rows;
}

int listOrder(const ShopItemListModelStruct& row) {
    switch (row.type) {
        case ShopItemListModelStruct::KIND_GUARDIAN_GEM:
        case ShopItemListModelStruct::KIND_GUARDIAN_GACHA_POINT:
        case ShopItemListModelStruct::KIND_GUARDIAN_RANKING_POINT:
            return row.shopItemGuardian ? row.shopItemGuardian->getListOrder() : 0;
        case ShopItemListModelStruct::KIND_ITEM_RANKING_POINT:
        case ShopItemListModelStruct::KIND_ITEM_GACHA_POINT:
            return row.shopItemPoint ? row.shopItemPoint->getListOrder() : 0;
        case ShopItemListModelStruct::KIND_ITEM_GEM:
            return row.shopItemNormal ? row.shopItemNormal->getListOrder() : 0;
        default:
            return 0;
    }
}

int bannerPriority(const ShopItemListModelStruct& row) {
    if (row.type == ShopItemListModelStruct::KIND_LUCKY_BOX_GEM && row.shopLuckyBox) {
        return row.shopLuckyBox->getPromotionBannerPriority();
    }
    if (row.type == ShopItemListModelStruct::KIND_GUARDIAN_BOX_GEM && row.shopGuardianBox) {
        return row.shopGuardianBox->getPromotionBannerPriority();
    }
    return 0;
}

}  // namespace

ShopItemListState::Rows ShopItemListState::parseGemShop(const std::vector<std::shared_ptr<ShopLuckyBoxModel>>& luckyBoxes,
                                                        const std::vector<std::shared_ptr<ShopGuardianBoxModel>>& guardianBoxes,
                                                        const std::vector<std::shared_ptr<ShopItemNormalModel>>& items,
                                                        const std::vector<std::shared_ptr<ShopItemGuardianModel>>& guardians) {
    Rows rows;
    if (ScenarioManager::getInstance()->checkVisibleGuardianSummon()) {
        addRows(rows, guardianBoxes, ShopItemListModelStruct::KIND_GUARDIAN_BOX_GEM, &ShopItemListModelStruct::shopGuardianBox);
    }
    addRows(rows, luckyBoxes, ShopItemListModelStruct::KIND_LUCKY_BOX_GEM, &ShopItemListModelStruct::shopLuckyBox);
    addRows(rows, items, ShopItemListModelStruct::KIND_ITEM_GEM, &ShopItemListModelStruct::shopItemNormal);
    addRows(rows, guardians, ShopItemListModelStruct::KIND_GUARDIAN_GEM, &ShopItemListModelStruct::shopItemGuardian);
    return rows;
}

ShopItemListState::Rows ShopItemListState::parseGachaPointShop(PointOffers& offers,
                                                               const std::vector<std::shared_ptr<ShopItemGuardianModel>>& guardians) {
    return parsePointShop(offers, guardians, ShopItemListModelStruct::KIND_ITEM_GACHA_POINT,
                          ShopItemListModelStruct::KIND_GUARDIAN_GACHA_POINT);
}

ShopItemListState::Rows ShopItemListState::parseRankingPointShop(PointOffers& offers,
                                                                 const std::vector<std::shared_ptr<ShopItemGuardianModel>>& guardians) {
    return parsePointShop(offers, guardians, ShopItemListModelStruct::KIND_ITEM_RANKING_POINT,
                          ShopItemListModelStruct::KIND_GUARDIAN_RANKING_POINT);
}

ShopItemListState::Rows ShopItemListState::parseLotteryShop(const std::vector<std::shared_ptr<ShopLuckyBoxModel>>& luckyBoxes,
                                                            const std::vector<std::shared_ptr<ShopGuardianBoxModel>>& guardianBoxes) {
    std::vector<std::shared_ptr<ShopLuckyBoxModel>> open, ending;
    for (const auto& box : luckyBoxes) {
        if (box == nullptr) continue;
        (box->getEndTime().empty() ? open : ending).push_back(box);
    }
    Rows rows;
    addRows(rows, open, ShopItemListModelStruct::KIND_LUCKY_BOX_LOTTERY, &ShopItemListModelStruct::shopLuckyBox);
    addRows(rows, ending, ShopItemListModelStruct::KIND_LUCKY_BOX_LOTTERY, &ShopItemListModelStruct::shopLuckyBox);
    addRows(rows, guardianBoxes, ShopItemListModelStruct::KIND_GUARDIAN_BOX_LOTTERY, &ShopItemListModelStruct::shopGuardianBox);
    return rows;
}

void ShopItemListState::sortByOrder(Rows& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return listOrder(*a) < listOrder(*b); });
}

void ShopItemListState::sortByPriority(Rows& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return bannerPriority(*a) > bannerPriority(*b); });
}

ShopItemListState* ShopItemListState::create() { return engine::twoPhaseCreate(new ShopItemListState()); }

bool ShopItemListState::init() {
    if (!initView(true)) return false;
    return tap_to_close::addCatcher(this);
}

void ShopItemListState::update(float dt) {
    State::update(dt);
    tap_to_close::closeOnTap(this, 0, 0);
}

}  // namespace tovra
