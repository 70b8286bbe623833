// The dungeon scene's set-up: the tag table at its places and z-orders, the header's and
// footer's counters, the black cover and the final floor's background.
#include <cmath>

#include "master/MasterTowerConfigModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/Label.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/dungeon/ExplorerState.h"
#include "tests/screen/dungeon/DungeonSceneFixture.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/EdgeLabel.h"
#include "ui/FloorMap.h"
#include "ui/Number.h"
#include "view/Room.h"

namespace dungeon_scene_test {
namespace {

using tovra::DungeonScene;

// Starts a run, lets each test adjust the dungeon data, and then reads the scene's nodes back by
// tag to compare places, orders, colours and texts. SetUp does not open the scene: a test calls
// enter() once its data is ready, and header(), footer() and turnText() may be used only after
// that. The counter tests change the data under an open scene and then run a frame or call the
// matching update method. The final-floor test builds its own layers instead and leaves the shared
// scene alone.
class DungeonSceneSetUp : public DungeonSceneFixture {
protected:
    void SetUp() override {
        DungeonSceneFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a run
        // that did not start.
        ASSERT_EQ(startRun(tovra::TOWER_TYPE_CENTRAL, "0", 1, 9), 0);
    }
    engine::Node* header() const { return scene->getHeader(); }
    engine::Node* footer() const { return scene->getFooter(); }
    tovra::EdgeLabel* turnText() const {
        return dynamic_cast<tovra::EdgeLabel*>(header()->getChildByTag(DungeonScene::TAG_TURN_TEXT));
    }
    std::string numberText(engine::Node* parent, int tag) const {
        auto* number = dynamic_cast<::Number*>(parent->getChildByTag(tag));
        return number && number->getFront() ? number->getFront()->getString() : "<none>";
    }
    static std::shared_ptr<tovra::MasterTowerConfigModel> configCountingDown() {
        auto config = editableConfig();
        config->setIsDown(true);
        return config;
    }
};

TEST_F(DungeonSceneSetUp, CreateSceneShowsTheFirstRoomOfTheFloor) {
    ASSERT_NE(enter(), nullptr);
    frames(2);
    EXPECT_NE(dynamic_cast<tovra::ExplorerState*>(StateManager::getInstance()->getCurrent()), nullptr);
    tovra::Room* room = scene->getCurrentRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getParent(), scene);
    EXPECT_EQ(room->getPosition(), engine::Vec2(-64.f, 200.f));
    // The room takes the player's row as its z-order, so the expected value comes from the model
    // and not from a constant.
    EXPECT_EQ(room->getLocalZOrder(), d()->getPlayerY());
    ASSERT_NE(scene->getFloorMap(), nullptr);
    EXPECT_EQ(scene->getFloorMap()->getPlayerX(), d()->getPlayerX());
    EXPECT_EQ(scene->getFloorMap()->getPlayerY(), d()->getPlayerY());
    EXPECT_TRUE(d()->getCurrentRoom()->getReached());
    EXPECT_FALSE(scene->getIsFirstEntry());
    EXPECT_TRUE(scene->getIsInputEnabled());
    seconds(0.2f);
    EXPECT_EQ(scene->getChildByTag(DungeonScene::TAG_COVER)->getOpacity(), 0);  // a first entry: no intro
    // The two counts belong together: the first shows that no lock is left over, the second that
    // no unlock came without a lock to release.
    EXPECT_EQ(scene->getLockCount(), 0);
    EXPECT_EQ(scene->getSurplusUnlockCount(), 0);
}

TEST_F(DungeonSceneSetUp, EveryTaggedChildSitsAtItsPlaceAndZOrder) {
    ASSERT_NE(enter(), nullptr);
    frames(1);
    // The parent is part of each row because the lookup goes through it and the position is
    // relative to it.
    struct Case {
        int tag;
        engine::Node* parent;
        engine::Vec2 at;
        int z;
    };
    // The table must be built after enter(), since it stores the live scene, header and footer
    // pointers.
    const Case cases[] = {
        {DungeonScene::TAG_BLACK_LAYER, scene, {0.f, 0.f}, -100},
        {DungeonScene::TAG_HEADER, scene, {0.f, 0.f}, 90},
        {DungeonScene::TAG_TURN_TEXT, header(), {320.f, 940.f}, 0},
        {DungeonScene::TAG_TURN_LABEL, header(), {320.f, 910.f}, 0},
        {DungeonScene::TAG_COIN_PANEL, header(), {8.f, 936.f}, 90},
        {DungeonScene::TAG_MINIMAP, header(), {468.f, 788.f}, 90},
        {DungeonScene::TAG_FOOTER, scene, {0.f, 0.f}, 98},
        {DungeonScene::TAG_FLOOR_NUMBER, footer(), {320.f, 64.f}, 50},
        {DungeonScene::TAG_INVENTORY, footer(), {60.f, 64.f}, 0},
        {DungeonScene::TAG_ITEM_COUNT, footer(), {63.f, 52.f}, 1},
        {DungeonScene::TAG_ALLY_AREA, scene, {320.f, 140.f}, 51},
        {DungeonScene::TAG_PLAYER, scene, {320.f, 96.f}, 50},
        {DungeonScene::TAG_STRIP, scene, {320.f, -160.f}, 999},
        {DungeonScene::TAG_BAND_TOP, scene, {320.f, 920.f}, -5},
        {DungeonScene::TAG_BAND_BOTTOM, scene, {320.f, 320.f}, -5},
        {DungeonScene::TAG_COVER, scene, {320.f, 480.f}, 89},
    };
    for (const Case& c : cases) {
        engine::Node* node = c.parent->getChildByTag(c.tag);
        // The next two lines dereference the node, so a missing one has to end the test here; the
        // streamed tag tells which row failed.
        ASSERT_NE(node, nullptr) << c.tag;
        EXPECT_EQ(node->getPosition(), c.at) << c.tag;
        EXPECT_EQ(node->getLocalZOrder(), c.z) << c.tag;
    }
    EXPECT_EQ(scene->getChildByTag(DungeonScene::TAG_BLACK_LAYER)->getGlobalZOrder(), -3.f);
    EXPECT_FALSE(scene->getChildByTag(DungeonScene::TAG_PLAYER)->isVisible());
    // The anchors make the bands grow away from the room: the top one starts at y 920 and extends
    // upwards, the bottom one starts at 320 and extends downwards, which leaves 600 units free
    // between them.
    EXPECT_EQ(scene->getChildByTag(DungeonScene::TAG_BAND_TOP)->getAnchorPoint(), engine::Vec2(0.5f, 0.f));
    EXPECT_EQ(scene->getChildByTag(DungeonScene::TAG_BAND_BOTTOM)->getAnchorPoint(), engine::Vec2(0.5f, 1.f));
    EXPECT_EQ(scene->getChildByTag(DungeonScene::TAG_DUEL_TIME), nullptr);  // not the duel tower
    EXPECT_EQ(scene->getChildByTag(DungeonScene::TAG_LAST_FLOOR_BG), nullptr);
    EXPECT_EQ(numberText(footer(), DungeonScene::TAG_FLOOR_NUMBER), "1F");
    EXPECT_EQ(turnText()->getMainLabel()->getString(), "txt_turns_upper");
}

TEST_F(DungeonSceneSetUp, TurnLabelTurnsRedAtTheWarningTurn) {
    ASSERT_NE(enter(), nullptr);
    struct Case {
        int turn;
        engine::Rgb main, edge;
    };
    // 5 is the highest turn that shows red and 6 the lowest that shows white. Running 6 after 5
    // also proves that the colour goes back, and 0 covers the end of the range.
    for (const Case& c : {Case{5, {255, 0, 0}, {100, 0, 9}}, Case{6, {255, 255, 255}, {0, 0, 0}},
                          Case{0, {255, 0, 0}, {100, 0, 9}}}) {
        d()->setTurn(c.turn);
        frames(1);  // the frame step rewrites the counter
        EXPECT_EQ(scene->getShownTurn(), c.turn);
        EXPECT_EQ(turnText()->getMainLabel()->getColor(), c.main) << c.turn;
        for (engine::Node* edge : turnText()->getChildren()) {
            // The main label is itself a child of the edge label and has its own colour, checked
            // above, so only the outline copies are compared here.
            if (edge->getTag() == tovra::EdgeLabel::MAIN_TAG) continue;
            EXPECT_EQ(edge->getColor(), c.edge) << c.turn;
        }
    }
}

TEST_F(DungeonSceneSetUp, ItemCountTurnsRedAndTintsTheSackWhenFull) {
    d()->setItems({});
    // With the list emptied first, the seven ids 100 to 106 give exactly 7 of 8, one below the
    // limit.
    for (int i = 0; i < 7; ++i) d()->addItem(item(std::to_string(100 + i), 1));
    ASSERT_NE(enter(), nullptr);
    auto* count = dynamic_cast<::Number*>(footer()->getChildByTag(DungeonScene::TAG_ITEM_COUNT));
    auto* sack = dynamic_cast<CommonButton*>(footer()->getChildByTag(DungeonScene::TAG_INVENTORY));
    ASSERT_TRUE(count && sack);
    EXPECT_EQ(count->getFront()->getString(), "7/8");
    EXPECT_EQ(count->getFront()->getColor(), engine::Rgb(0, 0, 0));
    EXPECT_FALSE(sack->getIsAdditionalColorShown());
    d()->addItem(item("200", 1));
    // No frame is run in between, so the text can be read at once only because the update is
    // called directly.
    scene->updateItemCount();
    EXPECT_EQ(count->getFront()->getString(), "8/8");
    EXPECT_EQ(count->getFront()->getColor(), engine::Rgb(255, 0, 0));
    EXPECT_TRUE(sack->getIsAdditionalColorShown());
    // Falling back below the limit must undo both signs of a full sack, the red number and the
    // tint.
    d()->removeItem("200");
    scene->updateItemCount();
    EXPECT_EQ(count->getFront()->getString(), "7/8");
    EXPECT_EQ(count->getFront()->getColor(), engine::Rgb(0, 0, 0));
    EXPECT_FALSE(sack->getIsAdditionalColorShown());
}

TEST_F(DungeonSceneSetUp, FloorNumberCountsDownWhereTheTowerDoes) {
    // The config and the floor are set before the scene opens, so its very first text must already
    // be in the counting-down form: floor 3 reads B3F.
    d()->setTowerConfig(configCountingDown());
    d()->setFloorNum(3);
    ASSERT_NE(enter(), nullptr);
    EXPECT_EQ(numberText(footer(), DungeonScene::TAG_FLOOR_NUMBER), "B3F");
    EXPECT_EQ(scene->getShownFloorNum(), 3);
    // Unchanged floor: nothing is written.
    auto* number = dynamic_cast<::Number*>(footer()->getChildByTag(DungeonScene::TAG_FLOOR_NUMBER));
    // The marker is written past the scene, which still remembers floor 3 as shown. An update with
    // floor 3 must therefore leave "x" alone, while floor 4 differs from the remembered number and
    // replaces it with B4F.
    number->setString("x");
    scene->updateFloorCount();
    EXPECT_EQ(number->getFront()->getString(), "x");
    d()->setFloorNum(4);
    scene->updateFloorCount();
    EXPECT_EQ(number->getFront()->getString(), "B4F");
}

TEST_F(DungeonSceneSetUp, FinalFloorBackgroundScalesWithTheRowBetweenOneAndTwo) {
    auto last = tovra::FloorModel::createFinalFloor();
    ASSERT_NE(last, nullptr);
    d()->setFloorNum(68);
    d()->setFloorData(last);
    // The scale grows by 0.2 for each row above row 6: row 3 gives 1 + 3 * 0.2 = 1.6 and row 1
    // gives 1 + 5 * 0.2 = 2.0.
    for (const auto& [row, scale] : std::vector<std::pair<int, float>>{{6, 1.0f}, {1, 2.0f}, {3, 1.6f}}) {
        d()->setPosition(0, row);
        // The row is read while the layer is built, so each case needs a new layer after
        // setPosition().
        DungeonScene* layer = DungeonScene::create(false, true);
        ASSERT_NE(layer, nullptr);
        engine::Node* background = layer->getChildByTag(DungeonScene::TAG_LAST_FLOOR_BG);
        ASSERT_NE(background, nullptr);
        EXPECT_FLOAT_EQ(background->getScale(), scale) << row;
        EXPECT_EQ(background->getGlobalZOrder(), -3.f);
        EXPECT_EQ(layer->getChildByTag(DungeonScene::TAG_BAND_BOTTOM)->getColor(), engine::Rgb(255, 255, 255));
        EXPECT_EQ(layer->getChildByTag(DungeonScene::TAG_STRIP)->getColor(), engine::Rgb(255, 255, 255));
        // The ending floor hides the floor number and the turns.
        EXPECT_FALSE(layer->getFooter()->getChildByTag(DungeonScene::TAG_FLOOR_NUMBER)->isVisible());
        EXPECT_FALSE(layer->getHeader()->getChildByTag(DungeonScene::TAG_TURN_LABEL)->isVisible());
    }
}

TEST_F(DungeonSceneSetUp, HeaderAndFooterSlideOutAndBack) {
    ASSERT_NE(enter(), nullptr);
    scene->hideHeader();
    scene->hideFooter();
    // The wait outlasts the slide, so the end positions can be compared exactly: the header 320
    // units up, the footer 320 down.
    seconds(0.4f);
    EXPECT_EQ(header()->getPosition(), engine::Vec2(0.f, 320.f));
    EXPECT_FALSE(header()->isVisible());
    EXPECT_EQ(footer()->getPosition(), engine::Vec2(0.f, -320.f));
    scene->showHeader();
    scene->showFooter();
    seconds(0.4f);
    EXPECT_EQ(header()->getPosition(), engine::Vec2(0.f, 0.f));
    // Hiding ends with the header invisible, so showing it has to restore the visibility as well
    // as the place.
    EXPECT_TRUE(header()->isVisible());
    EXPECT_EQ(footer()->getPosition(), engine::Vec2(0.f, 0.f));
}

}  // namespace
}  // namespace dungeon_scene_test
