#include "standin/server/services/zip_writer.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>

#include "engine/base/diagnostics.h"

namespace qelt::server {
namespace {

void addEntry(zip_t* zip, const ZipEntry& entry) {
    zip_source_t* content = zip_source_buffer(zip, entry.content.data(), entry.content.size(), 0);
    const auto index = zip_file_add(zip, entry.name.c_str(), content, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(content);
        throw Error("cannot add \"{}\" to an archive: {}", entry.name, zip_strerror(zip));
    }
    zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0);
    const zip_uint32_t mode = (entry.link ? S_IFLNK : S_IFREG) | S_IRUSR | S_IWUSR;
    zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, mode << 16);
}

// Zeros made as they are read, so that a huge entry takes no memory.
struct Zeros {
    std::uint64_t size;
    std::uint64_t left = 0;
    zip_error_t error{};
};

zip_int64_t readZeros(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto& zeros = *static_cast<Zeros*>(state);
    switch (command) {
        case ZIP_SOURCE_OPEN: zeros.left = zeros.size; return 0;
        case ZIP_SOURCE_READ: {
            const auto count = std::min(length, zeros.left);
            std::fill_n(static_cast<char*>(data), count, '\0');
            zeros.left -= count;
            return zip_int64_t(count);
        }
        case ZIP_SOURCE_STAT: {
            auto& stat = *static_cast<zip_stat_t*>(data);
            zip_stat_init(&stat);
            stat.size = zeros.size;
            stat.valid |= ZIP_STAT_SIZE;
            return sizeof(stat);
        }
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&zeros.error, data, length);
        default: return 0;
    }
}

std::string bytesOf(zip_source_t* memory) {
    zip_stat_t written;
    zip_source_stat(memory, &written);
    std::string bytes(written.size, '\0');
    zip_source_open(memory);
    zip_source_read(memory, bytes.data(), bytes.size());
    zip_source_close(memory);
    return bytes;
}

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

}  // namespace

std::string declaringSize(std::string archive, std::uint32_t size) {
    constexpr std::size_t kInLocalHeader = 22;
    constexpr std::size_t kInCentralHeader = 24;
    const auto put = [&](std::size_t at) {
        if (at + 4 > archive.size()) return;
        for (int i = 0; i < 4; ++i) archive[at + std::size_t(i)] = char(size >> (8 * i));
    };
    if (const auto local = archive.find("PK\x03\x04"); local != std::string::npos) put(local + kInLocalHeader);
    if (const auto central = archive.find("PK\x01\x02"); central != std::string::npos) put(central + kInCentralHeader);
    return archive;
}

std::string makeZipBomb(std::uint64_t size) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Archive zip(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    if (!zip) throw Error("cannot start an archive");
    zip_source_keep(memory.get());
    Zeros zeros{size};
    zip_source_t* content = zip_source_function(zip.get(), readZeros, &zeros);
    if (zip_file_add(zip.get(), "data.db", content, 0) < 0) {
        zip_source_free(content);
        throw Error("cannot add to an archive: {}", zip_strerror(zip.get()));
    }
    zip_set_file_compression(zip.get(), 0, ZIP_CM_DEFLATE, 9);
    if (zip_close(zip.get()) != 0) throw Error("cannot write an archive: {}", zip_strerror(zip.get()));
    (void)zip.release();
    return bytesOf(memory.get());
}

std::string makeZip(const std::vector<ZipEntry>& entries) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Archive zip(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    if (!zip) throw Error("cannot start an archive");
    zip_source_keep(memory.get());  // the archive has taken the first reference
    for (const auto& entry : entries) addEntry(zip.get(), entry);
    if (zip_close(zip.get()) != 0) throw Error("cannot write an archive: {}", zip_strerror(zip.get()));
    (void)zip.release();
    return bytesOf(memory.get());
}

}  // namespace qelt::server
