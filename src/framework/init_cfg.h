// Fills the config tables of `dd` from the open database, at the start of a run.
#pragma once

#include <functional>

#include "engine/base/files.h"

namespace qelt {

class LoadingLayer;

// All at once: Android and desktop. Takes the tables read ahead from the open database's file when that file is
// still as they were read from it.
void initCfg();

// Reads the config tables of that file on a thread of its own while the launch goes on, where background loads are
// threaded, so that the frame of `initCfg` needn't. Nothing of the game changes until `initCfg` takes them.
void readConfigAhead(const Path& file);

// iOS: one table at a time, as actions of the loading layer so that it keeps drawing. Ends with `loginBegin`.
void initCfgInSteps(LoadingLayer& layer, std::function<void()> loginBegin);

}  // namespace qelt
