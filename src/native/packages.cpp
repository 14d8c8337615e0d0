/*
 * Unpacks a downloaded archive beside itself, checks what came out, syncs it and only then renames
 * it into place. An installed package lies in a folder named for the version it updates, with a
 * file in it that tells the version it leads to; `installedPackages` follows these pairs backwards
 * from a given version. As `fs::rename` does not cross file systems, an archive must lie on the
 * same one as its destination.
 */
#include "native/packages.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/base/diagnostics.h"
#include "engine/base/preferences.h"
#include "native/archive.h"
#include "native/form.h"

namespace qelt {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPackagesFolder = "version";
constexpr std::string_view kTargetFile = ".target";  // in a package's folder: the version it leads to

// An archive unpacked beside itself, for as long as this lives.
class Unpacked {
public:
    explicit Unpacked(const Path& archive) : _folder(archive.string() + ".unpacked") {
        // Set before unpacking, so that an archive that fails halfway is removed too. Once the
        // folder has been renamed away there is nothing left to remove.
        _cleanUp = Subscription([folder = _folder] {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        });
        _files = unpackArchive(archive, _folder);
    }

    const Path& folder() const { return _folder; }
    const std::vector<Path>& files() const { return _files; }

private:
    Path _folder;
    Subscription _cleanUp;
    std::vector<Path> _files;
};

// Compares in lower case, so "Game.DB" is caught as well. The ".db-" covers a database's side
// files, such as "game.db-wal".
bool isProtected(const Path& file) {
    std::string name = file.filename().string();
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name == kPreferencesFile || name.ends_with(".db") || name.find(".db-") != name.npos;
}

bool isSqliteFile(const Path& file) {
    constexpr std::string_view kMagic = "SQLite format 3";
    // A missing or shorter file leaves zero bytes here, which never equal the magic.
    std::string start(kMagic.size(), '\0');
    std::ifstream(file, std::ios::binary).read(start.data(), std::streamsize(start.size()));
    return start == kMagic;
}

// A file at the top of the archive with the wanted name wins; otherwise a lone ".db" in any folder
// will do. Two candidates give none rather than a guess.
std::optional<Path> databaseAmong(const std::vector<Path>& files, const Path& wanted) {
    std::vector<Path> databases;
    for (const auto& file : files) {
        if (file == wanted) return file;
        if (file.extension() == ".db") databases.push_back(file);
    }
    return databases.size() == 1 ? std::optional(databases.front()) : std::nullopt;
}

}  // namespace

Path packageFolder(const Path& home, int from) {
    return home / kPackagesFolder / std::to_string(from);
}

void installPackage(const Path& archive, const Path& home, int from, int to) {
    const Unpacked package(archive);
    for (const auto& file : package.files()) {
        if (isProtected(file)) throw Error("a package may not hold \"{}\"", file.string());
    }
    // An archive may name its files from the home folder, the package's own folder included.
    const Path named = packageFolder(package.folder(), from);
    if (fs::is_directory(named)) {
        // With `from` 5, "version/5/a.txt" becomes "a.txt" and replaces one already there.
        fs::copy(named, package.folder(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::remove_all(named);
    }
    // Written before the rename, so an installed folder never appears without its target.
    writeFileAtomically(package.folder() / kTargetFile, std::to_string(to));

    const Path folder = packageFolder(home, from);
    fs::create_directories(folder.parent_path());
    fs::remove_all(folder);  // not in use: at most the remains of an install that was never recorded
    syncTree(package.folder());
    fs::rename(package.folder(), folder);
    syncFolder(folder.parent_path());
}

std::vector<Path> installedPackages(const Path& home, int version) {
    std::map<std::int64_t, int> sourceOf;
    std::error_code noFolder;
    for (const auto& entry : fs::directory_iterator(home / kPackagesFolder, noFolder)) {
        const auto from = wholeNumber(entry.path().filename().string());
        const auto to = wholeNumber(readFile(entry.path() / kTargetFile).value_or(""));
        // Keyed by target. Of 3 to 7 and 5 to 7, the step from 5 stays. As `from` is below `to`,
        // the walk below only goes down and must end.
        if (from && to && *from < *to) sourceOf[*to] = std::max(sourceOf[*to], int(*from));
    }
    std::vector<Path> folders;
    // With steps 3 to 5 and 5 to 7, version 7 yields folder 5, then 3 in front of it; no step
    // leads to 3, so the walk stops.
    while (const auto step = sourceOf.extract(version)) {
        version = step.mapped();
        folders.insert(folders.begin(), packageFolder(home, version));
    }
    return folders;
}

void installDatabase(const Path& archive, const Path& database) {
    const Unpacked content(archive);
    const auto file = databaseAmong(content.files(), database.filename());
    if (!file || !isSqliteFile(content.folder() / *file)) throw Error("the archive holds no database");
    // A journal left by the file being replaced would be played back into the new one.
    for (const char* ending : {"-journal", "-wal", "-shm"}) fs::remove(database.string() + ending);
    syncTree(content.folder() / *file);
    fs::rename(content.folder() / *file, database);
    syncFolder(database.has_parent_path() ? database.parent_path() : Path("."));
}

}  // namespace qelt
