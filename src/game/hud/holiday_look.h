// The HUD's dress for the holiday that the login has named.
#pragma once

#include <string>

namespace qelt {

class Node;
class Widget;

void decorateMapArea(Node& area);
void decorateBottomBar(Widget& bar);
void decorateQueuePanel(Widget& panel);
std::string sceneSwitchPicture(bool toWorld);

}  // namespace qelt
