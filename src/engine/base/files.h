// Files: the writable home folder, the search path for game data, and whole-file reads and writes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qelt {

using Path = std::filesystem::path;

std::optional<std::string> readFile(const Path& path);
// Readers see the old content or the new, also after a kill or a power cut. Only the owner may read the file. Throws on
// failure.
void writeFileAtomically(const Path& path, std::string_view content);
// Waits until the file, or every file and folder below the folder, is on the disk. Throws on failure.
void syncTree(const Path& path);
// Waits until the folder's entries, a rename in it among them, are on the disk. A file system that cannot sync a
// folder is left as it is; any other failure throws.
void syncFolder(const Path& folder);

// The folder "data" beside the running program, where the build puts the game's files.
Path bundledDataFolder();

class Files {
public:
    // Names are looked up in `home` first, then in `bundled`.
    explicit Files(Path home = {}, Path bundled = bundledDataFolder());

    const Path& home() const { return _home; }
    const Path& bundled() const { return _bundled; }

    // The folder goes before all others; adding it again only moves it there.
    void addSearchPath(const Path& folder);
    const std::vector<Path>& searchPaths() const { return _searchPaths; }

    // An absolute name is taken as it is.
    std::optional<Path> find(std::string_view name) const;
    // The name of a file below a search folder, as `find` takes it: one that a moved home or data folder still finds,
    // where the file's own path would not. Empty for a file outside them.
    std::optional<std::string> nameOf(const Path& file) const;
    bool exists(std::string_view name) const { return find(name).has_value(); }
    std::optional<std::string> read(std::string_view name) const;

private:
    Path _home;
    Path _bundled;
    std::vector<Path> _searchPaths;
};

// The running game's files; assign to it to move to another home folder.
Files& files();

}  // namespace qelt
