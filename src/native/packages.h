// Installs downloaded archives in the home folder. Each is unpacked aside and moved in with one rename, so a failure
// or a kill leaves what was there. A package is data only: nothing in it is ever run.
#pragma once

#include <vector>

#include "engine/base/files.h"

namespace qelt {

// Where the package that updates version `from` lies: "version/<from>".
Path packageFolder(const Path& home, int from);

// Throws when the archive is unsafe or damaged, or holds the preferences or a database.
void installPackage(const Path& archive, const Path& home, int from, int to);

// The folders of the packages that led to `version`, oldest first. Those that a newer app has overtaken, and one
// whose version was never stored, are not among them.
std::vector<Path> installedPackages(const Path& home, int version);

// Takes the database, and nothing else, out of the archive. Throws when it holds none.
void installDatabase(const Path& archive, const Path& database);

}  // namespace qelt
