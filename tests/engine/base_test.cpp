/*
 * Checks signals whose slots change while they run, handles that outlast their owner, preferences
 * kept in a file, and file lookup over several folders. The file tests work in temporary folders
 * of their own and build a new Preferences wherever they need to see what reached the disk.
 * `test::Complaints` is declared just before the calls whose diagnostics are counted.
 */
#include <gmock/gmock.h>

#include "engine/base/handle.h"
#include "engine/base/preferences.h"
#include "engine/base/signal.h"
#include "tests/support/complaints.h"
#include "tests/support/kill.h"
#include "tests/support/temp_folder.h"

namespace qelt {
namespace {

TEST(Signal, SurvivesChangesToItsListWhileEmitting) {
    Signal<> signal;
    std::string calls;
    Subscription first, second, late;
    first = signal.connect([&] {
        // The slot goes on using its captures after dropping its own subscription, so the signal
        // has to keep the callable alive until it returns.
        first.reset();
        second.reset();
        late = signal.connect([&] { calls += 'c'; });
        calls += 'a';
    });
    second = signal.connect([&] { calls += 'b'; });
    signal.emit();
    // The second slot was dropped before its turn, and the one connected during the emission waits
    // for the next: "a" now, then "c".
    EXPECT_EQ(calls, "a");
    signal.emit();
    EXPECT_EQ(calls, "ac");
}

TEST(Signal, KeepsConnectingOrderAndOutlivesNothing) {
    std::string calls;
    Subscription a, b, c;
    {
        Signal<char> signal;
        a = signal.connect([&](char x) { calls += x; });
        b = signal.connect([&](char x) { calls += char(x + 1); });
        c = signal.connect([&](char x) { calls += char(x + 2); });
        b.reset();
        signal.emit('a');
        // A subscription connected again goes to the end, not to its old place: the first emission
        // gives "ac", the second "a", "c" and then 'a' + 3, "d".
        b = signal.connect([&](char x) { calls += char(x + 3); });
        signal.emit('a');
        EXPECT_FALSE(signal.empty());
    }
    EXPECT_EQ(calls, "acacd");
    a.reset();  // after the signal has gone
    EXPECT_FALSE(a);
}

TEST(Handle, ThrowsInPlaceOfDangling) {
    auto owner = std::make_shared<int>(7);
    const Handle<int> handle = owner;
    EXPECT_EQ(*handle, 7);
    owner.reset();
    EXPECT_FALSE(handle);
    EXPECT_THROW(*handle, Error);
}

TEST(Preferences, PersistPrivatelyAndTellMissingFromZero) {
    const test::TempFolder home;
    Preferences(home / "p").setInteger("lang", 0);
    const Preferences again(home / "p");
    EXPECT_TRUE(again.has("lang"));
    EXPECT_FALSE(again.has("uuid"));
    // A missing integer also reads as 0, so only `has` tells it from the stored 0 of "lang".
    EXPECT_EQ(again.getInteger("uuid"), 0);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(home / "p").permissions(), perms::owner_read | perms::owner_write);
}

TEST(Preferences, ADamagedFileStartsEmpty) {
    const test::TempFolder home;
    // JSON that breaks off before its value.
    writeFileAtomically(home / "p", "{\"lang\": ");
    test::Complaints complaints;
    EXPECT_FALSE(Preferences(home / "p").has("lang"));
    EXPECT_EQ(complaints.diagnostics.size(), 1u);
}

TEST(Preferences, AKillAtAnyByteOfAWriteKeepsWhatWasStored) {
    const test::TempFolder home;
    const Path file = home / "p";
    Preferences(file).setString("uuid", "first-device");
    const std::uint64_t size = readFile(file)->size();
    // The value alone is twice as long as the whole first file, so a write limited to 2 * size
    // bytes or fewer can't be complete.
    const std::string value(2 * size, 'x');
    int killed = 0;
    for (std::uint64_t bytes = 0; bytes <= 3 * size; ++bytes) {
        const auto ending = test::runKilledAt(bytes, [&] { Preferences(file).setString("lang", value); });
        ASSERT_NE(ending, test::Ending::Failed) << bytes;
        killed += ending == test::Ending::Killed;
        test::Complaints complaints;
        const Preferences after(file);
        ASSERT_EQ(after.getString("uuid"), "first-device") << "killed at " << bytes;
        // After a kill the new key must be absent, which reads as an empty string; after a
        // finished write it must be there in full.
        ASSERT_EQ(after.getString("lang"), ending == test::Ending::Killed ? "" : value) << bytes;
        EXPECT_TRUE(complaints.diagnostics.empty());
        // Brings the file back to "uuid" alone, so that each round starts from the same state.
        Preferences(file).remove("lang");
    }
    // The limits from 0 to 2 * size are 2 * size + 1 rounds that must all be cut short, one more
    // than the bound.
    EXPECT_GT(killed, int(2 * size));
}

TEST(Files, TheNewestSearchPathWins) {
    const test::TempFolder home, bundled, package;
    writeFileAtomically(bundled / "a", "old");
    writeFileAtomically(package / "a", "new");
    Files found(home.path(), bundled.path());
    EXPECT_EQ(found.read("a"), "old");
    found.addSearchPath(package.path());
    EXPECT_EQ(found.read("a"), "new");
    EXPECT_FALSE(found.exists("b"));
}

// What is kept across starts names a file as `find` takes it, so a moved folder still finds it.
TEST(Files, NameAFileBelowASearchPathAsFindTakesIt) {
    const test::TempFolder home, bundled, elsewhere;
    std::filesystem::create_directories(bundled / "images/city");
    writeFileAtomically(bundled / "images/city/farm.png", "farm");
    writeFileAtomically(home / "a", "a");
    const Files found(home.path(), bundled.path());
    EXPECT_EQ(found.nameOf(bundled / "images/city/farm.png"), "images/city/farm.png");
    EXPECT_EQ(found.nameOf(bundled / "images/ui/../city/./farm.png"), "images/city/farm.png");
    EXPECT_EQ(found.read(*found.nameOf(bundled / "images/city/farm.png")), "farm");
    EXPECT_EQ(found.nameOf(home / "a"), "a");
    // Another folder, a path that climbs out through "..", the search folder itself and a relative
    // path: none of them lies below a search path, so none has a name.
    for (const Path& outside : {elsewhere / "a", bundled / "../a", bundled.path(), Path("images/city/farm.png")}) {
        EXPECT_EQ(found.nameOf(outside), std::nullopt) << outside;
    }
}

}  // namespace
}  // namespace qelt
