// The card of so many soldiers of one kind, "kit/squad_card", and the grid of them that the troop screens show: a
// soldier's picture, its stars and its count.
#pragma once

#include <string>

#include "native/numbers.h"

namespace qelt {

class ScrollView;
class Widget;

// Fills a "kit/squad_card".
void showSquad(Widget& card, Id soldier, int tier, const std::string& count);
// Makes a view as high as its `grid` of those cards, up to two rows.
void fitSquads(ScrollView& view);

}  // namespace qelt
