// A fresh folder that is removed with everything in it.
#pragma once

#include <cstdlib>

#include "engine/base/diagnostics.h"
#include "engine/base/files.h"

namespace qelt::test {

class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "qelt-XXXXXX";
        // mkdtemp() replaces the X's inside `name` itself, so the string holds the real path only
        // after the call.
        if (!mkdtemp(name.data())) throw Error("cannot make a folder like {}", name);
        _path = name;
    }
    // A copy would remove the folder while the other still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        // With an error code, a failed removal does not throw out of the destructor.
        std::filesystem::remove_all(_path, ignored);
    }

    const Path& path() const { return _path; }
    Path operator/(std::string_view name) const { return _path / name; }

private:
    Path _path;
};

}  // namespace qelt::test
