// Fills the config tables of `dd` from the open database, at the start of a run.
#pragma once

#include <functional>

namespace qelt {

class LoadingLayer;

// All at once: Android and desktop.
void initCfg();

// iOS: one table at a time, as actions of the loading layer so that it keeps drawing. Ends with `loginBegin`.
void initCfgInSteps(LoadingLayer& layer, std::function<void()> loginBegin);

}  // namespace qelt
