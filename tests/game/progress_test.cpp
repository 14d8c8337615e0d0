// The loading scene's unusual paths. The usual ones are the journeys in tests/journeys/launch.
#include "game/progress/progress.h"

#include "engine/ui/label.h"
#include "engine/ui/progress.h"
#include "framework/upward/loading_layer.h"
#include "framework/upward/scene_layer.h"
#include "framework/version.h"
#include "framework/version_manager.h"
#include "standin/server/services/zip_writer.h"
#include "state/fixed_lists.h"
#include "tests/game/geometry.h"
#include "tests/support/phone_fixture.h"

namespace qelt {
namespace {

using enum RunningPlatform;

// Runs the loading scene against scripted server answers. A test calls launch to set the platform,
// the stored preferences and the answers, lets frames pass with wait or step, then checks the
// posts sent, the calls made to the platform and the layout on screen. layout and downloads read
// what launch has started, so they come after it.
class Progress : public test::PhoneFixture {
protected:
    // Answers go by the request's code, or by the address of a download. The rest get none.
    LoadingLayer& launch(RunningPlatform platform, std::map<std::string, std::string> answers) {
        startOn(platform);
        preferences().setInteger("privacy", 1);
        preferences().setString("facebook", std::string(32, 'f'));
        preferences().setInteger("dbversion", 4);
        // emplace leaves an entry that is already there, so a test that passes its own loginEx
        // keeps it, and the others get a login that names a game server.
        answers.emplace("loginEx", "ret:0,ip:game.test");
        // The answers are captured by copy, because serve is still called after launch has
        // returned and its parameter is gone.
        serve = [answers](const std::string& url, const std::string& form) {
            // A request without a form carries its code in the address. For an address with no
            // '?', find gives npos and npos + 1 wraps to 0, so the whole address is parsed; when
            // that yields no code, the address itself is the key.
            const auto code = AnswerPairs::readForm(form.empty() ? url.substr(url.find('?') + 1) : form).text("code");
            const auto found = answers.find(code.empty() ? url : code);
            return found == answers.end() ? std::nullopt : Http::Answer(found->second);
        };
        return runProgressScene();
    }

    // Keeps the order of the requests and any repeats, which the failure cases compare exactly.
    std::vector<std::string> downloads() const {
        std::vector<std::string> urls;
        for (const auto& post : posts) {
            if (post.url.ends_with(".zip")) urls.push_back(post.url);
        }
        return urls;
    }

    // Looked up afresh on each call, so it follows dd.loadingLayer when a new scene replaces the
    // layer.
    static Node& layout() { return dd.loadingLayer->node().child("loading"); }
};

TEST_F(Progress, EachWayTheUpdateCheckCanFailHasItsMessage) {
    // The installed version is 1600, so current asks for no package and the check goes on to the
    // database, while newer, at 1601, asks for package/1600.zip first.
    const std::string current = "min:1600,cur:1600,state:1";
    const std::string newer = "min:1000,cur:1601,db:9";
    const std::string hosts = "0,https://a.test/x/index.html,no-slash,https://b.test/";
    const std::string lost = "showAndroidDialog 2 Network connection error";
    const std::string sorry = "showWeihuText Server maintenance, please try again later. 255~0~0";
    struct Case {
        std::map<std::string, std::string> answers;
        std::string call;
        // A case that leaves this out expects no download at all, not merely an unchecked one.
        std::vector<std::string> downloads = {};
    };
    const Case cases[] = {
        {{}, lost},
        {{{"version", "min:1000,cur:x"}}, lost},
        {{{"version", "min:1,cur:1,state:0"}, {"notice", "a^b^c"}}, sorry},
        {{{"version", "min:1,cur:1,state:0"}}, sorry},
        {{{"version", newer}, {"cdn1", "0"}}, lost},
        {{{"version", newer}, {"cdn1", hosts}},
         "showAndroidDialog 1 Update error",
         {"https://a.test/x/package/1600.zip", "https://b.test/package/1600.zip"}},
        {{{"version", current}, {"cdn2", hosts}},
         "showAndroidDialog 2 Update error",
         {"https://a.test/x/qelt_data4.zip", "https://b.test/qelt_data4.zip"}},
        // A database that arrives and will not open is not fetched for ever.
        {{{"version", current + ",db:9"}, {"cdn2", "0,https://a.test/"}, {"https://a.test/qelt_data9.zip", "junk"}},
         "showAndroidDialog 2 Update error",
         std::vector<std::string>(VersionManager::kMostDatabaseDownloads, "https://a.test/qelt_data9.zip")},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(testing::PrintToString(failure.answers));
        launch(Android, failure.answers);
        wait(4);
        EXPECT_TRUE(called(failure.call));
        EXPECT_EQ(downloads(), failure.downloads);
        // A failed update leaves both stored versions as they were, even where a file for database
        // 9 did arrive.
        EXPECT_EQ(preferences().getInteger("dbversion"), 4);
        EXPECT_EQ(installedVersion(), 1600);
    }
}

TEST_F(Progress, AnIosPackagesFoldersGoFirstNowAndAtTheNextStart) {
    // The same file name lies at two depths, so the text that a.txt gives tells which folder is
    // searched first: "inner" means images/ui goes before resource/ios.
    const auto package = server::makeZip({{"resource/ios/a.txt", "outer"}, {"resource/ios/images/ui/a.txt", "inner"}});
    launch(
        Ios,
        {{"version", "min:1,cur:1601"}, {"cdn1", "0,https://a.test/"}, {"https://a.test/package/1600.zip", package}});
    // Puts a working database in the home under the stored version 4 before time moves on. The
    // answers name no cdn2 host to fetch one from.
    std::filesystem::copy_file(files().bundled() / "data.db", *home / "data4.db");
    wait(3.5F);
    EXPECT_EQ(files().read("a.txt"), "inner");
    EXPECT_EQ(layout().child<Label>("version").text(), "Version 1.6.1601");
    updateVersionSQL();
    EXPECT_EQ(qz.dbmanager.fetchLong("select count(*) from cfg_ui_lang where key = 'chu_label'"), 1);

    // A new Files over the same home stands for the next start: the package is still on disk, but
    // the search order has to come from mountInstalledPackages alone.
    files() = Files(home->path());
    mountInstalledPackages();
    EXPECT_EQ(files().read("a.txt"), "inner");
}

// The iOS side tells no script version before the update check, yet the installed one already follows the phone. A
// desktop has no check, so it starts in English, as it goes on, whatever version a phone left in its home.
TEST_F(Progress, ALoadingSceneSpeaksFromItsFirstFrameAsItWillGoOn) {
    const struct {
        RunningPlatform platform;
        int language;
    } cases[] = {{Ios, kSimplifiedChinese}, {Desktop, kEnglish}};
    for (const auto& [platform, language] : cases) {
        startOn(platform);
        preferences().setInteger("version", 1600);
        qz.locale = "zh_CN";
        // With no request answered, the language can come only from what is already on the device.
        serve = [](const std::string&, const std::string&) { return std::optional<std::string>(); };
        runProgressScene();
        wait(0.1F);
        EXPECT_EQ(qz.lang, language) << int(platform);
        if (platform == Ios) {
            EXPECT_EQ(layout().child<Label>("version").text(), "版本：1.6.1600");
        }
    }
}

TEST_F(Progress, IosAsksAgainWhileTheLoginNamesNoGameServer) {
    // The login succeeds but carries no ip, and launch does not add one to an answer it was given.
    launch(Ios, {{"loginEx", "ret:0"}});
    wait(3.5F);
    EXPECT_EQ(posts.size(), 4U);
    EXPECT_THAT(posts.back().form, testing::StartsWith("code=loginEx"));
}

TEST_F(Progress, ACallbackWaitsForTheLastLayoutLoad) {
    LoadingLayer& layer = launch(Desktop, {{"loginEx", "ret:-1"}});
    int calls = 0;
    layer.onShowAsync([&] { ++calls; }, "Loading");
    EXPECT_EQ(calls, 1) << "nothing was started";

    pop.addAsyncJson("kit/gallery");
    pop.addAsyncJson("kit/card");
    // Two layouts are now awaited. The first finish leaves the tip at 1/2 and holds the callback;
    // the second runs it, taking calls from 1 to 2, so the earlier callback is not run again.
    layer.beginJsons();
    layer.finish();
    layer.onShowAsync([&] { ++calls; }, "Loading");
    EXPECT_EQ(layout().child<Label>("tips").text(), "Loading...1/2");
    EXPECT_EQ(calls, 1);
    layer.finish();
    EXPECT_EQ(calls, 2);
}

TEST_F(Progress, TheIosBarGoesBackOnlyToStartAgain) {
    LoadingLayer& layer = launch(Ios, {{"loginEx", "ret:-1"}});
    const auto after = [&](int progress) {
        layer.setProgress(progress);
        // The bar is given 200 steps to reach its target before it is read.
        step(200);
        return layout().child<ProgressBar>("img_pb_bg/pb_loading").percent();
    };
    EXPECT_EQ(after(50), 50);
    EXPECT_EQ(layout().child("img_pb_bg/tag").child(1).position().x, 298);
    EXPECT_EQ(layout().child("img_pb_bg/tag/top").position().x, 228);
    // These checks build on one another: 30 is below the 50 already reached and is ignored, a
    // negative value starts the bar again at 1, and 150 stops at 100.
    EXPECT_EQ(after(30), 50);
    EXPECT_EQ(after(-5), 1);
    EXPECT_EQ(after(150), 100);
}

// A restart puts a fresh loading layer in the scene's main place, where the scene switch looks for it, at depth 1.
TEST_F(Progress, ARestartPutsTheLoadingLayerInTheMainLayersPlace) {
    launch(Desktop, {{"loginEx", "ret:-1"}});
    step();
    Node& scene = director().scene();
    // Kept only to compare addresses; it is not read through after the restart.
    const Node* first = &scene.child(kSceneLayerTag);
    showProgressScene();
    const Node& layer = scene.child(kSceneLayerTag);
    EXPECT_NE(&layer, first);
    // The cast finds the Node part of the loading layer, so that both sides are addresses of the
    // same kind. A failed cast gives null, which cannot equal a real node's address.
    EXPECT_EQ(&layer, dynamic_cast<const Node*>(dd.loadingLayer.get()));
    EXPECT_EQ(layer.zOrder(), 1);
}

// On iOS the animation stands at (360, 720) on the background; the marker rides the bar 15 up at its share of 596,
// the glow's end 70 behind it.
using IosLoadingGeometry = test::AtPhoneHeights<Progress>;
INSTANTIATE_TEST_SUITE_P(Phones, IosLoadingGeometry, testing::ValuesIn(test::kPhoneHeights));

TEST_P(IosLoadingGeometry, TheAnimationAndTheMarkerStandWhereTheyShould) {
    LoadingLayer& layer = launch(Ios, {{"loginEx", "ret:-1"}});
    const Node& animation = layout().child("img_bg").child(1);
    EXPECT_EQ(animation.position(), (Vec2{360, 720}));
    EXPECT_EQ(animation.zOrder(), 1);
    // The marker's place drops the fraction: 33% of 596 is 196.68, which gives 196, and the glow's
    // end is then at 126. The values rise because the bar ignores a lower one.
    for (const auto& [progress, x] : {std::pair{25, 149.0F}, {33, 196.0F}, {50, 298.0F}, {100, 596.0F}}) {
        layer.setProgress(progress);
        step(200);
        const Node& marker = layout().child("img_pb_bg/tag").child(1);
        EXPECT_EQ(marker.position(), (Vec2{x, 15})) << progress;
        EXPECT_EQ(marker.zOrder(), 3);
        EXPECT_EQ(layout().child("img_pb_bg/tag/top").position().x, x - 70) << progress;
    }
}

}  // namespace
}  // namespace qelt
