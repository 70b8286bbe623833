/*
 * Shows one ranking entry in a recycled row: figure, rank and name, score, floor, and either the
 * friend's badge or the player's title. init lays out the fixed parts for the ranking type, and
 * setModel rebinds them by tag for each entry. The detail button and the tap area on the figure
 * post the same event with the user id, so both are rebuilt on every binding. userIdAsInt turns
 * the text id into the int those events need and is also used by the warp map's rows.
 */
#include "screen/social/RankingListCell.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "manager/SocialManager.h"
#include "manager/TitleManager.h"
#include "manager/UserDataManager.h"
#include "model/FriendModel.h"
#include "model/PlayerModel.h"
#include "model/RankingPlayerModel.h"
#include "platform/base/Log.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/RankingRowParts.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MoneyPanel.h"
#include "ui/ScreenButton.h"
#include "ui/SystemFontLabel.h"
#include "ui/WindowFactory.h"
#include "view/Avatar.h"

namespace tovra {

RankingListCell* RankingListCell::create(const engine::Rect& clipRect, int type) {
    return engine::twoPhaseCreate(new RankingListCell(), [&](RankingListCell* c) { return c->init(clipRect, type); });
}

// Floor 12 at level 3 gives "12F  Lv.3", or "B12F  Lv.3" in a tower that goes down.
std::string RankingListCell::floorText(bool isDown, int floor, int level) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%dF  Lv.%d", isDown ? "B" : "", floor, level);
    return text;
}

// Accepts a decimal number that fits an int and writes out only on success. "42" gives 42; an
// empty text, "abc" and "12x" fail silently; "3000000000" fails with a warning in the log.
bool RankingListCell::userIdAsInt(const std::string& text, int& out) {
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise reject a good id.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // end equal to the start means no digits were read; a character left at end means there is
    // text after the number.
    if (text.empty() || end == text.c_str() || *end != '\0') return false;
    // Two limits are checked: ERANGE for numbers too big even for long long, where strtoll returns
    // the nearest limit, and the int range for the rest.
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX) {
        platform::log(platform::Priority::Warn, "social", "user id %s does not fit the detail event", text.c_str());
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

bool RankingListCell::init(const engine::Rect& clipRect, int type) {
    if (!ViewBase::init()) return false;
    clipRect_ = clipRect;
    type_ = type;
    setContentSize(engine::Size(612.f, HEIGHT));
    if (engine::Sprite* line = WindowFactory::createLine(0)) addChild(line);

    RankingRowParts::addHighlight(this, HEIGHT, TAG_HIGHLIGHT);
    RankingRowParts::addPlayerParts(this, 120.f, type == TYPE_DAMAGE ? 8 : 0, 118.f, 70.f);
    RankingRowParts::addFriendBadge(this, TAG_FRIEND_PICTURE, TAG_FRIEND_NAME);
    if (DefaultLabel* title = DefaultLabel::create("----", 26.f)) {
        title->setAnchorPoint(engine::Vec2(1.f, 0.5f));
        title->setPosition(584.f, 25.f);
        title->setHorizontalAlignment(engine::TextHAlignment::Right);
        title->setColor(ColorCode::TITLE);
        // Hidden until createTitleLabel has a title to show.
        title->setVisible(false);
        addChild(title, 0, TAG_TITLE);
    }
    return true;
}

// A null entry leaves the row unchanged. isDown affects only the floor text.
void RankingListCell::setModel(const std::shared_ptr<RankingPlayerModel>& row, bool isDown) {
    if (!row) return;
    // The last entry's title is hidden first; for a friend row nothing below shows it again.
    if (engine::Node* title = getChildByTag(TAG_TITLE)) title->setVisible(false);
    std::shared_ptr<PlayerModel> player = row->getPlayer();
    // An entry without a player is shown with a default one, so the code below can use player
    // without checks.
    if (!player) player = PlayerModel::createWithInit();
    auto* figure = dynamic_cast<Avatar*>(getChildByTag(TAG_FIGURE));
    if (figure != nullptr) {
        figure->setModel(player, true);
        figure->setState(3, false);
    }
    if (auto* name = dynamic_cast<engine::Label*>(getChildByTag(TAG_NAME))) {
        // Rank 3 is written as "3. " before the name.
        name->setString(std::to_string(row->getRank()) + ". " + player->getName());
    }
    if (auto* score = dynamic_cast<MoneyPanel*>(getChildByTag(TAG_SCORE))) {
        // The panel's visibility and amount follow the type given at init, so a row without a
        // score type never shows one.
        score->setVisible(type_ != TYPE_NONE);
        if (type_ != TYPE_NONE) score->setMoney(row->getScore());
    }
    if (auto* floor = dynamic_cast<engine::Label*>(getChildByTag(TAG_FLOOR))) {
        floor->setString(floorText(isDown, row->getFloor(), row->getLevel()));
    }
    int userId = 0;
    if (!userIdAsInt(player->getId(), userId)) userId = 0;  // no detail button then
    createDetailButton(userId);
    if (engine::Node* highlight = getChildByTag(TAG_HIGHLIGHT)) {
        // The empty check keeps a player without an id from matching a user whose own id is still
        // empty.
        highlight->setVisible(!player->getId().empty() && player->getId() == UserDataManager::getInstance()->getUid());
    }

    // Friend rows show the friend instead of the title.
    if (!RankingRowParts::bindFriend(this, TAG_FRIEND_PICTURE, TAG_FRIEND_NAME, TAG_LOADER, expectedPath_,
                                     player->getSocialId())) {
        createTitleLabel(player->getTitleKey());
    }
}

// The user id is fixed when a button is created, so the old ones are removed and not updated;
// leaving them would open the previous player's details.
void RankingListCell::createDetailButton(int userId) {
    if (engine::Node* old = getChildByTag(TAG_DETAIL)) old->removeFromParent(true);
    auto* figure = getChildByTag(TAG_FIGURE);
    if (figure != nullptr) {
        // The tap area is a child of the figure, not of the row, so it has to be looked up there.
        if (engine::Node* old = figure->getChildByTag(TAG_AVATAR_TAP)) old->removeFromParent(true);
    }
    // Ids up to DUMMY_CHAR_ID_MAX have no details to open: their button and tap area are still
    // created, but hidden.
    const bool real = userId > DUMMY_CHAR_ID_MAX;
    if (CommonButton* detail =
            CommonButton::create(AssetPathLookup::getAssetPath("image/ui/icon_detail.png"), EVENT_DETAIL, userId)) {
        detail->setPosition(584.f, 120.f);
        detail->setColor(ColorCode::TEXT);
        detail->setScale(0.4f);
        detail->setColliderSize(engine::Size(325, 325));
        detail->setClippingArea(clipRect_);
        detail->setVisible(real);
        addChild(detail, 0, TAG_DETAIL);
    }
    if (figure != nullptr) {
        if (ScreenButton* tap = ScreenButton::create(0, engine::Rect(0, 0, 160, 120), EVENT_DETAIL, userId)) {
            tap->setIsColliderFromParentPos(true);
            tap->setPosition(72.f, 72.f);
            tap->setColliderSize(engine::Size(144, 144));
            // Both touch areas take the list's clip rect, so the part of a row outside the visible
            // list does not react.
            tap->setClippingArea(clipRect_);
            tap->setVisible(real);
            figure->addChild(tap, 0, TAG_AVATAR_TAP);
        }
    }
}

// Title keys start at 1; a lower key means no title and hides the label. A valid key sets text and
// colour again before showing it, since the label is shared by all entries this row displays.
void RankingListCell::createTitleLabel(int key) {
    auto* title = dynamic_cast<engine::Label*>(getChildByTag(TAG_TITLE));
    if (title == nullptr) return;
    if (key < 1) {
        title->setVisible(false);
        return;
    }
    title->setString(TitleManager::getInstance()->getName(key, false));
    title->setColor(ColorCode::TITLE);
    title->setVisible(true);
}

}  // namespace tovra
