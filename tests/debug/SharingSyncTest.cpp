// The item-sharing and friends-ranking tests and the user-data sync against the loopback game
// server: what a sharing row opens in each mode, the ranking rows' names, and the master tables
// the sync downloads, checks and installs (or leaves alone).
#include <jansson.h>

#include <string>
#include <vector>

#include "Classes/Util/StringUtil.h"
#include "asset/FileDownloadEngine.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "app/SceneBase.h"
#include "debug/ItemSharingTestState.h"
#include "debug/SocialRankingTestState.h"
#include "debug/StateTestScene.h"
#include "debug/UserInfoSyncTestScene.h"
#include "debug/UserInfoSyncTestState.h"
#include "master/MasterDataManager.h"
#include "master/MasterDataVersionModel.h"
#include "master/MasterMonsterModel.h"
#include "master/MasterSharingPatternModel.h"
#include "master/MasterType.h"
#include "model/SocialRankingPlayerModel.h"
#include "model/SortItemModel.h"
#include "platform/engine/Label.h"
#include "platform/gameserver/UserDataAnswer.h"
#include "screen/dungeon/ConfirmSharingDialog.h"
#include "store/LocalStorageAndroid.h"
#include "screen/items/TextMenuTable.h"
#include "screen/social/ItemSharingListState.h"
#include "screen/social/SocialRankingListCell.h"
#include "screen/social/SocialRankingListTable.h"
#include "tests/debug/DebugFixture.h"
#include "tests/support/JsonHelpers.h"
#include "ui/Window.h"

namespace debug_test {
namespace {

using tovra::MasterDataManager;

// Checks the sharing and ranking screens, and gives the sync tests below their helpers. The
// sharing tests install their own master tables first and open the screen afterwards, because its
// rows are built from those tables. The sync tests add a scripted server: a test sets the version
// text, taps sync, waits for the answer and the download, and then compares the master data and
// the stored hashes. The master data manager is shared, so what a test installs is what the
// screens and models read from then on.
class SharingSyncTest : public DebugFixture {
protected:
    // The given rows become the whole table, so "{}" empties it. ASSERT_TRUE needs a function that
    // returns void, and a failure leaves this helper only, not the test that called it.
    static void installPatterns(const char* rows) {
        ASSERT_TRUE(MasterDataManager::getInstance()->installJsonData(
            MasterDataManager::getMasterTypeName(tovra::MASTER_SHARING_PATTERN), testsupport::parseJson(rows)));
    }
    static tovra::TextMenuTable* tableOf(State* state) {
        return tovra::TestMenuWindow::findTable(dynamic_cast<tovra::Window*>(state->getWindow()));
    }
};

TEST_F(SharingSyncTest, SharingRowsOpenTheFirstPatternOfTheirItemInEitherMode) {
    mastertest::installSampleWith(tovra::MASTER_ITEM, R"({"1000017": {"id": 1000017, "type": 1, "name": "Sword"},
        "1000001": {"id": 1000001, "type": 1, "name": "Club"}})");
    // Patterns 7 and 8 share one item. A row posts its item id and not its pattern id, so the two
    // rows post the same event.
    installPatterns(R"({"7": {"id": 7, "item_id": 1000017, "friend_count": 5},
        "8": {"id": 8, "item_id": 1000017, "friend_count": 9},
        "9": {"id": 9, "item_id": 1000001, "friend_count": 3}})");
    // Menu row 22 opens the screen in mode 0, where a pattern opens a dialog; row 21 opens it in
    // mode 1, where it opens a list.
    auto* dialogMode = openFromMenu<tovra::ItemSharingTestState>(22);
    ASSERT_NE(dialogMode, nullptr);
    EXPECT_EQ(dialogMode->getMode(), 0);
    std::vector<std::string> rows;
    for (const auto& row : tableOf(dialogMode)->getModel())
        rows.push_back(row->getView() + "=" + std::to_string(row->getEvent()));
    // The names are read through the model, so the expected rows follow what getName returns for
    // the installed text.
    const std::string sword = tovra::MasterItemModel::create(1000017)->getName();
    const std::string club = tovra::MasterItemModel::create(1000001)->getName();
    // A row reads pattern id, item name and friend count, with the item id as its event. Pattern 8
    // therefore gives 8, the name, a count of 9 and the event 1000017.
    EXPECT_EQ(rows, (std::vector<std::string>{"7:" + sword + "(count:5)=1000017", "8:" + sword + "(count:9)=1000017",
                                              "9:" + club + "(count:3)=1000001"}));
    dialogMode->openPattern(1000017);
    frames(1);
    EXPECT_EQ(topName(), "tovra::ConfirmSharingDialog");
    // The dialog must be gone before the close is sent, so that the test screen is the top state
    // again.
    StateManager::getInstance()->popState();
    settle();
    send(dialogMode, tovra::ItemSharingTestState::EVENT_CLOSE);
    ASSERT_EQ(director()->sceneStackDepth(), 1u);

    auto* listMode = openFromMenu<tovra::ItemSharingTestState>(21);
    ASSERT_NE(listMode, nullptr);
    EXPECT_EQ(listMode->getMode(), 1);
    // Row 0 is pattern 7 and row 1 is pattern 8, but both post 1000017, and the lookup by item
    // stops at the first match. Both passes therefore end at pattern 7.
    for (size_t row : {0u, 1u}) {  // both rows of the shared item id
        SCOPED_TRACE(row);
        const auto& model = tableOf(listMode)->getModel();
        listMode->openPattern(model.at(row)->getEvent());
        frames(1);
        tovra::ItemSharingListState* list = nullptr;
        // The whole stack is searched, so the list is found even when another state lies above it.
        for (State* s : static_cast<SceneBase*>(StateManager::getInstance()->getScene())->getStack())
            if (auto* l = dynamic_cast<tovra::ItemSharingListState*>(s)) list = l;
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->getSharingPattern(), nullptr);
        EXPECT_EQ(list->getSharingPattern()->getId(), 7) << "the first pattern in master order";
        // Pops until the test screen itself is on top, however many states the row opened, so that
        // the second pass starts like the first.
        while (top<tovra::ItemSharingTestState>() != listMode) {
            StateManager::getInstance()->popState();
            settle();
        }
    }
}

TEST_F(SharingSyncTest, EmptySharingMasterGivesAnEmptyListThatStillCloses) {
    installPatterns("{}");
    auto* sharing = openFromMenu<tovra::ItemSharingTestState>(21);
    ASSERT_NE(sharing, nullptr);
    // The table has to exist even without rows; an empty master gives an empty table and not a
    // missing one.
    EXPECT_TRUE(tableOf(sharing)->getModel().empty());
    send(sharing, tovra::ItemSharingTestState::EVENT_CLOSE);
    EXPECT_EQ(director()->sceneStackDepth(), 1u);
}

TEST_F(SharingSyncTest, RankingTestShowsFourRowsAndCutsTheLongNameWithoutSuffix) {
    auto* ranking = openFromMenu<tovra::SocialRankingTestState>(31);
    ASSERT_NE(ranking, nullptr);
    auto* scroll = tovra::TestMenuWindow::findScroll(dynamic_cast<tovra::Window*>(ranking->getWindow()));
    ASSERT_NE(scroll, nullptr);
    tovra::SocialRankingListTable* table = nullptr;
    // The table hangs in the scroll view's layer and not directly in the window, so the search
    // starts there.
    for (engine::Node* child : scroll->getScrollLayer()->getChildren())
        if (auto* t = dynamic_cast<tovra::SocialRankingListTable*>(child)) table = t;
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->getIsDown());
    const auto& rows = table->getModel();
    ASSERT_EQ(rows.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i]->getRank(), int(i) + 1);
        // The scores fall by 100 from row to row: 500, 400, 300, 200.
        EXPECT_EQ(rows[i]->getScore(), 500 - 100 * int(i));
        EXPECT_EQ(rows[i]->getSocialId(), std::to_string(i + 1));
    }
    // Index 2 is the third row, which holds the long name; its label begins with the rank, "3. ".
    engine::Node* cell = table->getItem(nullptr, 2);
    auto* name = dynamic_cast<engine::Label*>(cell->getChildByTag(tovra::SocialRankingListCell::TAG_NAME));
    ASSERT_NE(name, nullptr);
    // Three characters of rank and 25 letters make 28, one more than the 27 columns, so the end of
    // the name has to be cut.
    const std::string full = "3. Abcdefghijklmnopqrstuvwxy";
    EXPECT_EQ(name->getString(), StringUtil::truncate(full, 27, "")) << "27 columns, no suffix";
    EXPECT_LT(name->getString().size(), full.size());
    // rfind with position 0 can match only at the very start, so a result of 0 means that full
    // begins with the shown name.
    EXPECT_EQ(full.rfind(name->getString(), 0), 0u) << "a plain prefix";
    send(ranking, tovra::SocialRankingTestState::EVENT_CLOSE);
    EXPECT_EQ(director()->sceneStackDepth(), 1u);
}

// The sync against the loopback server: its "user_data" answer carries the test's version
// object, and the master files are served with their checksums.
class SyncTest : public SharingSyncTest {
protected:
    void SetUp() override {
        SharingSyncTest::SetUp();
        tovra::LocalStorageAndroid::setAvailableSize(int64_t{1} << 40);  // room for every download
        // The stored table starts with the single monster 101, so a later install shows by its
        // ids, and a refused one by 101 still being there.
        mastertest::installSampleWith(tovra::MASTER_MONSTER, R"({"101": {"id": 101, "px": 1, "py": 1}})");
        vek::KivoAuthProvider::getKivoProvider()->parseProfileModel(R"({"mid": "u0000000000000000000000000000000a"})");
        // The handler reads versions anew for each user_data request, so a test can change the
        // answer between two syncs. Requests for other actions get the standard answer.
        server.setHandler([this](const Server::Request& request) {
            if (request.action != "user_data") return Server::standardAnswer(request);
            auto json = testsupport::parseJson(platform::testing::UserDataAnswer::make({}));
            // With empty versions the key is removed altogether, which is a different case from an
            // object that lists no tables.
            if (versions.empty()) {
                json_object_del(json.get(), "master_version");
            } else {
                // json_object_set_new takes over the reference that json_loads returns, so nothing
                // is released here. Text that does not parse gives null, and the key then keeps
                // its former value, so versions must be valid JSON.
                json_object_set_new(json.get(), "master_version", json_loads(versions.c_str(), 0, nullptr));
            }
            return Answer::json(testsupport::dumpJson(json.get()));
        });
    }
    void TearDown() override {
        // The size is a static setting that would outlast the fixture, so it is not left at the
        // large value from SetUp.
        tovra::LocalStorageAndroid::setAvailableSize(-1);
        SharingSyncTest::TearDown();
    }
    // A table served under /master/<name>.json; its entry of the version object.
    std::string serve(const std::string& name, const std::string& rows, int version, const std::string& hash = "") {
        // The file and its entry are made together, so hash and size match the served bytes unless
        // a hash is passed in. With rows of "{}" and version 1 the entry has size 2 and the MD5 of
        // those two bytes. The base address already ends in a slash, so none is added before
        // "master".
        server.putFile("/master/" + name + ".json", rows);
        return "\"" + name + "\": {\"version\": " + std::to_string(version) + ", \"hash\": \"" +
               (hash.empty() ? Server::md5Hex(rows) : hash) + "\", \"size\": " + std::to_string(rows.size()) +
               ", \"path\": \"" + server.baseUrl() + "master/" + name + ".json\"}";
    }
    // Returns null when another state is on top, so callers check the result before they use it.
    tovra::UserInfoSyncTestState* open() {
        push(UserInfoSyncTestScene::createScene());
        return top<tovra::UserInfoSyncTestState>();
    }
    // Runs one whole sync and returns when the screen is at rest. The waits must keep their order:
    // before the answer arrives the engine may be missing or left from the last sync, and a wait
    // for it to be idle would end at once. The last wait lasts until the sync screen is the top
    // state again.
    void sync(tovra::UserInfoSyncTestState* state) {
        // Taken before the event is sent, because the answer is recognised by the count going up
        // by exactly one.
        const int answers = state->getAnswerCount();
        sendTo(state, tovra::UserInfoSyncTestState::EVENT_SYNC);
        EXPECT_EQ(mailbox().event, 0);
        pump([&] { return state->getAnswerCount() > answers; });
        ASSERT_EQ(state->getAnswerCount(), answers + 1);
        // An answer with nothing changed starts no download: its engine never works.
        pump([&] { return !state->getDownloadEngine() || !state->getDownloadEngine()->getWorking(); });
        pump([&] { return topName() == "tovra::UserInfoSyncTestState"; });
    }
    // Gives the hash kept for a table in the current version list, or an empty string when the
    // list has no record of it.
    static std::string storedHash(const std::string& table) {
        for (const auto& record : MasterDataManager::getInstance()->getCurrentVersionList())
            if (record->getKey() == table) return record->getHash();
        return "";
    }
    // The JSON text of the version object for the next answer. It is built from the entries that
    // serve returns and must be set before sync is called.
    std::string versions;
};

TEST_F(SyncTest, SyncStartInstallsTheChangedTablesAndTheirVersions) {
    const std::string monsters = R"({"201": {"id": 201, "px": 4, "py": 6}, "202": {"id": 202, "px": 0, "py": 0}})";
    // The second entry carries the right hash and size for its file as well, yet a name that
    // climbs out of the folder must not turn up among the installed tables.
    versions = "{" + serve("monster", monsters, 7) + ", " + serve("../escape", "{}", 1) + "}";
    auto* state = open();
    ASSERT_NE(state, nullptr);
    sync(state);
    ASSERT_FALSE(server.requests().empty());
    // The loop skips requests for other actions, so the flag is needed to prove that a user_data
    // request was seen at all.
    bool sawUserData = false;
    for (const auto& r : server.requests()) {
        if (r.action != "user_data") continue;
        sawUserData = true;
        EXPECT_NE(r.body.find("u0000000000000000000000000000000a"), std::string::npos) << "the cached social id";
    }
    EXPECT_TRUE(sawUserData);
    EXPECT_EQ(state->getInstalledTables(), std::vector<std::string>{"monster"});
    // The model reads from the new table at once: px of monster 201 is 4.
    EXPECT_EQ(tovra::MasterMonsterModel::create(201)->getPositionX(), 4);
    // Monster 101 from SetUp is gone, so an install replaces the table and does not merge into it.
    EXPECT_EQ(MasterDataManager::getInstance()->findAll(tovra::MASTER_MONSTER, "id", true),
              (std::vector<std::string>{"201", "202"}));
    // The hash of the served bytes is stored with the table, and the same answer then counts as
    // unchanged in the next sync.
    EXPECT_EQ(storedHash("monster"), Server::md5Hex(monsters));

    // Nothing changed now: the list is empty and nothing is installed; the engine is new.
    tovra::FileDownloadEngine* first = state->getDownloadEngine();
    sync(state);
    EXPECT_EQ(state->getInstalledTables().size(), 1u);
    EXPECT_NE(state->getDownloadEngine(), nullptr);
    EXPECT_NE(state->getDownloadEngine(), first) << "a second tap replaces the engine";
}

TEST_F(SyncTest, BadAnswersAndBadChecksumsInstallNothing) {
    auto* state = open();
    ASSERT_NE(state, nullptr);
    // Hash and ids are taken before the first case, and both cases run on the same screen, so a
    // leftover from one would show in the other.
    const std::string before = storedHash("monster");
    const auto ids = MasterDataManager::getInstance()->findAll(tovra::MASTER_MONSTER, "id", true);
    struct Case {
        const char* name;
        // A function and not a string, because serve also puts the file on the server, which
        // should happen only when its case runs.
        std::function<std::string()> versions;
    };
    // In the second case the size is right and the hash is the MD5 of different bytes, so the
    // checksum alone has to stop the install.
    const Case cases[] = {
        {"no version object", [] { return std::string(); }},
        {"checksum mismatch",
         [this] { return "{" + serve("monster", R"({"301": {"id": 301}})", 9, Server::md5Hex("other bytes")) + "}"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        versions = c.versions();
        sync(state);
        EXPECT_TRUE(state->getInstalledTables().empty());
        EXPECT_EQ(MasterDataManager::getInstance()->findAll(tovra::MASTER_MONSTER, "id", true), ids)
            << "the stored table stays";
        EXPECT_EQ(storedHash("monster"), before);
    }
    // Calls the answer's handler directly with an error code and no model, so the handler has to
    // cope with a null model.
    state->onUserData(-1, nullptr);  // no answer at all
    EXPECT_TRUE(state->getInstalledTables().empty());
}

}  // namespace
}  // namespace debug_test
