/*
 * Installs zip archives into a temporary home folder and compares the files found there with those
 * that should be there. The fixture writes each archive to the same path and leaves it out of its
 * listing, so two listings differ only by what an install did. Packages go into a folder named
 * after the version they start from, and count only once the version they lead to is the stored
 * one. The last tests stop an install at different sizes and check that the earlier state still
 * holds.
 */
#include "native/packages.h"

#include "native/archive.h"
#include "standin/server/services/zip_writer.h"
#include "tests/support/kill.h"
#include "tests/support/temp_folder.h"

namespace qelt {
namespace {

using server::ZipEntry;
using testing::ElementsAre;

// The zero byte belongs to the header that SQLite files start with. It is added as a character
// because a string literal converted to std::string ends at its first zero.
const std::string kDatabase = std::string("SQLite format 3") + '\0' + "rows";

class Packages : public testing::Test {
protected:
    Path zip(const std::vector<ZipEntry>& entries) { return save(server::makeZip(entries)); }
    Path save(const std::string& bytes) {
        writeFileAtomically(_archive, bytes);
        return _archive;
    }

    // Every file but the archive, with its content.
    std::map<Path, std::string> everything() const {
        std::map<Path, std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_outer.path())) {
            // A file that cannot be read is listed as "?", so it still shows up in a comparison.
            if (!entry.is_directory() && entry != _archive) found[entry] = readFile(entry).value_or("?");
        }
        return found;
    }

    // Members are initialised in this order, and each path needs the one before it. The home lies
    // one level inside the temporary folder, so a file written to ../ still lands where
    // everything() looks.
    test::TempFolder _outer;
    Path _home = _outer / "home";
    Path _archive = _home / "incoming.zip";
    bool _made = std::filesystem::create_directories(_home);
};

TEST_F(Packages, AHostileOrDamagedPackageChangesNothing) {
    installPackage(zip({{"a.txt", "old"}}), _home, 1000, 1001);
    const auto before = everything();

    // These are paths that climb out of the folder or start at the root, and names of preference
    // or database files, even with ./ in front or other capitals.
    const ZipEntry hostile[] = {
        {"../out.txt", "x"},        {"images/../../../out.txt", "x"}, {(_outer / "out.txt").string(), "x"},
        {"..\\out.txt", "x"},       {"images", "/etc", true},         {"preferences.json", "{}"},
        {"./Preferences.JSON", ""}, {"data7.db", kDatabase},          {"version/1000/data.db-wal", "x"},
    };
    for (const auto& entry : hostile) {
        // A harmless entry comes first, so a.txt would already read "new" if entries were put in
        // place before all of them had been checked.
        EXPECT_THROW(installPackage(zip({{"a.txt", "new"}, entry}), _home, 1000, 1002), Error) << entry.name;
        EXPECT_EQ(everything(), before) << entry.name;
    }

    std::string flipped = server::makeZip({{"a.txt", "new"}, {"b.txt", "unspoilt"}});
    // One changed bit leaves the sizes right and only the content's checksum wrong. The word can
    // be found in the bytes only because makeZip stores contents uncompressed.
    flipped[flipped.find("unspoilt")] ^= 1;
    for (const auto& bytes : {flipped, flipped.substr(0, 60), std::string("<html>")}) {
        EXPECT_THROW(installPackage(save(bytes), _home, 1000, 1002), Error);
        EXPECT_EQ(everything(), before);
    }
}

TEST_F(Packages, TheSizeLimitCountsAllEntries) {
    const Path archive = zip({{"a", std::string(60, 'a')}, {"b", std::string(40, 'b')}});
    // 60 + 40 is exactly the limit and passes. At 99 each entry would still fit alone, but not
    // both.
    EXPECT_EQ(unpackArchive(archive, _home / "out", 100).size(), 2U);
    EXPECT_THROW(unpackArchive(archive, _home / "out", 99), Error);
}

TEST_F(Packages, ABombIsRefusedBeforeItsFileIsWrittenAndOneThatLiesIsCutShort) {
    const Path folder = _home / "out";
    EXPECT_THROW(unpackArchive(save(server::makeZipBomb(1 << 20)), folder, 1000), Error);
    EXPECT_FALSE(std::filesystem::exists(folder / "data.db"));

    // The bomb now declares 10 bytes and passes a check of its declared size, so unpacking itself
    // has to stop it. The next archive lies the other way, declaring far more than its three
    // bytes.
    EXPECT_THROW(unpackArchive(save(server::declaringSize(server::makeZipBomb(1 << 20), 10)), folder, 1000), Error);
    EXPECT_THROW(unpackArchive(save(server::declaringSize(server::makeZip({{"a", "abc"}}), 0xfffffff0)), folder),
                 Error);
}

TEST_F(Packages, OnlyThePackagesThatLedToTheStoredVersionCount) {
    installPackage(zip({{"images/a.png", "first"}}), _home, 999, 1005);
    // The entry repeats the folder of its own package. That prefix is not doubled: the file ends
    // up in version/1005/resource/ios.
    installPackage(zip({{"version/1005/resource/ios/a.png", "second"}}), _home, 1005, 1010);
    const Path first = _home / "version/999";
    const Path second = _home / "version/1005";
    EXPECT_EQ(readFile(first / "images/a.png"), "first");
    EXPECT_EQ(readFile(second / "resource/ios/a.png"), "second");

    EXPECT_THAT(installedPackages(_home, 1010), ElementsAre(first, second));
    // With 1005 stored, the package from 1005 to 1010 is on disk but has not led anywhere yet, so
    // only the first counts.
    EXPECT_THAT(installedPackages(_home, 1005), ElementsAre(first)) << "killed before the version was stored";
    EXPECT_THAT(installedPackages(_home, 1600), ElementsAre()) << "a newer app";
}

TEST_F(Packages, ADatabaseArchiveYieldsOnlyItsDatabase) {
    const Path database = _home / "data7.db";
    // The entry is called data.db, but its content goes to the path given, data7.db; the other
    // entry is left out.
    installDatabase(zip({{"preferences.json", "{}"}, {"data.db", kDatabase}}), database);
    const std::map<Path, std::string> installed{{database, kDatabase}};
    EXPECT_EQ(everything(), installed);

    // An entry named data7.db without the database header is refused, and so is a proper database
    // under another name.
    EXPECT_THROW(installDatabase(zip({{"data7.db", "junk"}}), database), Error);
    EXPECT_THROW(installDatabase(zip({{"readme.txt", kDatabase}}), database), Error);
    EXPECT_EQ(everything(), installed);
}

// The kill lands at these sizes of the largest file that the work writes, the last of them past its end.
const std::vector<std::uint64_t> kKillPoints{0, 1, 4096, 19'999, 20'000};
// This equals the last kill point: 19'999 stops the largest file one byte short, and 20'000 lets
// it finish.
constexpr std::uint64_t kLargest = 20'000;

TEST_F(Packages, AKillDuringAnInstallKeepsWhatWasInstalled) {
    installPackage(zip({{"a.txt", "first"}}), _home, 999, 1005);
    const Path first = _home / "version/999", second = _home / "version/1005";
    const Path archive = zip({{"images/big.png", std::string(kLargest, 'p')}, {"b.txt", "second"}});
    for (const std::uint64_t bytes : kKillPoints) {
        const auto ending = test::runKilledAt(bytes, [&] { installPackage(archive, _home, 1005, 1010); });
        ASSERT_EQ(ending, bytes < kLargest ? test::Ending::Killed : test::Ending::Finished) << bytes;
        EXPECT_EQ(readFile(first / "a.txt"), "first");
        EXPECT_THAT(installedPackages(_home, 1005), ElementsAre(first)) << "the version is not yet stored";
        // The folder of the new version may appear only when it is complete, so after a kill it
        // must not exist at all.
        EXPECT_EQ(std::filesystem::exists(second), ending == test::Ending::Finished) << "killed at " << bytes;
    }
    // Installing once more over the finished folder has to work, as happens when the client
    // stopped before storing the new version.
    installPackage(archive, _home, 1005, 1010);
    EXPECT_EQ(readFile(second / "b.txt"), "second");
    EXPECT_THAT(installedPackages(_home, 1010), ElementsAre(first, second));
}

TEST_F(Packages, AKillDuringADatabaseInstallKeepsTheOldDatabase) {
    const Path database = _home / "data7.db";
    writeFileAtomically(database, kDatabase);
    // The database is padded to exactly kLargest bytes, so the shared kill points fall inside it.
    const std::string newer = kDatabase + std::string(kLargest - kDatabase.size(), 'n');
    const Path archive = zip({{"data.db", newer}});
    for (const std::uint64_t bytes : kKillPoints) {
        const auto ending = test::runKilledAt(bytes, [&] { installDatabase(archive, database); });
        ASSERT_EQ(ending, bytes < kLargest ? test::Ending::Killed : test::Ending::Finished) << bytes;
        EXPECT_EQ(readFile(database), ending == test::Ending::Killed ? kDatabase : newer) << "killed at " << bytes;
    }
}

}  // namespace
}  // namespace qelt
