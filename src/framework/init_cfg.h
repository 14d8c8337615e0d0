// Fills the config tables of `dd` from the open database, at the start of a run.
#pragma once

#include <functional>
#include <optional>

#include "engine/base/files.h"
#include "state/text_table.h"

namespace qelt {

class Database;
class LoadingLayer;

// All at once: Android and desktop. Takes the tables read ahead from the open database's file when that file is
// still as they were read from it.
void initCfg();

// Reads the text table in that language and the config tables of that file on a thread of its own while the launch
// goes on, where background loads are threaded, so that the frame that opens the database needn't. Nothing of the
// game changes until `takeTextsAhead` and `initCfg` take them.
void readConfigAhead(const Path& file, int language);

// The text table read ahead, if it is in that language and from the open database's file as it still is.
std::optional<TextTable> takeTextsAhead(const Database& database, int language);

// iOS: one table at a time, as actions of the loading layer so that it keeps drawing. Ends with `loginBegin`.
void initCfgInSteps(LoadingLayer& layer, std::function<void()> loginBegin);

}  // namespace qelt
