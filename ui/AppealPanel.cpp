/*
 * Turns an item model into labels and icons under one container that is emptied and refilled on
 * each setModel call. The font size and wrap width stored by init decide row pitch and text
 * wrapping, so init has to come first. A description and the appeal rows exclude each other, and
 * the diff panel is reached only on the row path. The height is recomputed on the way and read
 * back through getHeight.
 */
#include "ui/AppealPanel.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/MasterTextLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "master/MasterItemModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/AppealDiffPanel.h"
#include "ui/DefaultLabel.h"

AppealPanel* AppealPanel::create(int fontSize, int wrapWidth, bool showMaxLevel) {
    return engine::twoPhaseCreate(new AppealPanel(),
                                  [&](AppealPanel* p) { return p->init(fontSize, wrapWidth, showMaxLevel); });
}

AppealPanel* AppealPanel::create(int fontSize) { return create(fontSize, 0, false); }

bool AppealPanel::init(int size, int wrap, bool maxLevel) {
    if (!ViewBase::init()) {
        return false;
    }
    fontSize = size;
    wrapWidth = wrap;
    showMaxLevel = maxLevel;
    content = engine::Node::create();
    addChild(content);
    return true;
}

void AppealPanel::setModel(const std::shared_ptr<tovra::MasterItemModel>& master) {
    if (!master) {
        return;
    }
    // Master data alone is wrapped in a temporary user item with id "-1" so that both overloads
    // share one path; the null compared item and player keep the diff panel out.
    setModel(tovra::UserItemModel::create("-1", master->getId(), master->getLevel(), true, "0", false), nullptr, nullptr);
}

void AppealPanel::setModel(const std::shared_ptr<tovra::UserItemModel>& item,
                           const std::shared_ptr<tovra::UserItemModel>& compared,
                           const std::shared_ptr<tovra::PlayerModel>& player) {
    // Reset ahead of the null check, so a null item yields an empty panel of height 0.
    height = 0;
    content->removeAllChildren();
    if (!item) {
        return;
    }
    const int rowHeight = fontSize >= 25 ? 40 : 30;
    auto master = tovra::MasterItemModel::create(item);
    // A second model of the same id is raised to the maximum level, apart from the one being
    // shown. If the ids differ, the map stays empty and no row gets a maximum value.
    auto atMax = tovra::MasterItemModel::create(master->getId());
    atMax->setLevel(master->getMaxLevel());
    const auto maxValues = atMax->getId() == master->getId() ? atMax->getAppealVaueMap()
                                                             : std::map<std::string, std::string>();

    const std::string description = master->getDescription();
    if (!description.empty()) {
        auto* label = tovra::DefaultLabel::create(description, float(fontSize));
        label->setDimensions(float(wrapWidth), 0.f);
        label->setAnchorPoint(engine::Vec2(0.f, 1.f));
        label->setColor(GREY);
        content->addChild(label);
        // Read after the width is set, since wrapping decides how tall the label is.
        height = int(label->getContentSize().height);
        return;
    }
    int rows = 0;
    for (const auto& [key, appeal] : master->getAppealMap()) {
        if (rows == 2) {
            break;
        }
        engine::Sprite* icon = engine::Sprite::create(
            tovra::AssetPathLookup::getAssetPath(tovra::MasterItemModel::getStatusIconPath(key)));
        icon->setColor(GREY);
        icon->setScale(0.4f);
        icon->setAnchorPoint(engine::Vec2(0.f, 1.f));
        // The icon sits a little below the top of its text: in the second row, font size 20 gives
        // text at -30 and icon at -35, and size 25 gives -40 and -47.
        icon->setPosition(0.f, float(-rows * rowHeight - (fontSize < 25 ? 5 : 7)));
        content->addChild(icon);

        std::string text = appeal;
        auto found = maxValues.find(key);
        if (showMaxLevel && found != maxValues.end()) {
            auto caption = TemplateModel::create(tovra::MasterTextLookup::gameText("txt_appeal_max_level_caption"));
            caption->assign("#appeal#", appeal);
            caption->assign("#1#", found->second);
            text = caption->toString();
        }
        auto* label = tovra::DefaultLabel::create(text, float(fontSize));
        label->setAnchorPoint(engine::Vec2(0.f, 1.f));
        label->setPosition(30.f, float(-rows * rowHeight));
        label->setColor(GREY);
        content->addChild(label);
        height += rowHeight;
        ++rows;
    }
    if (compared && player) {
        AppealDiffPanel* diff = AppealDiffPanel::create();
        diff->setModel(item, compared, player);
        // After two rows at pitch 30 the diff sits at -17 - 60 = -77. Its space is not added to
        // height.
        diff->setPosition(0.f, float(-17 - rows * rowHeight));
        content->addChild(diff);
    }
}
