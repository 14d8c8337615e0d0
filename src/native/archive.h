// Unpacks zip archives that come from outside and cannot be trusted.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/files.h"

namespace qelt {

inline constexpr std::uint64_t kLargestUnpackedSize = std::uint64_t(512) << 20;

// Fills `folder`, emptied first, and returns the files' paths within it. Throws on an absolute path, "..", a link,
// a bad checksum or more than `sizeLimit` bytes in all; what was unpacked until then is the caller's to remove.
std::vector<Path> unpackArchive(const Path& archive, const Path& folder,
                                std::uint64_t sizeLimit = kLargestUnpackedSize);

}  // namespace qelt
