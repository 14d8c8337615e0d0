// The art tool's output, as the engine reads it.
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/anim/skeleton.h"
#include "engine/gfx/bitmap.h"
#include "engine/gfx/pictures.h"
#include "tests/support/stage.h"
#include "tests/support/temp_folder.h"

namespace qelt {
namespace {

struct ArtTool : testing::Test, test::Stage {
    // What the tool complains of, run in the folder; "" when it succeeds.
    std::string run(std::string_view arguments) {
        const Path tool = bundledDataFolder().parent_path() / "qelt-art";
        const auto command = fmt::format("cd '{}' && '{}' {} 2>log", folder.path().string(), tool.string(), arguments);
        return std::system(command.c_str()) == 0 ? "" : "failed: " + readFile(folder / "log").value_or("");
    }
    std::string make(std::string_view recipe) {
        writeRecipes("recipes.json", recipe);
        return run("make recipes.json .");
    }
    void writeRecipes(const std::string& file, std::string_view recipes) {
        std::filesystem::create_directories((folder / file).parent_path());
        writeFileAtomically(folder / file, fmt::format(R"({{"make": [{}]}})", recipes));
    }

    test::TempFolder folder;
};

TEST_F(ArtTool, PacksAFamilyOfFramesWithYPointingUp) {
    ASSERT_EQ(make(R"({"sheet": "s.plist", "frames": [{"picture": "f{n#2}", "each": {"n": "1..9"}, "if": "n % 4 != 0",
        "size": ["2 + n * 2", 20], "draw": {"rect": ["width", 10], "at": [0, "n < 5 ? 5 : -5"]}}]})"),
              "");
    ASSERT_TRUE(pictures().addSheet((folder / "s.plist").string()));
    for (int n = 1; n <= 9; ++n) {
        const Frame frame = pictures().findInSheets(fmt::format("f0{}", n));
        ASSERT_EQ(bool(frame), n % 4 != 0) << n;
        if (!frame) continue;
        EXPECT_EQ(frame.size(), (Size{2.F + n * 2, 20}));
        EXPECT_EQ(frame.alphaAt({0.5F, 0.75F}), n < 5 ? 255 : 0);
        EXPECT_EQ(frame.alphaAt({0.5F, 0.25F}), n < 5 ? 0 : 255);
    }
}

// A trimmed frame keeps its drawing about its centre, and frames that look alike share their pixels.
TEST_F(ArtTool, TrimsFramesAboutTheirCentreAndPacksLookalikesOnce) {
    ASSERT_EQ(make(R"({"sheet": "s.plist", "frames": [{"picture": "f{n}", "each": {"n": "1..3"}, "size": 40,
        "trim": true, "draw": {"rect": [6, 4], "at": ["n == 3 ? 6 : 4", 10]}}]})"),
              "");
    ASSERT_TRUE(pictures().addSheet((folder / "s.plist").string()));
    const Frame first = pictures().findInSheets("f1"), second = pictures().findInSheets("f2");
    EXPECT_EQ(first.uv(), second.uv());
    // The drawing reaches 7 right of the centre and 12 above it; one empty pixel stays round it.
    EXPECT_EQ(first.size(), (Size{16, 26}));
    EXPECT_EQ(first.alphaAt({12.F / 16, 22.F / 26}), 255);
    EXPECT_EQ(first.alphaAt({0.5F, 0.5F}), 0);
    EXPECT_EQ(pictures().findInSheets("f3").size(), (Size{20, 26}));
    EXPECT_NE(pictures().findInSheets("f3").uv(), first.uv());
}

TEST_F(ArtTool, ShapesThatMoveBecomeBonesWithinBones) {
    ASSERT_EQ(make(R"({"skeleton": "arm", "size": 200, "animations": {"turn": 1, "other": 1}, "draw":
        {"group": {"rect": 4, "at": [0, 10], "move": {"y": [0, 10]}},
         "at": [30, 20], "scale": 2, "moves": {"turn": {"rotate": [0, 90]}}}})"),
              "");
    auto& arm = scene().add<Skeleton>((folder / "arm").string());
    EXPECT_TRUE(arm.hitTest({30, 40}));
    arm.play("turn");
    wait(1.1F);
    EXPECT_TRUE(arm.hitTest({70, 20}));
    arm.play("other");
    EXPECT_FALSE(arm.hitTest({30, 40}));
}

TEST_F(ArtTool, AMistakeNamesItsFileAndRecipe) {
    for (const auto& [shape, complaint] : {std::pair{R"({"blob": 1})", "blob"},
                                           {R"({"circle": "2 * radius"})", "unknown variable radius"},
                                           {R"({"circle": 1, "fill": "bleu"})", "bleu"}}) {
        EXPECT_THAT(make(fmt::format(R"({{"picture": "p.png", "size": 4, "draw": {}}})", shape)),
                    testing::ContainsRegex(fmt::format("recipes.json.*p.png.*{}", complaint)));
    }
}

// The recipe files run in any order into one folder, so a name that two of them make is refused, naming both.
TEST_F(ArtTool, RefusesANameThatTwoRecipeFilesMake) {
    const auto picture = [](std::string_view name) {
        return fmt::format(R"({{"picture": "{}", "size": 4, "draw": {{"rect": 2}}}})", name);
    };
    writeRecipes("a.json", picture("p.png") + "," + picture("q.png"));
    writeRecipes("b/c.json", picture("q.png") + "," + picture("r.png"));
    writeRecipes("d.json", picture("s.png"));
    for (const char* recipe : {"a.json", "b/c.json", "d.json"}) {
        ASSERT_EQ(run(fmt::format("make {0} out '' receipts/{0}.txt", recipe)), "") << recipe;
    }

    const std::string refusal = run("claims receipts receipts/a.json.txt receipts/b/c.json.txt receipts/d.json.txt");
    EXPECT_THAT(refusal, testing::HasSubstr("q.png is made by a.json and b/c.json"));
    EXPECT_THAT(refusal, testing::Not(testing::ContainsRegex("[prs]\\.png")));
    EXPECT_FALSE(std::filesystem::exists(folder / "receipts/claims.stamp"));

    EXPECT_EQ(run("claims receipts receipts/a.json.txt receipts/d.json.txt"), "");
    EXPECT_TRUE(std::filesystem::exists(folder / "receipts/claims.stamp"));
}

TEST(BuiltArt, EveryBuildingLevelHasBothFormsAsWideAsItsPlot) {
    const test::Stage stage;
    const auto config = nlohmann::json::parse(files().read("config.json").value());
    const std::map<int, float> plotWidths = {{1, 648}, {2, 254}, {3, 450}, {5, 450}};
    std::map<int, std::set<int>> stages;
    for (const auto& level : config.at("cfg_build_upgrade"))
        stages[level.at("bid")].insert(level.at("image").get<int>() % 10);

    for (const auto& building : config.at("cfg_build")) {
        const int bid = building.at("bid");
        for (const int n : stages.at(bid)) {
            SCOPED_TRACE(fmt::format("building {}, stage {}", bid, n));
            const Frame still = pictures().get(fmt::format("images/builds/{}/{}.png", bid, n));
            const auto moving = makeNode<Skeleton>(fmt::format("images/builds/{0}/{0}_{1}", bid, n));
            EXPECT_EQ(still.size().width, plotWidths.at(building.at("mod")));
            EXPECT_EQ(moving->size(), still.size());
            EXPECT_TRUE(moving->hasAnimation(fmt::format("{}_{}_animation", bid, n)));
        }
    }
}

// The loading picture stands on its foot at every height, the taller phone showing more of its sky: so its lower
// third, under the city, is the land in front of the walls, which the bars and notices lie over, and not a night that
// a taller phone showed as a dark third of the screen.
TEST(BuiltArt, TheLoadingPicturesLowerThirdIsLand) {
    const test::Stage stage;
    const Bitmap picture = loadBitmap(bundledDataFolder() / "images/loading/bg.png");
    ASSERT_EQ(picture.height, 1600);
    int lit = 0, all = 0;
    for (int y = picture.height * 2 / 3; y < picture.height - 80; y += 2) {
        for (int x = 0; x < picture.width; x += 2, ++all) {
            const Color c = picture.at(x, y);
            if (int(c.r) + c.g + c.b > 3 * 32) ++lit;
        }
    }
    EXPECT_GT(lit, all * 3 / 4) << lit << " of " << all << " pixels are more than night";
}

// The art has no language: outside the braces of an expression, and in the texts quoted inside them, a recipe's
// texts hold no letter. Returns how many texts it read.
int expectNoLetters(const nlohmann::json& node) {
    if (node.is_array()) {
        int texts = 0;
        for (const auto& each : node) texts += expectNoLetters(each);
        return texts;
    }
    if (!node.is_object()) return 0;
    int texts = 0;
    if (node.contains("text")) {
        ++texts;
        const std::string text = node.at("text");
        std::string outside, quoted;
        int depth = 0;
        bool inQuote = false;
        for (const char c : text) {
            if (depth > 0 && c == '\'') {
                inQuote = !inQuote;
            } else if (inQuote) {
                quoted += c;
            } else if (c == '{') {
                ++depth;
            } else if (c == '}') {
                --depth;
            } else if (depth == 0) {
                outside += c;
            }
        }
        const auto letters = [](std::string_view part) {
            return std::any_of(part.begin(), part.end(),
                               [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
        };
        EXPECT_FALSE(letters(outside) || letters(quoted)) << text;
    }
    for (const auto& [key, value] : node.items()) texts += expectNoLetters(value);
    return texts;
}

nlohmann::json readRecipes(const Path& file) {
    return nlohmann::json::parse(readFile(file).value(), nullptr, true, true);
}

// An item's picture never carries a letter, which both languages would share: the time or amount that tells alike
// items apart is written on their slot, through the texts.
TEST(ArtRecipes, TheItemPicturesCarryNoLetters) {
    const auto recipes = readRecipes(Path(QELT_SOURCE_DIR) / "assets/art/icons.json");
    int pictures = 0;
    for (const auto& recipe : recipes.at("make")) {
        if (!recipe.value("picture", "").starts_with("images/icon/tools/")) continue;
        ++pictures;
        expectNoLetters(recipe.value("draw", nlohmann::json()));
    }
    EXPECT_GT(pictures, 0) << "the items' pictures are made in this file";
}

// A building's signs are glyphs and shapes, the same in every language.
TEST(ArtRecipes, TheBuildingsCarryNoLetters) {
    int texts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Path(QELT_SOURCE_DIR) / "assets/art/buildings")) {
        SCOPED_TRACE(entry.path().filename().string());
        texts += expectNoLetters(readRecipes(entry.path()));
    }
    EXPECT_GT(texts, 0) << "the buildings carry signs";
}

}  // namespace
}  // namespace qelt
