/*
 * Reads, writes and syncs whole files, and finds game data along an ordered list of folders. An
 * atomic write goes to a file beside the target, which is synced and then renamed over it. Lookup
 * takes the first folder that has the name, and `nameOf` goes the other way, from a path to a
 * name.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/base/diagnostics.h"

namespace qelt {
namespace {

bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        // A call broken off by a signal is tried again, and a partial write goes on with what is
        // left.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(size_t(written));
    }
    return true;
}

bool isFile(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

std::optional<std::string> readFile(const Path& path) {
    if (!isFile(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // The file was opened at its end, so the position is its size.
    std::string content(size_t(in.tellg()), '\0');
    if (!in.seekg(0).read(content.data(), std::streamsize(content.size()))) return std::nullopt;
    return content;
}

void writeFileAtomically(const Path& path, std::string_view content) {
    const std::string aside = path.string() + ".new";
    ::unlink(aside.c_str());
    // With O_EXCL the file is a new one, so mode 0600 applies; an existing file would keep its own
    // mode.
    const int file = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // The order matters: renaming before the content is on the disk could leave the name on an
    // incomplete file after a power cut.
    const bool done =
        file >= 0 && writeAll(file, content) && ::fdatasync(file) == 0 && ::rename(aside.c_str(), path.c_str()) == 0;
    // Closing and unlinking may change errno, so the reason is kept first.
    const int reason = errno;
    if (file >= 0) ::close(file);
    if (!done) {
        ::unlink(aside.c_str());
        throw Error("cannot write {}: {}", path.string(), std::strerror(reason));
    }
    // The rename lasts through a power cut only once the folder is synced too.
    syncFolder(path.has_parent_path() ? path.parent_path() : Path("."));
}

void syncTree(const Path& path) {
    const bool folder = std::filesystem::is_directory(path);
    if (folder) {
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            // Links are not followed, so the walk stays in the tree and cannot go round in a
            // circle.
            if (!entry.is_symlink()) syncTree(entry.path());
        }
    }
    const int file = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    // EINVAL and EROFS are let pass for folders only; for a file they are failures.
    const bool done = file >= 0 && (::fsync(file) == 0 || (folder && (errno == EINVAL || errno == EROFS)));
    const int reason = errno;
    if (file >= 0) ::close(file);
    if (!done) throw Error("cannot sync {}: {}", path.string(), std::strerror(reason));
}

void syncFolder(const Path& folder) {
    const int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool done = file >= 0 && (::fsync(file) == 0 || errno == EINVAL || errno == EROFS);
    const int reason = errno;
    if (file >= 0) ::close(file);
    if (!done) throw Error("cannot sync {}: {}", folder.string(), std::strerror(reason));
}

Path bundledDataFolder() {
    // Taken from the program's own path, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data";
}

Files::Files(Path home, Path bundled) : _home(std::move(home)), _bundled(std::move(bundled)) {
    if (!_home.empty()) _searchPaths.push_back(_home);
    _searchPaths.push_back(_bundled);
}

void Files::addSearchPath(const Path& folder) {
    const Path added = folder;  // `folder` may be one of the entries that are about to move
    std::erase(_searchPaths, added);
    _searchPaths.insert(_searchPaths.begin(), added);
}

std::optional<Path> Files::find(std::string_view name) const {
    for (const Path& folder : _searchPaths) {
        if (Path path = folder / name; isFile(path)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> Files::nameOf(const Path& file) const {
    const Path normal = file.lexically_normal();
    for (const Path& folder : _searchPaths) {
        const Path name = normal.lexically_relative(folder.lexically_normal());
        // For the folder /a/data, the file /a/data/x/y gives "x/y", while /a/other gives
        // "../other" and is passed over. "." is the folder itself, and an empty result means no
        // relative path exists.
        if (!name.empty() && name != "." && *name.begin() != "..") return name.generic_string();
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const {
    const auto path = find(name);
    return path ? readFile(*path) : std::nullopt;
}

Files& files() {
    static Files instance;
    return instance;
}

}  // namespace qelt
