// Every screen key that a header declares opens something: it has its row in the registry, and the row its layout.
#include <fstream>
#include <regex>
#include <set>

#include "app/screens/screens.h"
#include "engine/ui/layout.h"
#include "framework/popups.h"

namespace qelt {
namespace {

// The keys as `framework/screens/` declares them, read from the headers so that a new one is checked too.
std::set<std::string> declaredKeys() {
    const std::regex declaration(R"re(inline constexpr ScreenKey<.*> \w+\{"([^"]+)"\})re");
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::directory_iterator(Path(QELT_SOURCE_DIR) / "src/framework/screens")) {
        std::ifstream header(entry.path());
        for (std::string line; std::getline(header, line);) {
            if (std::smatch found; std::regex_search(line, found, declaration)) keys.insert(found[1]);
        }
    }
    return keys;
}

TEST(ScreenRows, EveryDeclaredKeyHasItsRowAndEveryRowItsLayout) {
    const std::set<std::string> declared = declaredKeys();
    ASSERT_GT(declared.size(), 100u);
    pop = {};
    registerScreens();
    for (const std::string& key : declared) EXPECT_TRUE(pop.isRegistered(ScreenName{key})) << key;
    for (const ScreenName key : pop.keys()) {
        EXPECT_TRUE(declared.contains(std::string(key.name))) << key.name << " is registered under no declared key";
        EXPECT_TRUE(hasLayout(pop.layoutOf(key))) << key.name << " has no layout " << pop.layoutOf(key);
    }
    pop = {};
}

}  // namespace
}  // namespace qelt
