// What was just gained or spent, rising from a point of the screen and fading.
#pragma once

#include "framework/upward/toasts.h"

namespace qelt {

void floatGiftNotice(const Gift& gift, Vec2 at, GiftSign sign);

}  // namespace qelt
