#include "framework/image_preload.h"

#include <gtest/gtest.h>

#include "engine/gfx/pictures.h"
#include "engine/scene/custom_events.h"
#include "state/qz.h"
#include "tests/support/stage.h"
#include "tests/support/temp_folder.h"

namespace qelt {
namespace {

class ImagePreloadTest : public testing::Test, public test::Stage {
protected:
    ImagePreloadTest() { files() = Files(home.path()); }
    ~ImagePreloadTest() override {
        qz.reset();
        files() = Files();
    }

    test::TempFolder home;
    int told = 0;

private:
    Subscription _listening = director().events().listen("core", [this](const std::string& text) {
        if (text == "image_init") ++told;
    });
};

// The city's start waits for these pictures, and a picture that the game decodes ahead for other ends, as it does
// for the city's first frame, would hold it up for nothing.
TEST_F(ImagePreloadTest, WaitsForItsOwnPicturesAlone) {
    pictures().loadInBackground("images/loading/bg.png");
    addImageAsync("images/pve/missing.jpg", "images/pve/missing.png");
    EXPECT_EQ(startInitImages(), 0);
    EXPECT_TRUE(isImagesInited());

    addImageAsync("images/pve/back.png", "images/pve/back_ahead.png");
    EXPECT_TRUE(std::filesystem::exists(home / "images/pve/back_ahead.png"));
    EXPECT_EQ(startInitImages(), 1);
    EXPECT_FALSE(isImagesInited());
    step();
    EXPECT_TRUE(isImagesInited());
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace qelt
