// The picture manifest: its reading and expansion, the set the build wrote from it, and the
// manifest held against every picture name the code builds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <jansson.h>

#include "master/MasterType.h"
#include "master/sample/SampleMasterData.h"
#include "platform/engine/Image.h"
#include "platform/pictures/PictureManifest.h"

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

// Every picture or font name written in the code: whole names must be in the manifest, a name's
// head (joined with an id by the code) and printf patterns must match at least one entry. A
// picture handed to the engine by its raw name never reaches the package: the asset lookup
// must come first.
TEST(PictureManifestTest, EveryNameTheCodeBuildsIsInTheManifest) {
    std::set<std::string> names;
    for (const PictureEntry& e : manifest().entries()) names.insert(e.name);
    // Names only the master store's own sample rows carry (no screen loads them).
    const std::set<std::string> notPictures = {"image/master/"};

    const std::regex literal(R"re("((?:image|fonts)/[^"]*)")re");
    const std::regex rawCall(R"re((Sprite::create|SlicedSprite::create|CommonButton::create|addImage|->load)\(\s*"image/)re");
    std::vector<std::string> missing;
    std::vector<std::string> raw;
    size_t checked = 0;
    for (const char* area : {"Classes", "app", "asset", "bridge", "debug", "manager", "master", "model", "net", "rules",
                             "screen", "store", "ui", "view"}) {
        const fs::path dir = fs::path(sourceDir()) / area;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::string line;
            int number = 0;
            while (std::getline(in, line)) {
                ++number;
                if (line.find("image/") == std::string::npos && line.find("fonts/") == std::string::npos) continue;
                // Comments name pictures by example ("photo_<id>.png"): only code counts.
                const std::string code = line.substr(0, line.find("//"));
                const std::string where = fs::relative(entry.path(), sourceDir()).string() + ":" + std::to_string(number);
                if (std::regex_search(code, rawCall)) raw.push_back(where);
                for (auto it = std::sregex_iterator(code.begin(), code.end(), literal); it != std::sregex_iterator(); ++it) {
                    const std::string name = (*it)[1];
                    if (notPictures.count(name)) continue;
                    ++checked;
                    bool found = false;
                    if (name.find('%') != std::string::npos) {
                        std::string pattern;
                        for (size_t i = 0; i < name.size(); ++i) {
                            if (name[i] == '%') {
                                size_t j = i + 1;
                                while (j < name.size() && std::isdigit(static_cast<unsigned char>(name[j]))) ++j;
                                pattern += j < name.size() && name[j] == 's' ? "[^/]+" : "[0-9]+";
                                i = j;
                            } else if (std::string(".[]()*+?^$|\\{}").find(name[i]) != std::string::npos) {
                                pattern += std::string("\\") + name[i];
                            } else {
                                pattern += name[i];
                            }
                        }
                        const std::regex re(pattern);
                        for (const auto& n : names) found = found || std::regex_match(n, re);
                    } else if (fs::path(name).has_extension() && name.back() != '/') {
                        found = names.count(name) > 0;
                    } else {
                        for (const auto& n : names) found = found || (n.size() > name.size() && n.rfind(name, 0) == 0);
                    }
                    if (!found) missing.push_back(where + " " + name);
                }
            }
        }
    }
    EXPECT_GT(checked, 200u);  // the scan reached the code
    std::string list;
    for (const auto& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "names the manifest lacks:" << list;
    list.clear();
    for (const auto& r : raw) list += "\n  " + r;
    EXPECT_TRUE(raw.empty()) << "pictures handed to the engine without the asset lookup:" << list;
}

// Pictures named by ids cover every id of the sample master data the host and the tests play.
TEST(PictureManifestTest, IdSetsCoverTheSampleMasterData) {
    for (auto [type, set] : {std::pair{tovra::MASTER_ITEM, "item"}, std::pair{tovra::MASTER_MONSTER, "monster"}}) {
        auto it = manifest().idSets().find(set);
        ASSERT_NE(it, manifest().idSets().end()) << set;
        const std::set<std::string> ids(it->second.begin(), it->second.end());
        const auto table = tovra::SampleMasterData::table(type, 0);
        ASSERT_TRUE(table);
        const char* key = nullptr;
        json_t* row = nullptr;
        size_t rows = 0;
        json_object_foreach(table.get(), key, row) {
            ++rows;
            EXPECT_TRUE(ids.count(key)) << set << " lacks sample id " << key;
        }
        EXPECT_GT(rows, 0u) << set;
    }
}

}  // namespace
