// The bar that shows how much of a timed boost has gone by.
#pragma once

namespace qelt {

class ProgressBar;
class Screen;

// A kit/countdown_bar of `screen` whose caption is "time", shown now and counted on the screen's beat. It reads as
// a boost with no time when that effect has no row in `myplus`.
void countBoostTime(Screen& screen, ProgressBar& bar, int effect);

}  // namespace qelt
