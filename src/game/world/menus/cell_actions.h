// What the buttons of the world map's menu and detail views do. All act on the selection as it is at that moment.
#pragma once

namespace qelt {

enum class CellAction;

void performCellAction(CellAction action);
void onBook();
void onShare();

// About the cell's owner.
void onShowUserInfo();
void onWriteMail();
void onShowUnion();

}  // namespace qelt
