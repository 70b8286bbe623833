/*
 * Lays out one panel per status by joining two models on the status key: the text comes from the
 * current item, the new value from a preview model. The public rebuild forms differ only in where
 * the preview comes from and whether seed data is passed, and all end in build(). For fusion,
 * seedKeys() picks the keys and seededPreview() turns them and the planned counts into such a
 * preview. Nothing is kept between calls.
 */
#include "screen/items/StrengthenPreviewRows.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "model/TaneStructModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/Sprite.h"
#include "ui/LinearLayoutPanel.h"

namespace tovra {

// The map's order decides which two keys count as seeds. build() numbers its rows in that same
// order, so entry 0 here belongs to before[0] and after[0] there.
std::array<std::string, 2> StrengthenPreviewRows::seedKeys(const MasterItemModel& master) {
    std::array<std::string, 2> keys;
    size_t index = 0;
    for (const auto& [key, text] : master.getAppealMap()) {
        if (index == keys.size()) break;
        keys[index++] = key;
    }
    return keys;
}

std::shared_ptr<MasterItemModel> StrengthenPreviewRows::seededPreview(const UserItemModel& item,
                                                                     const std::array<std::string, 2>& keys,
                                                                     const int (&counts)[2]) {
    const std::shared_ptr<TaneStructModel> own = item.getTaneStruct();
    std::shared_ptr<TaneStructModel> copy = own != nullptr ? TaneStructModel::createCopy(*own) : TaneStructModel::create("");
    for (size_t i = 0; i < keys.size(); ++i) {
        // Sets the count outright, so `counts` holds totals, not increases: 5 seeds with 3 more
        // planned is passed as 8.
        copy->setTaneCount(keys[i], counts[i]);
    }
    return MasterItemModel::create(item.getMasterItemId(), item.getLevel(), copy);
}

void StrengthenPreviewRows::rebuild(engine::Node* node, float top, const MasterItemModel& current,
                                    const MasterItemModel& preview) {
    build(node, top, current, preview, nullptr);
}

void StrengthenPreviewRows::rebuildAtLevel(engine::Node* node, float top, const MasterItemModel& current,
                                           const UserItemModel& item, int level) {
    // A separate model is made from the id, so trying out a level leaves `current` as it is.
    auto preview = MasterItemModel::create(current.getId());
    preview->setLevel(level);
    preview->setTaneStruct(item.getTaneStruct());
    build(node, top, current, *preview, nullptr);
}

void StrengthenPreviewRows::rebuild(engine::Node* node, float top, const MasterItemModel& current,
                                    const MasterItemModel& preview, const Seeds& seeds) {
    build(node, top, current, preview, &seeds);
}

void StrengthenPreviewRows::build(engine::Node* node, float top, const MasterItemModel& current,
                                  const MasterItemModel& preview, const Seeds* seeds) {
    node->removeAllChildren();
    const auto texts = current.getAppealMap();
    const auto values = preview.getAppealVaueMap();
    const std::string arrow = " " + MasterGameTextModel::get("txt_right_arrow") + " ";
    // Without seed data the arrow and value are always shown; with it the caller decides.
    const bool showChange = seeds == nullptr || seeds->showChange;
    int index = 0;
    for (const auto& [key, text] : texts) {
        LinearLayoutPanel* row = LinearLayoutPanel::create();
        if (row == nullptr) {
            return;
        }
        // With top 200 the rows stand at 200, 170 and 140.
        row->setPosition(ROW_X, top - ROW_STEP * float(index));
        row->setCurrentColor(ColorCode::TEXT);
        engine::Sprite* icon =
            engine::Sprite::create(AssetPathLookup::getAssetPath(MasterItemModel::getStatusIconPath(key)));
        icon->setScale(0.4f);
        row->addImage(icon);
        row->addText(text, FONT_SIZE, 0.f);
        if (showChange) {
            row->addText(arrow, FONT_SIZE, 0.f);
            row->setCurrentColor(ColorCode::STATUS_PLUS);
            const auto value = values.find(key);
            // A key the preview lacks leaves the text after the arrow empty, and the row stays.
            row->addText(value != values.end() ? value->second : std::string(), FONT_SIZE, 0.f);
        }
        if (seeds != nullptr) {
            // The colour carries over to later texts, so the plus colour of the value must be
            // undone here.
            row->setCurrentColor(ColorCode::TEXT);
            row->addText("  ", FONT_SIZE, 0.f);
            engine::Sprite* seed =
                engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_seed_monochrome.png"));
            seed->setScale(0.5f);
            seed->setPositionY(2.f);
            row->addImage(seed);
            // The seed arrays have two entries, so from the third row on only the seed icon is
            // drawn. With before {3, 5} and after {3, 8}, row 0 shows 3 in the text colour and row
            // 1 shows 8 in the plus colour.
            if (index < 2) {
                const bool changed = seeds->after[index] != seeds->before[index];
                row->setCurrentColor(changed ? ColorCode::STATUS_PLUS : ColorCode::TEXT);
                row->addText(Converter::fastIntegerToString(seeds->after[index]), FONT_SIZE, 0.f);
            }
        }
        node->addChild(row);
        ++index;
    }
}

}  // namespace tovra
