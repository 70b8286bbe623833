// A stored dungeon run as the settings file holds it after a crash, an older build or an
// edit, through the resume at start (DungeonManager::autoLoad), and the stored texts of the
// run's lists through their readers. Input: the run's entries, one "key<TAB>value" line each
// in plain text (the settings file's escapes "\\", "\t", "\n"), which are stored enciphered
// as the game stores them and read back from the file; then, after "@@" each, the texts given
// to the readers of the carried items, the monsters met, the monsters beaten, the gather
// counts and the allies.
//
// Checked: a refused run leaves every stored entry as it was, and a new run then starts and
// resumes; a resumed run has its player and floor, and its save, read and saved again, gives
// the same entries (a resume never drifts); each list text a reader accepted is written in a
// form that reads back to the same text.
#include <jansson.h>

#include <map>
#include <memory>
#include <string>

#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/InputScope.h"
#include "fuzz/support/StoreFolders.h"
#include "manager/DungeonManager.h"
#include "master/MasterDataManager.h"
#include "model/FloorModel.h"
#include "net/HttpHeaderUtil.h"
#include "platform/dispatch/DispatchTesting.h"
#include "platform/files/Settings.h"
#include "rules/DungeonGenerator.h"
#include "store/SharedJson.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace {

using tovra::DungeonManager;

// A start answer of one block without anything the fuzzed save could lean on.
const char* const kStartAnswer = R"({"signature":"fresh","floors":[
    {"width": 3, "height": 3, "rooms": [{"type": "monster"}]},
    {"width": 3, "height": 3, "rooms": [{"type": "item"}]},
    {"width": 3, "height": 3, "rooms": [{"type": "boss"}]}]})";

// The start answer parsed once per process: the start only reads it (its floors and the
// balcony and roof builders take it as const), so every input starts from the same answer.
const std::shared_ptr<json_t>& startAnswer() {
    static const auto* answer = new std::shared_ptr<json_t>(tovra::adoptJson(json_loads(kStartAnswer, 0, nullptr)));
    return *answer;
}

// Stores the entries enciphered and makes the store read the file again.
void storeRun(const std::string& lines) {
    auto* store = tovra::UserDefaultManager::getInstance();
    {
        tovra::UserDefaultManager::Batch batch;
        for (const auto& [key, value] : fuzz::entryLines(lines)) store->setStringForKey(key, value);
        fuzz::check(batch.commit(), "the stored run was written");
    }
    engine::Settings::destroyInstance();
}

// Every field of the manager back to an empty run, as a fresh process has it.
void forgetRun() {
    auto* run = DungeonManager::getInstance();
    run->setIsInExpedition(false);
    run->setTowerType(tovra::TOWER_TYPE_NONE);
    run->setTowerId("0");
    run->setPlayer(nullptr);
    run->setFloorData(nullptr);
    run->setItems({});
    run->createAllyPlayerModelArrayFromString("");
}

template <class Read, class Write>
void stableList(const std::string& text, Read read, Write write, const char* what) {
    read(text);
    const std::string once = write();
    read(once);
    fuzz::check(write() == once, std::string(what) + ": the written text reads back the same");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    fuzz::useStoreFolders();
    tovra::MasterDataManager::getInstance()->init(tovra::MasterDataManager::kDefaultCacheSize);
    tovra::HttpHeaderUtil::setValues("3.1.0", "3.1.0", "13", "Fuzz/1", "client-key");
    tovra::DungeonGenerator::install();
    fuzz::check(startAnswer() != nullptr, "the start answer parses");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::InputScope logScope;
    const auto input = fuzz::parts(data, size, 6);
    auto* run = DungeonManager::getInstance();
    auto* store = tovra::UserDefaultManager::getInstance();
    store->reset();
    forgetRun();
    storeRun(input[0]);

    const auto before = fuzz::storedEntries();
    run->autoLoad();
    if (!run->getIsInExpedition()) {
        fuzz::check(fuzz::storedEntries() == before, "a refused run leaves the stored entries as they were");
        // A new run starts over the refused one and is itself resumed.
        fuzz::check(run->initForStart(startAnswer(), tovra::TOWER_TYPE_CENTRAL, "0", 1, 1, 9, 1, 1, "", {}, nullptr, 1),
                    "a new run starts after a refused one");
        forgetRun();
        run->autoLoad();
        fuzz::check(run->getIsInExpedition() && run->getSignature() == "fresh", "the new run resumes");
    } else {
        fuzz::check(run->getPlayer() != nullptr && run->getFloorData() != nullptr &&
                        !run->getFloorData()->getRooms().empty(),
                    "a resumed run has its player and floor");
        run->autoSave();
        const auto saved = fuzz::storedEntries();
        forgetRun();
        run->autoLoad();
        fuzz::check(run->getIsInExpedition(), "a run saved from a resume resumes");
        run->autoSave();
        fuzz::check(fuzz::storedEntries() == saved, "a resumed run saves what it read");
    }
    dispatch::testing::drainMain();

    stableList(
        input[1], [run](const std::string& t) { run->createItemModelArrayFromString(t); },
        [run] { return run->putItemModelArrayToString(); }, "carried items");
    stableList(
        input[2], [run](const std::string& t) { run->createEncounteredMonsterModelArrayFromString(t); },
        [run] { return run->putEncounteredMonsterModelArrayToString(); }, "monsters met");
    stableList(
        input[3], [run](const std::string& t) { run->createDefeatedEnemiesFromString(t); },
        [run] { return run->putDefeatedEnemiesToString(); }, "monsters beaten");
    stableList(
        input[4], [run](const std::string& t) { run->setGatherCountFromJsonString(t); },
        [run] { return run->gatherCountToJsonString(); }, "gather counts");
    stableList(
        input[5], [run](const std::string& t) { run->createAllyPlayerModelArrayFromString(t); },
        [run] { return run->putAllyPlayerModelArrayToString(); }, "allies");
    // The input ends where the next one starts, with no stored entry and an empty run, so that
    // what it allocated is freed again (libFuzzer reruns an input that keeps more than it frees
    // and then scans the heap for leaks).
    forgetRun();
    store->reset();
    return 0;
}
