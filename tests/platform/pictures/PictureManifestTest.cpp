// The picture manifest: its reading and expansion, the set the build wrote from it (both ways),
// and the manifest held against every picture name the code writes or its builders yield.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <jansson.h>

#include "Classes/Util/Converter.h"
#include "app/Config.h"
#include "master/MasterDataManager.h"
#include "master/MasterItemModel.h"
#include "master/MasterType.h"
#include "master/sample/SampleMasterData.h"
#include "model/PlayerModel.h"
#include "platform/engine/Image.h"
#include "platform/pictures/PictureManifest.h"
#include "rules/TowerType.h"
#include "screen/battle/PhotoShootDialog.h"
#include "screen/home/WarpzoneState.h"
#include "screen/shop/ShopRowParts.h"
#include "tests/master/MasterFixture.h"
#include "tests/support/PackagedPictures.h"
#include "tests/support/TempDir.h"
#include "ui/WeaponTypeIcon.h"
#include "view/CommonEffect.h"
#include "view/Gate.h"

namespace {

namespace fs = std::filesystem;
using platform::pictures::PictureEntry;
using platform::pictures::PictureManifest;

std::string sourceDir() {
    const char* dir = std::getenv("TOVRA_SOURCE_DIR");
    return dir && *dir ? dir : TOVRA_TEST_SOURCE_DIR;
}

const PictureManifest& manifest() {
    static PictureManifest m = [] {
        PictureManifest loaded;
        std::string error;
        EXPECT_TRUE(loaded.load(sourceDir() + "/platform/pictures/pictures.txt", &error)) << error;
        return loaded;
    }();
    return m;
}

TEST(PictureManifestTest, ExpandsIdSetsAndRefusesBadLines) {
    PictureManifest m;
    std::string error;
    ASSERT_TRUE(m.parse("ids a 1 22\nids k x y\n"
                        "img/i%03d_%s.png 10 20 @a,k  # two sets\n"
                        "img/fixed.png 4 5 slice=1,1,1,1\n"
                        "img/i001_x.png 7 7\n"  // a later line replaces the expanded one
                        "f/n.fnt font 64 40 0123\n"
                        "f/t.ttf copy /some/file\n",
                        &error))
        << error;
    std::vector<std::string> names;
    for (const PictureEntry& e : m.entries()) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"img/i001_x.png", "img/i001_y.png", "img/i022_x.png", "img/i022_y.png",
                                                "img/fixed.png", "f/n.fnt", "f/t.ttf"}));
    EXPECT_EQ(m.find("img/i001_x.png")->width, 7);
    EXPECT_EQ(m.find("img/i022_y.png")->height, 20);
    EXPECT_TRUE(m.find("img/fixed.png")->sliced);
    EXPECT_EQ(m.find("f/n.fnt")->kind, PictureEntry::Kind::Font);
    EXPECT_EQ(PictureManifest::fontSheetName("f/n.fnt"), "f/n.png");

    const struct {
        const char* text;
        const char* why;
    } bad[] = {
        {"img/a.png 10\n", "a picture needs a width and a height"},
        {"img/a.png 0 10\n", "a picture needs a width and a height"},
        {"img/a%d.png 10 10\n", "1 conversions and 0 id sets"},
        {"img/a%d.png 10 10 @none\n", "no id set none"},
        {"img/a%x.png 10 10 @a\nids a 1\n", "bad conversion"},
        {"img/a.png 10 10 slice=5,0,5,0\n", "bad slice"},
        {"../a.png 10 10\n", "bad name"},
        {"f/n.fnt font 64\n", "font needs"},
        {"ids a\n", "an id set needs"},
    };
    for (const auto& c : bad) {
        EXPECT_FALSE(m.parse(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.text << " -> " << error;
    }
}

// A nine-slice frame stretched to any size looks the same: along its stretch direction each
// edge is one colour per line, and the centre is one colour.
void expectSlicesCleanly(const PictureEntry& e, const std::string& path) {
    const auto image = engine::Image::readPng(path);
    ASSERT_TRUE(image) << e.name;
    const int l = e.slice[0], t = e.slice[1], r = e.width - e.slice[2], b = e.height - e.slice[3];
    auto same = [&](int x0, int y0, int x1, int y1, bool alongX) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const engine::Rgba want = alongX ? image->pixel(x0, y) : image->pixel(x, y0);
                const engine::Rgba got = image->pixel(x, y);
                if (got.r != want.r || got.g != want.g || got.b != want.b || got.a != want.a) return false;
            }
        return true;
    };
    EXPECT_TRUE(same(l, 0, r, t, true)) << e.name << ": top edge";
    EXPECT_TRUE(same(l, b, r, e.height, true)) << e.name << ": bottom edge";
    EXPECT_TRUE(same(0, t, l, b, false)) << e.name << ": left edge";
    EXPECT_TRUE(same(r, t, e.width, b, false)) << e.name << ": right edge";
    EXPECT_TRUE(same(l, t, r, b, true) && same(l, t, r, b, false)) << e.name << ": centre";
}

TEST(PictureManifestTest, TheBuiltSetHoldsEveryEntryAtItsSize) {
    ASSERT_FALSE(manifest().entries().empty());
    const fs::path files = fs::path(TOVRA_PICTURE_SET_DIR) / "files";
    for (const PictureEntry& e : manifest().entries()) {
        const fs::path path = files / e.name;
        switch (e.kind) {
            case PictureEntry::Kind::Picture: {
                int w = 0, h = 0;
                std::string error;
                EXPECT_TRUE(engine::Image::probePng(path.string(), w, h, &error)) << e.name << ": " << error;
                EXPECT_EQ(w, e.width) << e.name;
                EXPECT_EQ(h, e.height) << e.name;
                if (e.sliced) expectSlicesCleanly(e, path.string());
                break;
            }
            case PictureEntry::Kind::Font: {
                std::ifstream in(path);
                std::stringstream text;
                text << in.rdbuf();
                EXPECT_NE(text.str().find("common lineHeight=" + std::to_string(e.width)), std::string::npos) << e.name;
                for (char c : e.chars)
                    EXPECT_NE(text.str().find("char id=" + std::to_string(int(c)) + " "), std::string::npos)
                        << e.name << " lacks '" << c << "'";
                EXPECT_TRUE(fs::is_regular_file(files / PictureManifest::fontSheetName(e.name))) << e.name;
                break;
            }
            case PictureEntry::Kind::Copy:
                EXPECT_EQ(fs::file_size(path), fs::file_size(e.source)) << e.name;
                break;
        }
    }
}

// The set holds the manifest and nothing else: the generator removes what left the manifest.
TEST(PictureManifestTest, TheBuiltSetHoldsNoFileOutsideTheManifest) {
    std::set<std::string> expected;
    for (const PictureEntry& e : manifest().entries()) {
        expected.insert(e.name);
        if (e.kind == PictureEntry::Kind::Font) expected.insert(PictureManifest::fontSheetName(e.name));
    }
    const fs::path files = fs::path(TOVRA_PICTURE_SET_DIR) / "files";
    std::vector<std::string> extra;
    for (const auto& entry : fs::recursive_directory_iterator(files))
        if (!entry.is_directory() && !expected.count(entry.path().lexically_relative(files).generic_string()))
            extra.push_back(entry.path().lexically_relative(files).generic_string());
    EXPECT_TRUE(extra.empty()) << "files no manifest line names: " << testing::PrintToString(extra);
}

TEST(PictureManifestTest, TheGeneratorRemovesFilesThatLeftTheManifest) {
    testsupport::TempDir dir("tovra-pictures-gen");
    const fs::path out = fs::path(dir.path()) / "set";
    const auto write = [](const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    };
    write(out / "files/image/ui/gone.png", "old");
    write(out / "files/image/gone/deep/old.png", "old");
    write(out / "files/image/ui/kept.png", "rewritten");
    write(fs::path(dir.path()) / "outside/keep.png", "keep");
    fs::create_directory_symlink(fs::path(dir.path()) / "outside", out / "files/image/linked");
    write(fs::path(dir.path()) / "pictures.txt", "image/ui/kept.png 10 10\nfonts/n.fnt font 16 8 01\n");
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 '") + TOVRA_PICTURES_TOOL + "' '" + dir.path() +
                                "/pictures.txt' '" + out.string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::set<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(out / "files"))
        left.insert(entry.path().lexically_relative(out / "files").generic_string());
    EXPECT_EQ(left, (std::set<std::string>{"fonts", "fonts/n.fnt", "fonts/n.png", "image", "image/ui", "image/ui/kept.png"}));
    EXPECT_TRUE(fs::exists(fs::path(dir.path()) / "outside/keep.png"));  // a link is removed, not followed
}

// A picture name the code composes, as written where it is composed, and every name it yields:
// by calling the builder over its inputs where the builder can be called, otherwise over the
// manifest's id sets (ids the code takes from data the sample does not hold).
struct ComposedName {
    const char* file;
    const char* written;
    std::function<std::vector<std::string>()> names;
};

// The name of a resolved packaged asset ("preload/files/image/a.png" -> "image/a.png").
std::string unresolved(const std::string& path) {
    const std::string prefix = "preload/files/";
    return path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
}

std::vector<int> idsOf(const char* set) {
    std::vector<int> ids;
    const auto it = manifest().idSets().find(set);
    EXPECT_NE(it, manifest().idSets().end()) << set;
    if (it != manifest().idSets().end())
        for (const std::string& id : it->second) ids.push_back(std::stoi(id));
    return ids;
}

std::vector<int> sampleIds(int type) {
    std::vector<int> ids;
    const auto table = tovra::SampleMasterData::table(type, 0);
    const char* key = nullptr;
    json_t* row = nullptr;
    json_object_foreach(table.get(), key, row) ids.push_back(std::atoi(key));
    return ids;
}

// The integer or text values of one field over the rows of a sample table.
std::vector<int> sampleInts(int type, const char* field) {
    std::vector<int> values;
    const auto table = tovra::SampleMasterData::table(type, 0);
    const char* key = nullptr;
    json_t* row = nullptr;
    json_object_foreach(table.get(), key, row) if (json_t* v = json_object_get(row, field)) values.push_back(int(json_integer_value(v)));
    return values;
}

std::vector<std::string> sampleTexts(int type, const char* field) {
    std::vector<std::string> values;
    const auto table = tovra::SampleMasterData::table(type, 0);
    const char* key = nullptr;
    json_t* row = nullptr;
    json_object_foreach(table.get(), key, row) if (const char* v = json_string_value(json_object_get(row, field))) values.push_back(v);
    return values;
}

// A printf pattern, or a head + id + each tail, over the ids of one set (two for two conversions).
std::vector<std::string> expand(const std::string& written, const std::vector<int>& ids,
                                const std::vector<std::string>& tails = {".png"}, const std::vector<int>& second = {}) {
    std::vector<std::string> names;
    for (int id : ids) {
        if (written.find('%') == std::string::npos) {
            for (const std::string& tail : tails) names.push_back(written + std::to_string(id) + tail);
            continue;
        }
        char buffer[256];
        for (size_t i = 0; i < std::max<size_t>(1, second.size()); ++i) {
            std::snprintf(buffer, sizeof buffer, written.c_str(), id, second.empty() ? 0 : second[i]);
            names.push_back(buffer);
        }
    }
    return names;
}

template <typename F>
std::vector<std::string> over(const std::vector<int>& inputs, F builder) {
    std::vector<std::string> names;
    for (int input : inputs) names.push_back(unresolved(builder(input)));
    return names;
}

std::vector<std::string> statusKeys() {
    using tovra::MasterItemModel;
    return {MasterItemModel::KEY_HP_INC,      MasterItemModel::KEY_HP_MUL,      MasterItemModel::KEY_ATTACK_INC,
            MasterItemModel::KEY_ATTACK_MUL,  MasterItemModel::KEY_DEFENSE_INC, MasterItemModel::KEY_DEFENSE_MUL,
            MasterItemModel::KEY_SPEED_INC,   MasterItemModel::KEY_SPEED_MUL,   MasterItemModel::KEY_LUCK_INC,
            MasterItemModel::KEY_LUCK_MUL};
}

const std::vector<ComposedName>& composedNames() {
    using tovra::Converter;
    const auto items = [] {
        // Besides the sample's, an id of each range of the fallbacks that has no picture.
        std::vector<int> ids = sampleIds(tovra::MASTER_ITEM);
        for (int probe : {1999999, 2999999, 3999999, 5010005, 5020005, 5030005, 5999999, 6000001}) ids.push_back(probe);
        return ids;
    };
    const auto monsters = [] {
        std::vector<int> ids = sampleIds(tovra::MASTER_MONSTER);
        ids.push_back(9999999);
        return ids;
    };
    const auto faces = [] {
        std::vector<int> ids = sampleInts(tovra::MASTER_CHARACTER, "face");
        ids.push_back(0);
        return ids;
    };
    static const std::vector<int> towerKinds = {tovra::TOWER_TYPE_PLAYER, tovra::TOWER_TYPE_UNDERGROUND,
                                                tovra::TOWER_TYPE_CENTRAL, tovra::TOWER_TYPE_EVENT,
                                                tovra::TOWER_TYPE_DUEL,   tovra::TOWER_TYPE_GOLDEN};
    // The designs towers are drawn in: the plain one under an exterior decoration (0), the tower
    // preview's (1), and each home scene's kind, which draws its tower in the design of its type;
    // the bonus towers past the golden one start at 101.
    static const std::vector<int> towerDesigns = [] {
        std::vector<int> designs = {0, 1};
        designs.insert(designs.end(), towerKinds.begin(), towerKinds.end());
        designs.push_back(tovra::TOWER_TYPE_GOLDEN + 1);
        return designs;
    }();
    const auto onSet = [](const char* written, const char* set, std::vector<std::string> tails = {".png"}) {
        return [=] { return expand(written, idsOf(set), tails); };
    };
    const auto cloud = onSet("image/home/common/home_cloud%02d.png", "cloud");
    static const std::vector<ComposedName> table = {
        {"master/MasterItemModel.cpp", "image/ui/icon_seed_",
         [] {
             std::vector<std::string> names;
             for (const std::string& key : statusKeys()) names.push_back(tovra::MasterItemModel::getTaneIconPathByKey(key));
             return names;
         }},
        {"master/MasterItemModel.cpp", "image/ui/stat_",
         [] {
             std::vector<std::string> names;
             std::vector<std::string> keys = statusKeys();
             keys.push_back(tovra::MasterItemModel::KEY_COIN_MUL);
             for (const std::string& key : keys) names.push_back(tovra::MasterItemModel::getStatusIconPath(key));
             return names;
         }},
        {"ui/WeaponTypeIcon.cpp", "image/ui/", [] { return over(sampleIds(tovra::MASTER_ITEM), WeaponTypeIcon::iconName); }},
        {"Classes/Util/Converter.cpp", "image/items/i%07d.png", [=] { return over(items(), Converter::createItemImageFilePath); }},
        {"Classes/Util/Converter.cpp", "image/avatar/face/f%d.png",
         [=] { return over(faces(), Converter::createPresetFaceImageFilePath); }},
        {"Classes/Util/Converter.cpp", "image/monsters/m%07d.png",
         [=] { return over(monsters(), Converter::createMonsterImageFilePath); }},
        {"Classes/Util/Converter.cpp", "image/monsters_t/t_m%07d.png",
         [=] { return over(monsters(), Converter::createMonsterThumbnailImageFilePath); }},
        {"Classes/Util/Converter.cpp", "image/home/warpzone/warpzone_icon_%d.png",
         [] { return over(towerKinds, Converter::createTowerThumbnailImageFilePath); }},
        {"screen/home/WarpzoneState.cpp", "image/home/warpzone/warpzone_icon_",
         [] {
             // The own tower's button and those of the map's towers.
             const std::vector<int> onTheMap = {tovra::TOWER_TYPE_PLAYER, tovra::TOWER_TYPE_CENTRAL, tovra::TOWER_TYPE_DUEL,
                                                tovra::TOWER_TYPE_UNDERGROUND, tovra::TOWER_TYPE_EVENT};
             return over(onTheMap, [](int kind) { return tovra::WarpzoneState::iconPicture(tovra::TowerType(kind)); });
         }},
        {"screen/shop/ShopRowParts.cpp", "image/ui/gem",
         [] {
             std::vector<std::string> names = {tovra::ShopRowParts::iconPathForGem("unknown")};
             for (int n = 1; n <= 6; ++n)
                 for (const char* store : {"i", "a"})
                     names.push_back(tovra::ShopRowParts::iconPathForGem(std::string(store) + "_kvarro_00" + std::to_string(n)));
             return names;
         }},
        // A monster's photo is offered only when the monster has one: those of the photo set.
        {"screen/battle/PhotoShootDialog.cpp", "image/dungeon/photoshoot/photo_",
         [] { return over(idsOf("photo"), tovra::PhotoShootDialog::getPathEnemyPhoto); }},
        {"view/Gate.cpp", "image/dungeon/mark/",
         [] {
             std::vector<std::string> names;
             for (bool front : {true, false})
                 for (int key : {tovra::Gate::KEY_SPADE, tovra::Gate::KEY_DIAMOND, tovra::Gate::KEY_CLUB, tovra::Gate::KEY_HEART})
                     names.push_back(tovra::Gate::getMarkPicture(front, key));
             return names;
         }},
        {"view/CommonEffect.cpp", "image/effect/",
         [] {
             std::vector<std::string> names;
             for (const std::string& file : sampleTexts(tovra::MASTER_EFFECT, "filename"))
                 names.push_back(tovra::CommonEffect::sheetPath(file));
             return names;
         }},
        // By a floor's room design, a door's kind, a mural's file number, the picture number the
        // code passes, a tower's design and part, a decoration preset, a preset face and a
        // random cloud.
        {"view/Room.cpp", "image/dungeon/room/room_", onSet("image/dungeon/room/room_", "room_design")},
        {"view/Room.cpp", "image/dungeon/balcony/balcony_",
         onSet("image/dungeon/balcony/balcony_", "room_design", {".png", "_wall.png"})},
        {"view/RoomMotion.cpp", "image/dungeon/room/gate_c_", onSet("image/dungeon/room/gate_c_", "room_design")},
        {"view/Gate.cpp", "image/dungeon/room/gate_c_", onSet("image/dungeon/room/gate_c_", "room_design")},
        {"view/Gate.cpp", "image/dungeon/room/gate_c_floor_", onSet("image/dungeon/room/gate_c_floor_", "room_design")},
        {"view/Gate.cpp", "image/dungeon/room/gate_s_", onSet("image/dungeon/room/gate_s_", "room_design")},
        {"view/Gate.cpp", "image/dungeon/room/gate_s_mask_", onSet("image/dungeon/room/gate_s_mask_", "room_design")},
        {"view/Gate.cpp", "image/dungeon/common/gate_c_door", onSet("image/dungeon/common/gate_c_door", "door")},
        {"view/Gate.cpp", "image/dungeon/common/gate_s_door", onSet("image/dungeon/common/gate_s_door", "door")},
        {"view/RoomEvents.cpp", "image/dungeon/mural/mural", onSet("image/dungeon/mural/mural", "mural")},
        {"view/SkillEffect.cpp", "image/effect/fx", onSet("image/effect/fx", "effect")},
        {"view/Tower.cpp", "image/home/tower/tower_%d_%d.png",
         [] { return expand("image/home/tower/tower_%d_%d.png", towerDesigns, {}, idsOf("tower_part")); }},
        {"view/Tower.cpp", "image/decoration/w%d_s.png", onSet("image/decoration/w%d_s.png", "wallpaper")},
        {"screen/items/DecorateWallpaperListCell.cpp", "image/decoration/w%d_s.png",
         onSet("image/decoration/w%d_s.png", "wallpaper")},
        {"view/Room.cpp", "image/decoration/w%d.png", onSet("image/decoration/w%d.png", "wallpaper")},
        {"view/AvatarFace.cpp", "image/avatar/face/f%d.png", onSet("image/avatar/face/f%d.png", "face")},
        {"view/Tower.cpp", "image/home/common/home_cloud%02d.png", cloud},
        {"view/Spa.cpp", "image/home/common/home_cloud%02d.png", cloud},
        {"view/BalconyOutside.cpp", "image/home/common/home_cloud%02d.png", cloud},
        {"screen/home/HomeSceneField.cpp", "image/home/common/home_cloud%02d.png", cloud},
        {"screen/dungeon/EndingStateFinale.cpp", "image/home/common/home_cloud%02d.png", cloud},
    };
    return table;
}

// Every picture, font or shader source name written in the code: a whole name must be in the
// manifest (so the package holds it), and a composed one (a head the code joins with an id, a
// printf pattern) must be one whose builder the builders' test calls. A picture or shader handed
// to the engine by its raw name, written in the call or held in a variable, never reaches the
// package: the asset lookup must come first.
TEST(PictureManifestTest, EveryNameTheCodeWritesIsInTheManifestOrComesFromACheckedBuilder) {
    std::set<std::string> names;
    for (const PictureEntry& e : manifest().entries()) names.insert(e.name);
    // Names only the master store's own sample rows carry (no screen loads them).
    const std::set<std::string> notPictures = {"image/master/"};

    const std::regex literal(R"re("((?:image|fonts|shader)/[^"]*)")re");
    const std::string calls =
        R"re((?:Sprite::create|SlicedSprite::create|ExpandedSprite::create|CommonButton::create|ToggleButton::create|addImage|setTexture|->load|createFromFiles)\(\s*)re";
    const std::regex rawCall(calls + R"re("(?:image|fonts|shader)/)re");
    const std::regex rawVariableCall(calls + R"re(([A-Za-z_]\w*)\s*[,)])re");
    // A variable given a picture name: `x = ..."image/...`, `snprintf(x, ..., "image/...`.
    const std::regex holder(
        R"re(([A-Za-z_]\w*)\s*(?:\[[^\]]*\])?\s*=[^;=]*"(?:image|fonts|shader)/|snprintf\(\s*([A-Za-z_]\w*)\s*,[^;]*"(?:image|fonts|shader)/)re");
    std::vector<std::string> missing;
    std::vector<std::string> raw;
    std::set<std::pair<std::string, std::string>> composedSeen;
    size_t checked = 0;
    for (const char* area : {"Classes", "app", "asset", "bridge", "debug", "manager", "master", "model", "net", "road", "rules",
                             "screen", "store", "ui", "view"}) {
        const fs::path dir = fs::path(sourceDir()) / area;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string file = fs::relative(entry.path(), sourceDir()).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            int number = 0;
            std::set<std::string> holders;
            while (std::getline(in, line)) {
                ++number;
                // Comments name pictures by example ("photo_<id>.png"): only code counts.
                const std::string code = line.substr(0, line.find("//"));
                const std::string where = file + ":" + std::to_string(number);
                for (auto it = std::sregex_iterator(code.begin(), code.end(), rawVariableCall); it != std::sregex_iterator(); ++it)
                    if (holders.count((*it)[1])) raw.push_back(where + " (" + (*it)[1].str() + ")");
                if (code.find("image/") == std::string::npos && code.find("fonts/") == std::string::npos &&
                    code.find("shader/") == std::string::npos)
                    continue;
                if (std::regex_search(code, rawCall)) raw.push_back(where);
                // A name resolved on the spot, or a node made from it, is no raw name.
                const bool resolved = code.find("getAssetPath(") != std::string::npos || code.find("::create(") != std::string::npos;
                for (auto it = std::sregex_iterator(code.begin(), code.end(), holder); !resolved && it != std::sregex_iterator(); ++it)
                    holders.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
                for (auto it = std::sregex_iterator(code.begin(), code.end(), literal); it != std::sregex_iterator(); ++it) {
                    const std::string name = (*it)[1];
                    if (notPictures.count(name)) continue;
                    ++checked;
                    if (name.find('%') == std::string::npos && fs::path(name).has_extension() && name.back() != '/') {
                        if (!names.count(name)) missing.push_back(where + " " + name);
                        continue;
                    }
                    composedSeen.insert({file, name});
                    bool known = false;
                    for (const ComposedName& c : composedNames()) known = known || (file == c.file && name == c.written);
                    if (!known) missing.push_back(where + " " + name + " (composed, and no check calls its builder)");
                }
            }
        }
    }
    EXPECT_GT(checked, 200u);  // the scan reached the code
    for (const ComposedName& c : composedNames())
        EXPECT_TRUE(composedSeen.count({c.file, c.written})) << c.file << " no longer composes " << c.written;
    std::string list;
    for (const auto& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "names the manifest lacks:" << list;
    list.clear();
    for (const auto& r : raw) list += "\n  " + r;
    EXPECT_TRUE(raw.empty()) << "pictures handed to the engine without the asset lookup:" << list;
}

class PictureBuilders : public ::testing::Test {
protected:
    // The builders read item kinds from the master data and look for pictures in the package.
    static void SetUpTestSuite() {
        auto* master = mastertest::sharedMaster();
        for (int type : {tovra::MASTER_ITEM, tovra::MASTER_MONSTER, tovra::MASTER_EFFECT})
            ASSERT_TRUE(master->installJsonData(tovra::MasterDataManager::getMasterTypeName(type),
                                                tovra::SampleMasterData::table(type, 0)));
    }
    testsupport::PackagedPictures pictures_;
};

TEST_F(PictureBuilders, EveryNameABuilderYieldsIsInTheManifest) {
    for (const ComposedName& c : composedNames()) {
        const std::vector<std::string> built = c.names();
        EXPECT_FALSE(built.empty()) << c.file << " " << c.written;
        for (const std::string& name : built)
            EXPECT_TRUE(manifest().find(name)) << c.file << " (" << c.written << ") builds " << name << ", which the manifest lacks";
    }
}

// Pictures named by ids cover every id of the sample master data the host and the tests play:
// items, monsters, the guardians' faces, the effect rows' sheets; the wallpapers are the
// decoration presets, and the monsters with a photo are sample monsters. The equipment a player
// starts with has no picture of its own: it is drawn as the empty slot (the item picture's
// fallbacks), so its ids stay out of the item set.
TEST(PictureManifestTest, IdSetsCoverTheSampleMasterData) {
    const auto covers = [](const char* set, const std::vector<int>& ids, const std::vector<int>& sample, const char* what) {
        EXPECT_FALSE(sample.empty()) << what;
        const std::set<int> have(ids.begin(), ids.end());
        for (int id : sample) EXPECT_TRUE(have.count(id)) << set << " lacks " << what << " " << id;
    };
    using tovra::PlayerModel;
    const std::set<int> starting = {PlayerModel::INITIAL_WEAPON_ID, PlayerModel::INITIAL_SHIELD_ID,
                                    PlayerModel::INITIAL_ARMOR_ID, PlayerModel::INITIAL_ACCESSORY_ID};
    std::vector<int> items = sampleIds(tovra::MASTER_ITEM);
    std::erase_if(items, [&](int id) { return starting.count(id) > 0; });
    for (int id : idsOf("item")) EXPECT_FALSE(starting.count(id)) << "the starting item " << id << " has a picture";
    covers("item", idsOf("item"), items, "sample item");
    covers("monster", idsOf("monster"), sampleIds(tovra::MASTER_MONSTER), "sample monster");
    covers("face", idsOf("face"), sampleInts(tovra::MASTER_CHARACTER, "face"), "sample guardian face");
    covers("sample monsters", sampleIds(tovra::MASTER_MONSTER), idsOf("photo"), "the photo of monster");
    const std::vector<std::string> sheets = sampleTexts(tovra::MASTER_EFFECT, "filename");
    EXPECT_FALSE(sheets.empty());
    for (const std::string& file : sheets)
        EXPECT_TRUE(manifest().find(tovra::CommonEffect::sheetPath(file))) << "sample effect sheet " << file;
    std::vector<int> presets;
    for (int n = 1; n <= tovra::Config::DECORATION_PRESET_NUM; ++n) presets.push_back(n);
    EXPECT_EQ(idsOf("wallpaper"), presets);
}

// A picture the sample master data names by its path (a condition's icon, a drama's sprite, a
// photo frame) is one the package carries.
TEST(PictureManifestTest, PicturesTheSampleMasterDataNamesAreInTheManifest) {
    size_t named = 0;
    for (int type = 0; type <= tovra::MASTER_STAFF_ROLL; ++type) {
        const auto table = tovra::SampleMasterData::table(type, 0);
        if (!table) continue;
        const char* id = nullptr;
        json_t* row = nullptr;
        json_object_foreach(table.get(), id, row) {
            const char* field = nullptr;
            json_t* value = nullptr;
            json_object_foreach(row, field, value) {
                const std::string text = json_is_string(value) ? json_string_value(value) : "";
                if (text.size() < 4 || text.compare(text.size() - 4, 4, ".png") != 0 || text.rfind("image/master/", 0) == 0)
                    continue;
                ++named;
                EXPECT_TRUE(manifest().find(text)) << tovra::MasterDataManager::getMasterTypeName(type) << " " << id << " "
                                                   << field << ": " << text;
            }
        }
    }
    EXPECT_GT(named, 5u);
}

}  // namespace
