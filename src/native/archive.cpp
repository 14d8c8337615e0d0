/*
 * Unpacks a zip archive into a folder, entry by entry in the archive's own order. An entry's name
 * and kind are checked before any of its bytes are written. One byte allowance is passed by
 * reference from entry to entry and shrinks with what comes out, so the limit holds for the
 * archive as a whole. The first failure throws and ends the run, with the earlier files still on
 * disk.
 */
#include "native/archive.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <fstream>

#include "engine/base/diagnostics.h"

namespace qelt {
namespace {

constexpr zip_int64_t kMostEntries = 50'000;

// Only a whole ".." component is refused, so "a..b" passes; "a/./b" comes back as "a/b".
Path checkedPath(const std::string& name) {
    const Path path(name);
    // A backslash or a colon would make a separator or a drive on another system.
    const bool escapes = name.empty() || path.is_absolute() || name.find_first_of("\\:") != name.npos ||
                         std::find(path.begin(), path.end(), "..") != path.end();
    if (escapes) throw Error("the archive's entry \"{}\" leaves its folder", name);
    return path.lexically_normal();
}

// The upper 16 bits hold the Unix mode: 0xA1FF0000 gives the kind 0xA000, a link, which is
// refused. Kind 0 means that no Unix mode was recorded, and passes.
bool isFileOrFolder(zip_t* zip, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0) return false;
    const auto kind = (attributes >> 16) & S_IFMT;
    return kind == 0 || kind == S_IFREG || kind == S_IFDIR;
}

// Counts the bytes that really come out, whatever the entry declares. Reading to the end verifies the checksum.
void extract(zip_t* zip, zip_uint64_t index, const Path& target, std::uint64_t& allowance) {
    zip_stat_t declared;
    const bool known = zip_stat_index(zip, index, 0, &declared) == 0 && (declared.valid & ZIP_STAT_SIZE);
    if (known && declared.size > allowance) throw Error("the archive unpacks to too much");
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(zip, index, 0), zip_fclose);
    if (!entry) throw Error("the archive is damaged: {}", zip_strerror(zip));
    // An archive needn't list a folder before the files in it.
    std::filesystem::create_directories(target.parent_path());
    std::ofstream file(target, std::ios::binary);
    std::vector<char> buffer(1 << 16);
    while (const auto count = zip_fread(entry.get(), buffer.data(), buffer.size())) {
        if (count < 0) throw Error("the archive is damaged: {}", zip_file_strerror(entry.get()));
        // Compared before subtracting, as the unsigned allowance would wrap: with 10 left, a block
        // of 10 leaves 0 and one of 11 throws.
        if (std::uint64_t(count) > allowance) throw Error("the archive unpacks to too much");
        allowance -= std::uint64_t(count);
        file.write(buffer.data(), count);
    }
    if (!file.flush()) throw Error("cannot write {}", target.string());
}

}  // namespace

std::vector<Path> unpackArchive(const Path& archive, const Path& folder, std::uint64_t sizeLimit) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(archive.c_str(), ZIP_RDONLY, nullptr),
                                                             zip_discard);
    if (!zip) throw Error("the download is no zip archive");
    const auto entries = zip_get_num_entries(zip.get(), 0);
    if (entries > kMostEntries) throw Error("the archive unpacks to too much");

    // Emptied only now, so a file that is no archive leaves the old contents alone.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::vector<Path> unpacked;
    for (zip_uint64_t index = 0; index < zip_uint64_t(entries); ++index) {
        const char* name = zip_get_name(zip.get(), index, 0);
        const Path path = checkedPath(name ? name : "");
        if (!isFileOrFolder(zip.get(), index)) throw Error("the archive's entry \"{}\" is a link", name);
        // A folder's entry, such as "a/b/", has no file name, so an empty folder isn't created.
        if (!path.has_filename()) continue;
        extract(zip.get(), index, folder / path, sizeLimit);
        unpacked.push_back(path);
    }
    return unpacked;
}

}  // namespace qelt
