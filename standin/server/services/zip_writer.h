// Makes the zip archives that the stand-in's download hosts serve, sound ones and hostile ones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qelt::server {

struct ZipEntry {
    std::string name;
    std::string content;  // of a link: where it points
    bool link = false;
};

// The archive's bytes. Entries are stored uncompressed.
std::string makeZip(const std::vector<ZipEntry>& entries);

// The archive, with the unpacked size that the headers of its first entry declare changed to `size`.
std::string declaringSize(std::string archive, std::uint32_t size);

// A small archive of one file that unpacks to `size` zero bytes, and says so.
std::string makeZipBomb(std::uint64_t size);

}  // namespace qelt::server
