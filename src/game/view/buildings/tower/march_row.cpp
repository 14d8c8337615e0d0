/*
 * Turns what is known of a march into the picture, texts and bar of one row. A table gives each
 * listed kind its icon, bar fill and origin wording, and the portrait and name come from the
 * marcher. The functions keep no state and can be called separately; where the origin, flag or
 * name is unknown, question marks stand in.
 */
#include "game/view/buildings/tower/march_row.h"

#include <algorithm>

#include "engine/ui/progress.h"
#include "framework/world_grid.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"

namespace qelt {
namespace {

struct KindLook {
    MarchType kind;
    const char* icon;
    const char* fill;
    // Source texts. With a `hidden` one, `origin` ends in its own "X "; without, it is only the first word.
    const char* origin;
    const char* hidden = nullptr;
};

constexpr KindLook kLooks[]{
    {kHiddenKind, "ic00_tower.png", "fillRed", "来自"},
    {MarchType::ToCell, "ic01_tower.png", "fillRed", "占领：X ", "占领：X ??,Y ??"},
    {MarchType::Attack, "ic01_tower.png", "fillRed", "攻击来自：X ", "攻击来自：X ??,Y ??"},
    {MarchType::Scout, "ic03_tower.png", "fillGold", "侦查来自：X ", "侦查来自：X ??,Y ??"},
    {MarchType::Reinforce, "ic04_tower.png", "fillGreen", "增援来自：X ", "增援来自：X ??,Y ??"},
    {MarchType::Rally, "ic02_tower.png", "fillRed", "联合攻击来自：X ", "联合攻击来自：X ??,Y ??"},
    {MarchType::Transport, "ic05_tower.png", "fillGreen", "运输来自"},
};

// Null for a kind without an entry; isListedKind and showMarchKind both rely on that.
const KindLook* findLook(MarchType kind) {
    const auto found = std::ranges::find(kLooks, kind, &KindLook::kind);
    return found == std::end(kLooks) ? nullptr : found;
}

std::string towerPicture(std::string_view name) {
    return fmt::format("images/icon/tower/{}", name);
}

std::string originText(const KindLook& look, int from) {
    if (from == 0 && look.hidden) return langString(look.hidden);
    std::string text = (look.kind == kHiddenKind ? "？？" : "") + langString(look.origin);
    if (!look.hidden) text += langString("：X ");
    if (from == 0) return text + langString("X:??,Y:??");
    return text + placeText(MapidToXY(from));
}

std::string portraitOf(Long number) {
    // The sign chooses the picture: 0 the unknown face, a positive number a player's icon, a
    // negative one the boss.
    if (number == 0) return towerPicture("1unknow.png");
    return number > 0 ? getPlayerIcon(number) : getBossImg();
}

}  // namespace

bool isListedKind(MarchType kind) {
    return findLook(kind) != nullptr;
}

void showMarchKind(Widget& row, MarchType kind, int from) {
    const KindLook* look = findLook(kind);
    if (!look) return;
    row.setPicture("kind", towerPicture(look->icon));
    row.setText("origin", originText(*look, from));
    row.child<ProgressBar>("progress").setFill(look->fill);
}

void showMarcher(Widget& row, const Marcher& marcher) {
    const std::string tag = marcher.allyFlag.value_or("??");
    const bool allied = tag.size() > 1;
    row.setPicture("face", portraitOf(marcher.portrait));
    row.setText("tag", allied ? "[" + tag + "]" : "");
    row.show("tag", allied);
    row.setText("name", marcher.loginName.value_or("??"));
}

void showMarchProgress(Widget& row, Seconds start, Seconds arrival) {
    // Measured on the server's clock: with start 100, arrival 400 and now 250, the bar stands at
    // 150 of 300.
    row.child<ProgressBar>("progress").setRatio(double(getServerTime() - start), double(arrival - start));
}

}  // namespace qelt
