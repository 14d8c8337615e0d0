// What the rows of the chat's friends tab share, in its lists and on its search page.
#pragma once

#include "native/numbers.h"

namespace qelt {

class Widget;

// A member's alliance rank stands in the row's badge from the fifth up; the badge is hidden below, or outside an
// alliance.
void showAllianceRank(Widget& row, bool allied, Long rank);

}  // namespace qelt
