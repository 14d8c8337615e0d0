// The signs in the top bar that something is in force: the glitter of the VIP badge and the halo of a boost.
#pragma once

namespace qelt {

// Every second in the city.
void showStatusMarks();

}  // namespace qelt
