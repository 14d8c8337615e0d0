// The game's command line: the window's size, which sets the shape of the phone's screen.
#include "app/options.h"

#include <gtest/gtest.h>

namespace qelt {
namespace {

Options parse(std::vector<std::string> words) {
    words.insert(words.begin(), "qelt");
    words.push_back("--home=/tmp/qelt-options-test");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    return parseOptions(int(argv.size()), argv.data());
}

TEST(Options, TheWindowOpensAtTheSizeAskedOrThePhonesOwn) {
    const Options plain = parse({});
    EXPECT_EQ(plain.windowWidth, 540);
    EXPECT_EQ(plain.windowHeight, 960);
    const Options tall = parse({"--size", "720x1600"});
    EXPECT_EQ(tall.windowWidth, 720);
    EXPECT_EQ(tall.windowHeight, 1600);
    for (const char* bad : {"720", "720x", "x1600", "720x1600x2", "100x100", "tall"}) {
        EXPECT_THROW(parse({"--size", bad}), Error) << bad;
    }
}

}  // namespace
}  // namespace qelt
