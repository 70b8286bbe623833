/*
 * Lays out a history row with placeholder texts in init and fills it from a transaction in
 * setModel. The labels are not kept in fields: the getters look them up by tag, so the tags given
 * in init and those used by the getters must agree. setModel uses the results unchecked and
 * therefore needs a cell whose init has succeeded.
 */
#include "screen/shop/GemHistoryListCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/WindowFactory.h"

namespace tovra {

namespace {

// The anchor decides which point of the text lies on the given position: (1, 0.5) pins the right
// edge, so longer texts grow to the left, and (0, 0.5) pins the left edge.
DefaultLabel* label(const std::string& text, const engine::Vec2& anchor, const engine::Vec2& at) {
    DefaultLabel* l = DefaultLabel::create(text, 26.f);
    l->setAnchorPoint(anchor);
    l->setPosition(at);
    return l;
}

// Only the plus has to be added, as to_string writes the minus itself: 300 becomes "+300" and -50
// stays "-50".
std::string signedAmount(const char* key, std::int64_t amount) {
    return MasterGameTextModel::get(key) + ":" + (amount > 0 ? "+" : "") + std::to_string(amount);
}

}  // namespace

GemHistoryListCell* GemHistoryListCell::create() { return engine::twoPhaseCreate(new GemHistoryListCell()); }

bool GemHistoryListCell::init() {
    if (!ViewBase::init()) return false;
    setContentSize(engine::Size(612, HEIGHT));
    if (engine::Sprite* separator = WindowFactory::createLine(HEIGHT)) addChild(separator);
    DefaultLabel* amount = label(MasterGameTextModel::get("txt_present"), engine::Vec2(1.f, 0.5f), engine::Vec2(590.f, 90.f));
    amount->setHorizontalAlignment(engine::TextHAlignment::Right);
    addChild(amount, 0, TAG_AMOUNT);
    addChild(label(MasterGameTextModel::get("txt_by_mail"), engine::Vec2(0.f, 0.5f), engine::Vec2(21.f, 63.f)), 0, TAG_REASON);
    engine::Sprite* clock = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_clock.png"));
    clock->setColor(ColorCode::GRAY_TEXT);
    clock->setPosition(31.f, 23.f);
    addChild(clock);
    // The dashes stand in until setModel puts the transaction's date here.
    DefaultLabel* date = label("---", engine::Vec2(0.f, 0.5f), engine::Vec2(52.f, 23.f));
    date->setColor(ColorCode::GRAY_TEXT);
    addChild(date, 0, TAG_DATE);
    return true;
}

std::string GemHistoryListCell::amountText(std::int64_t charged, std::int64_t free) {
    std::string text;
    // Zero amounts are left out, so an entry that moved only free gems shows a single part.
    if (charged != 0) text += signedAmount("txt_purchase", charged);
    if (free != 0) {
        // The gap is added only after a purchased part, so a lone free amount has no leading
        // spaces.
        if (!text.empty()) text += "  ";
        text += signedAmount("txt_present", free);
    }
    return text;
}

void GemHistoryListCell::setModel(tarnix::Transaction transaction) {
    const std::int64_t charged = transaction.balanceCharge();
    const std::int64_t free = transaction.balanceFree();
    engine::Label* amount = getAmountLabel();
    // One colour covers the whole text: charged 300 with free -50 is all red. Two zeros select
    // green, but the text is then empty.
    amount->setColor(charged < 0 || free < 0 ? engine::Rgb(255, 0, 0) : engine::Rgb(0, 255, 0));
    getDateLabel()->setString(transaction.date());
    getReasonLabel()->setString(transaction.reason());
    amount->setString(amountText(charged, free));
}

// The three getters give null when no child has the tag or when it is not a label.
engine::Label* GemHistoryListCell::getDateLabel() const { return dynamic_cast<engine::Label*>(getChildByTag(TAG_DATE)); }
engine::Label* GemHistoryListCell::getAmountLabel() const { return dynamic_cast<engine::Label*>(getChildByTag(TAG_AMOUNT)); }
engine::Label* GemHistoryListCell::getReasonLabel() const { return dynamic_cast<engine::Label*>(getChildByTag(TAG_REASON)); }

}  // namespace tovra
