// The bar that shows how much of a timed boost has gone by.
#pragma once

namespace qelt {

class ProgressBar;

// A kit/progress whose caption is "time". It is empty when that effect has no row in `myplus`.
void showBoostTime(ProgressBar& bar, int effect);

}  // namespace qelt
