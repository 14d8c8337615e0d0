// Where the HUD's buttons lead.
#pragma once

#include "engine/ui/widget.h"

namespace qelt {

// The city from anywhere else, and the world from the city.
void goChange();
// The touch handler that leaves a battle replay for the scene that it was entered from.
void outBattle(Widget& sender, TouchPhase phase);

// The top bar.
void showRes();
void showVip();
void showPower();
void showNotice();
void onChangeFace();

// The world map's strip.
void onLianjinsuo();
void showCol();
void showWmp();
void showkfpaihang();

// The event buttons whose way depends on something.
enum class AttendanceKind { SignIn = 1, GrowthFund = 2 };
void onAttendance(AttendanceKind kind);
void onFuben();
void onHeals();
void onTower();
void showUnionHelp();

// The battle icons.
void onPvp(Widget& icon);
void showUnion();

void onChat();

}  // namespace qelt
