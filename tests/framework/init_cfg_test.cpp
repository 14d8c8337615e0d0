#include "framework/init_cfg.h"

#include <gtest/gtest.h>

#include "framework/upward/loading_layer.h"
#include "state/dd.h"
#include "state/qz.h"
#include "tests/support/game_config.h"
#include "tests/support/stage.h"

namespace qelt {
namespace {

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

    stage.wait(4.3f);
    EXPECT_FALSE(dd.Cfg_Alchemist_Lv.empty());
    EXPECT_EQ(logins, 0);
    stage.wait(0.2f);
    EXPECT_EQ(logins, 1);

    dd.reset();
    qz.reset();
}

}  // namespace
}  // namespace qelt
