/*
 * Builds the child nodes that ranking-style rows share and binds the friend badge to a social id.
 * The add functions create parts with placeholder content and hang them on the row under tags.
 * Binding later finds the badge parts again by those tags, so the same tags must be passed to
 * addFriendBadge and bindFriend. No state is kept here: the text that tracks the expected picture
 * belongs to the caller and is passed in by reference.
 */
#include "screen/social/RankingRowParts.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "model/FriendModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "screen/social/FriendPictureRequest.h"
#include "ui/DefaultLabel.h"
#include "ui/MoneyPanel.h"
#include "ui/SystemFontLabel.h"
#include "view/Avatar.h"

namespace tovra {

namespace {
// Used when the picture is created, reset and requested, so placeholder and friend picture get the
// same width. Centred at x 570, the badge spans 544.5 to 595.5.
constexpr float kBadgeWidth = 51.f;
}

void RankingRowParts::addPlayerParts(engine::Node* row, float textX, int scoreKind, float scoreX, float scoreY) {
    if (row == nullptr) return;
    if (Avatar* figure = Avatar::create()) {
        figure->showShadow(false);
        auto own = UserDataManager::getInstance()->getPlayerModel(-1);
        // A default model stands in when there is no own player model, so the figure has a model
        // before a row is bound.
        figure->setModel(own ? own : PlayerModel::createWithInit(), true);
        figure->setScale(0.35f);
        figure->setPosition(60.f, 20.f);
        row->addChild(figure, 0, TAG_FIGURE);
    }
    if (DefaultLabel* name = DefaultLabel::create("", 30.f)) {
        name->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        name->setPosition(textX, 105.f);
        name->setColor(engine::Rgb(187, 187, 187));
        row->addChild(name, 0, TAG_NAME);
    }
    addScore(row, scoreKind, scoreX, scoreY, TAG_SCORE);
    if (DefaultLabel* floor = DefaultLabel::create("---F  Lv.----", 26.f)) {
        floor->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        floor->setPosition(textX, 25.f);
        floor->setColor(engine::Rgb(108, 108, 108));
        row->addChild(floor, 0, TAG_FLOOR);
    }
}

// An empty sprite gets its size from the texture rect and its look from the tint. Z order -1 puts
// it behind the parts added at 0, and half the height centres it vertically: 72 for a 144 row.
void RankingRowParts::addHighlight(engine::Node* row, float height, int tag) {
    engine::Sprite* highlight = engine::Sprite::create();
    if (row == nullptr || highlight == nullptr) return;
    highlight->setTextureRect(engine::Rect(0, 0, 606, height));
    highlight->setColor(engine::Rgb(0, 147, 0));
    highlight->setOpacity(90);
    highlight->setPosition(305.f, height / 2.f);
    highlight->setVisible(false);
    row->addChild(highlight, -1, tag);
}

void RankingRowParts::addScore(engine::Node* row, int kind, float x, float y, int tag) {
    MoneyPanel* score = MoneyPanel::create(kind, 12345678, 0, false, "");
    if (row == nullptr || score == nullptr) return;
    score->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    score->setPosition(x, y);
    score->setScale(0.75f);
    row->addChild(score, 0, tag);
}

void RankingRowParts::addFriendBadge(engine::Node* row, int pictureTag, int nameTag) {
    if (row == nullptr) return;
    if (engine::Sprite* picture =
            engine::Sprite::create(AssetPathLookup::getAssetPath(FriendPictureRequest::PLACEHOLDER))) {
        picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        FriendPictureRequest::scaleToWidth(picture, kBadgeWidth);
        picture->setPosition(570.f, 72.f);
        picture->setVisible(false);
        row->addChild(picture, 0, pictureTag);
    }
    if (engine::Label* name = SystemFontLabel::create("", 21.f)) {
        name->setAnchorPoint(engine::Vec2(0.f, 1.f));
        name->setPosition(300.f, 37.f);
        // The box runs from x 300 to 600, so right-aligned names end at 600 whatever their length.
        name->setDimensions(300.f, 40.f);
        name->setHorizontalAlignment(engine::TextHAlignment::Right);
        name->setColor(ColorCode::GRAY_TEXT);
        name->setVisible(false);
        row->addChild(name, 0, nameTag);
    }
}

// Rows are recycled, so the previous friend's picture, name and pending request are cleared before
// any early return; otherwise a row without a friend would keep the old badge. A missing picture
// or name node is skipped, and the result still tells whether a friend was found.
bool RankingRowParts::bindFriend(engine::Node* row, int pictureTag, int nameTag, int loaderTag, std::string& expected,
                                 const std::string& socialId) {
    if (row == nullptr) return false;
    auto* picture = dynamic_cast<engine::Sprite*>(row->getChildByTag(pictureTag));
    auto* name = dynamic_cast<engine::Label*>(row->getChildByTag(nameTag));
    if (picture != nullptr) {
        picture->setTexture(AssetPathLookup::getAssetPath(FriendPictureRequest::PLACEHOLDER));
        // Scaled again after the texture change, because the previous picture may have had another
        // size.
        FriendPictureRequest::scaleToWidth(picture, kBadgeWidth);
        picture->setVisible(false);
    }
    if (name != nullptr) {
        name->setString("");
        name->setVisible(false);
    }
    FriendPictureRequest::cancel(row, loaderTag, expected);
    if (socialId.empty()) return false;
    const std::shared_ptr<FriendModel> buddy = SocialManager::getInstance()->getMyGameFriendCache(socialId);
    if (!buddy) return false;
    if (picture != nullptr) {
        // Shown before the request starts, so the placeholder fills the badge until the picture
        // arrives.
        picture->setVisible(true);
        FriendPictureRequest::start(row, loaderTag, expected, picture, buddy->getThumbnailPathWithSuffix(),
                                    kBadgeWidth);
    }
    if (name != nullptr) {
        name->setString(buddy->getName());
        name->setVisible(true);
    }
    return true;
}

}  // namespace tovra
