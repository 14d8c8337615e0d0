#include "standin/server/services/zip_writer.h"

#include <sys/stat.h>
#include <zip.h>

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

}  // namespace

std::string makeZip(const std::vector<ZipEntry>& entries) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr),
                                                       zip_discard);
    if (!zip) throw Error("cannot start an archive");
    zip_source_keep(memory.get());  // the archive has taken the first reference
    for (const auto& entry : entries) addEntry(zip.get(), entry);
    if (zip_close(zip.get()) != 0) throw Error("cannot write an archive: {}", zip_strerror(zip.get()));
    (void)zip.release();

    zip_stat_t written;
    zip_source_stat(memory.get(), &written);
    std::string bytes(written.size, '\0');
    zip_source_open(memory.get());
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

}  // namespace qelt::server
