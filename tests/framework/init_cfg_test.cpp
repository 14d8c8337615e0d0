/*
 * Checks the two ways the config tables reach dd: initCfgInSteps() fills them over time behind a
 * loading layer and then logs in, while initCfg() fills them in one call, from tables read ahead
 * by readConfigAhead() where these still fit the open database. dd and qz are global, so each test
 * resets both when it is done with them.
 */
#include "framework/init_cfg.h"

#include <gmock/gmock.h>

#include "engine/gfx/pictures.h"
#include "framework/upward/loading_layer.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/qz.h"
#include "tests/support/complaints.h"
#include "tests/support/game_config.h"
#include "tests/support/stage.h"
#include "tests/support/temp_folder.h"

namespace qelt {
namespace {

// Is node and loading layer at once, so the scene can hold it while the loader reports to it; only
// the progress is kept.
struct ProgressRecorder : Node, LoadingLayer {
    int progress = 0;

    Node& node() override { return *this; }
    void setProgress(int percent) override { progress = percent; }
    void setTips(const std::string&) override {}
    void setLabelColor(Color) override {}
    void beginJsons(std::function<void()>, const std::string&) override {}
    void finish() override {}
    void onShowAsync(std::function<void()>, const std::string&) override {}
};

TEST(InitCfgTest, OnIosTheTablesFillOneByOneAndTheLoginComesLast) {
    test::Stage stage;
    auto& layer = stage.scene().add<ProgressRecorder>();
    qz.dbmanager = test::gameDatabase();
    int logins = 0;

    initCfgInSteps(layer, [&] { ++logins; });
    EXPECT_TRUE(dd.cfgUnionTec.empty());

    stage.wait(1.2f);
    EXPECT_FALSE(dd.cfgEquip.empty());
    EXPECT_EQ(layer.progress, 60);
    EXPECT_TRUE(dd.cfgCrystal.empty());

    // At 5.5 seconds in all, the last table looked at is filled and the login still waits; it
    // comes within the next 0.2.
    stage.wait(4.3f);
    EXPECT_FALSE(dd.Cfg_Alchemist_Lv.empty());
    EXPECT_EQ(logins, 0);
    stage.wait(0.2f);
    EXPECT_EQ(logins, 1);

    dd.reset();
    qz.reset();
}

// The tables read ahead are taken only from the file that the database has open, and only while that file is as they
// were read from it. Where they come from shows through a change that the open database has made and not yet
// written: a load of its own sees it, the file does not.
TEST(InitCfgTest, TablesReadAheadAreTakenOnlyFromTheOpenFileAsItWas) {
    enum class Ahead { None, Taken, OtherFile };
    struct Case {
        Ahead ahead;
        int maxlevel;
    };
    for (const auto [ahead, maxlevel] : {Case{Ahead::None, 32}, Case{Ahead::Taken, 31}, Case{Ahead::OtherFile, 32}}) {
        test::Stage stage;
        // Inline loading is what makes the None case: readConfigAhead() is called there too, but
        // leaves nothing to take.
        pictures().setLoading(ahead == Ahead::None ? Pictures::Loading::Inline : Pictures::Loading::Threaded);
        const test::TempFolder home;
        const auto copy = [&](const std::string& name) {
            std::filesystem::copy_file(bundledDataFolder() / "data.db", home / name);
            Database database;
            database.create(home / name);
            database.runScript("update cfg_build set maxlevel = 31 where bid = 1; drop table cfg_crystal");
        };
        copy("data.db");
        copy("other.db");
        test::Complaints complaints;

        readConfigAhead(home / (ahead == Ahead::OtherFile ? "other.db" : "data.db"));
        qz.dbmanager.create(home / "data.db");
        // The transaction stays open, so 32 is seen only through qz.dbmanager while the file still
        // holds 31. It has to come before initCfg(), which is where the two sources part.
        qz.dbmanager.runScript("begin; update cfg_build set maxlevel = 32 where bid = 1");
        initCfg();

        const std::string described = fmt::format("case {}", int(ahead));
        EXPECT_EQ(dd.cfgBuilding[1].maxlevel, maxlevel) << described;
        // The dropped table is reported once, whether the tables were read ahead or loaded now.
        EXPECT_THAT(complaints.diagnostics, testing::ElementsAre(testing::HasSubstr("no table cfg_crystal")))
            << described;
        Config own;
        loadConfig(own, qz.dbmanager);
        EXPECT_EQ(dd.cfgBuildingOrder, own.cfgBuildingOrder) << described;
        EXPECT_EQ(dd.cfgProp.size(), own.cfgProp.size()) << described;
        EXPECT_FALSE(dd.cfgEquip.empty()) << described;
        dd.reset();
        qz.reset();
    }
}

}  // namespace
}  // namespace qelt
