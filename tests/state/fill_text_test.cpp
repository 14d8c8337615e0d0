#include <gtest/gtest.h>

#include "state/lang.h"

namespace qelt {
namespace {

TEST(FillTextOnce, FillsEachPlaceholderOnceAndLeavesWhatTheParametersHold) {
    EXPECT_EQ(fillTextOnce("{0} removed {1}.", {"Sly {1}", "Pip"}), "Sly {1} removed Pip.");
    EXPECT_EQ(fillTextOnce("{1} then {0}, {0}", {"a", "b"}), "b then a, a");
    EXPECT_EQ(fillTextOnce("{0}\\n{2} {x}", {"a\\n"}), "a\\n\n{2} {x}");
    EXPECT_EQ(fillTextOnce("{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}), "ten");
}

// A player's words are filled in as they stand; the game's own parameters are still read again in turn.
TEST(FillTextOnce, LangStringFillsInOnePassWhenAPlayerWroteAParameter) {
    EXPECT_EQ(langString("{0} found {1} × {2}", {playerText("{2}{1}\\n"), "Wood", 3}), "{2}{1}\\n found Wood × 3");
    EXPECT_EQ(langString("{0} found {1} × {2}", {"{2}{1}", "Wood", 3}), "3Wood found Wood × 3");
    EXPECT_EQ(langString("{0}\\n{1}", {"a", playerText("b")}), "a\nb");
}

}  // namespace
}  // namespace qelt
