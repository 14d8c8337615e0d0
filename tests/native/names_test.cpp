/*
 * Checks that a tag is written in square brackets directly before the name, that an empty tag
 * leaves no brackets, and that the name may be empty.
 */
#include "native/names.h"

#include <gtest/gtest.h>

namespace qelt {
namespace {

TEST(TaggedName, WritesTheTagAgainstTheNameOnlyWhereThereIsOne) {
    const std::tuple<std::string_view, std::string_view, std::string> cases[] = {
        {"IRW", "Varga", "[IRW]Varga"}, {"", "Varga", "Varga"}, {"火焰", "拾荒者", "[火焰]拾荒者"},
        {"IRW", "", "[IRW]"},           {"", "", ""},
    };
    for (const auto& [tag, name, written] : cases) EXPECT_EQ(taggedName(tag, name), written) << tag << name;
}

}  // namespace
}  // namespace qelt
