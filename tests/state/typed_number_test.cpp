/*
 * Checks two readings of typed text that differ only in what they do with a finite number beyond a
 * Long: typedWholeNumber() refuses it, typedHeldNumber() stops at the nearer end.
 */
#include "state/rules/typed_number.h"

#include <gtest/gtest.h>

namespace qelt {
namespace {

TEST(TypedNumber, WholePartOfWhatReadsAsAFiniteNumberThatFitsALong) {
    // The whole text must be a number, though blanks around it are allowed, and the fraction is
    // cut towards zero, so -0.5 gives 0. The last case is 2^63 - 1024, the largest double below
    // 2^63.
    const std::pair<const char*, std::optional<Long>> cases[]{
        {"0", 0},
        {"12", 12},
        {"2.9", 2},
        {"-1", -1},
        {"-0.5", 0},
        {" 7 ", 7},
        {"1e3", 1000},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12ab", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e19", std::nullopt},
        {"-1e19", std::nullopt},
        {"9223372036854775807", std::nullopt},  // rounds up to 2^63 as a double
        {"9223372036854774784", 9223372036854774784},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(typedWholeNumber(text), number) << text;
}

TEST(TypedNumber, AHeldNumberStopsAtTheEndsOfALong) {
    constexpr Long kMax = std::numeric_limits<Long>::max(), kMin = std::numeric_limits<Long>::min();
    // Infinity is refused rather than held at an end, since only finite numbers are clamped.
    const std::pair<const char*, std::optional<Long>> cases[]{
        {"2.7", 2},
        {"9e99", kMax},
        {"9223372036854775807", kMax},
        {"-9e99", kMin},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(typedHeldNumber(text), number) << text;
}

}  // namespace
}  // namespace qelt
