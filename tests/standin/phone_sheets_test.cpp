// The stand-in phone's own sheets speak the phone's language, the network's name in their titles included.
#include <gtest/gtest.h>

#include "engine/base/preferences.h"
#include "engine/ui/widget.h"
#include "native/phone.h"
#include "standin/phone/stand_in_phone.h"
#include "tests/support/stage.h"

namespace qelt {
namespace {

// The preferences are shared by the whole process, so each test begins with fresh ones and leaves
// fresh ones behind. Members outlive the destructor's body, hence the explicit reset: the phone is
// gone before its preferences are replaced.
struct PhoneSheets : testing::Test, test::Stage {
    PhoneSheets() { preferences() = Preferences(); }
    ~PhoneSheets() override {
        phone.reset();
        preferences() = Preferences();
    }

    void startOn(std::string language) {
        phone.emplace(standin::PhoneOptions{.platform = RunningPlatform::Android, .language = std::move(language)});
    }
    // Steps the stage before it reads the title out of the widget tree, so a sheet must have been
    // asked for first.
    std::string shownTitle() {
        step();
        return scene().child<Widget>("phone").child<Widget>(Tag(3)).child<Widget>("title").text();
    }

    std::optional<standin::StandInPhone> phone;
};

TEST_F(PhoneSheets, TheSignInSheetsAreTitledInThePhonesLanguage) {
    const AndroidSide::ChooserTexts texts{"Login", "New Game", "Binded G+ Account", "Start new game in"};
    for (const auto& [language, chooser, facebook] :
         {std::tuple{"en", "Play Games", "Facebook"}, std::tuple{"zh_CN", "Play 游戏", "Facebook"}}) {
        startOn(language);
        phone->phone().android->showGooglePlayGame([](const std::string&) {}, texts);
        EXPECT_EQ(shownTitle(), chooser) << language;
        // A new phone and fresh preferences, so that the next title cannot be one left by the
        // first sheet.
        phone.reset();
        preferences() = Preferences();

        startOn(language);
        phone->phone().android->showGooglePlay(SocialKind::Facebook, [](const std::string&) {});
        EXPECT_EQ(shownTitle(), facebook) << language;
    }
}

}  // namespace
}  // namespace qelt
