/*
 * Pages through a ranking of alliances that the server sends and lets a player of high enough rank
 * set the relation to one of them. `_lastID`, the highest rank drawn so far, is the cursor:
 * checkUpdate asks for what follows it, onUpdate merges the reply into `_history`, and updatePage
 * moves the cursor and draws. A change of filter empties all of this and starts again from 0. A
 * tapped row is remembered as `selKey`, which the panel, the save button and the server's reply go
 * by.
 */
#include "game/view/union/union_diplomacy_layer.h"

#include <array>

#include "engine/scene/actions.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/sounds.h"
#include "framework/upward/toasts.h"
#include "game/kit/kit.h"
#include "game/kit/list_tap.h"
#include "game/kit/row_table.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

// The lowest `unionofficial` that may open the panel: 5 passes, 4 gets the tip instead.
constexpr Long kDiplomatRank = 5;
constexpr std::size_t kPageRows = 10;
constexpr float kNudge = 20, kNudgeSeconds = 0.3F, kTopSeconds = 0.01F;

// In the order of the filter tabs, and of the panel's.
constexpr std::array kFilters{UnionRelation::Any, UnionRelation::Friend, UnionRelation::Neutral, UnionRelation::Enemy};
constexpr std::array kRelations{UnionRelation::Friend, UnionRelation::Neutral, UnionRelation::Enemy};

// Any relation but friends and enemies reads as neutral.
UnionRelation shownRelation(UnionRelation relation) {
    return relation == UnionRelation::Friend || relation == UnionRelation::Enemy ? relation : UnionRelation::Neutral;
}

// The way back from a relation to its tab: Enemy is 3 among the filters but 2 in the panel, which
// has no Any. A relation missing from the table falls to the first tab.
template <std::size_t N>
int indexOf(const std::array<UnionRelation, N>& all, UnionRelation relation) {
    for (std::size_t i = 0; i < N; ++i) {
        if (all[i] == relation) return int(i);
    }
    return 0;
}

}  // namespace

void unionDiplomacyLayer::onCreate() {
    auto& list = child<RowTable>("lists");
    list.onBounceBottom([this] {
        if (!child("waiting").isVisible() && isVisible()) checkUpdate();
    });
    // The count is `_drawn` and not the size of `_history`, so a row shows only once updatePage
    // has passed it.
    list.setRows({.count = [this] { return int(_drawn); },
                  .fill = [this](Widget& row, int index) { fillRow(row, std::size_t(index)); }});
    _spinner.attach(child("waiting/spinner"));
    child<Tabs>("filters").onSelect([this](int index) { selectFilter(kFilters[std::size_t(index)]); });
    child<Tabs>("pop/relations").onSelect([this](int index) { selectRelation(kRelations[std::size_t(index)]); });
    onTap("pop/saveBtn", [this] {
        // `selKey` outlives the clearing of `_history` in selectFilter, so its bound is tested
        // again before it is used.
        if (selKey == 0 || selKey > _history.size()) return;
        // The row is not changed yet; updateRelation does that when the server agrees.
        qz.net->rpc(allyRelationRequest(_history[selKey - 1].unionid, selRelation), Mask::Clear);
    });
    // The home keeps the back key while the panel shows: it closes the home, panel and all.
    _pop.attach(child<Widget>("pop"), {.rise = InnerPanel::Rise::None,
                                       .shade = &child<Widget>("mask"),
                                       .onBack = [this] { closePop(); },
                                       .close = &child<Widget>("pop/closeBtn")});
}

void unionDiplomacyLayer::onShowUnionDiplomacy() {}

// Only the home's immediate show starts it.
bool unionDiplomacyLayer::onBefore() {
    return false;
}

void unionDiplomacyLayer::onStart() {
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_union_GetRankAlly, [this](const UnionRankPage& r) { onUpdate(r); }));
    whileOpen(net.registerEvent(Qmb_union_SetAllyRelationship, [this](const RelationResult& r) { updateRelation(r); }));
    _lastID = 0;
    _isLast = false;
    initState();
    checkUpdate();
}

void unionDiplomacyLayer::onEnd() {
    closePop();
    _history.clear();
    _drawn = 0;
    child<RowTable>("lists").dropRows();  // with their pictures
    _lastID = 0;
    _serach = UnionRelation::Any;
    _isLast = false;
    selKey = 0;
    selRelation = UnionRelation::Neutral;
}

void unionDiplomacyLayer::initState() {
    child<Tabs>("filters").select(indexOf(kFilters, _serach));
}

void unionDiplomacyLayer::checkUpdate() {
    if (_isLast) return;
    _spinner.spin(true);
    qz.net->postMessage(allyRankRequest(UnionRanking::Power, _lastID, _serach));
}

// Every page of the ranking comes here; only those of the filter shown are kept.
void unionDiplomacyLayer::onUpdate(const UnionRankPage& page) {
    // Before the refusal test, so a refused reply does not leave the spinner turning.
    _spinner.spin(false);
    if (refuse(page.code)) return;
    _isLast = page.isLast;
    if (page.filter == _serach && !page.rows.empty()) {
        for (const RankedRecord& row : page.rows) {
            // Rank r belongs at index r - 1. With 10 rows held, rank 3 replaces index 2 and rank
            // 11 is appended, so where ranks run on from 1 without a gap, a page that comes twice
            // adds no rows. The test for 1 keeps rank 0 from wrapping to a huge index.
            if (row.rank >= 1 && std::size_t(row.rank) <= _history.size()) {
                _history[std::size_t(row.rank - 1)] = row;
            } else {
                _history.push_back(row);
            }
        }
    }
    if (!page.rows.empty()) return updatePage();
    tip("没有此外交关系的联盟");
}

void unionDiplomacyLayer::updatePage() {
    auto& list = child<RowTable>("lists");
    bool drew = false;
    for (std::size_t i = 0; i < _history.size(); ++i) {
        const RankedRecord& held = _history[i];
        // Rows already passed are skipped: with `_lastID` at 10 and ranks 11 to 20 just appended,
        // the loop ends with `_lastID` and `_drawn` both at 20. A page that only replaced held
        // rows leaves `drew` false, so they are redrawn without a nudge.
        if (held.rank <= _lastID) continue;
        _lastID = held.rank;
        _drawn = i + 1;
        drew = true;
    }
    list.refresh();
    // The content grows under its top, so the rows in view stay; the nudge shows that more came below.
    if (drew && _history.size() > kPageRows) {
        list.scrollBy({0, kNudge}, kNudgeSeconds);
    }
    if (_history.empty()) tip("没有此外交关系的联盟");
}

void unionDiplomacyLayer::fillRow(Widget& row, std::size_t index) {
    const RankedRecord& held = _history[index];
    row.setPicture("union_mark", getUnionIcon(held.totem));
    row.setText("short_text", "[" + held.short_.value + "]");
    row.setText("name_text", held.name.value);
    row.setText("power", getFormatMoney(held.power.value));
    showRelation(row, held.rels);
    // The handler keeps the place, not the record, which a later page may replace or move in
    // memory. It is passed on counted from 1 because `selKey` uses 0 for no row.
    row.onTouch(listTap([this, index](Widget&) { rowTapped(index + 1); }));
}

void unionDiplomacyLayer::showRelation(Widget& row, UnionRelation relation) const {
    row.setPicture("rel", fmt::format("images/icon/rels/ic{}_union.png", int(shownRelation(relation))));
}

void unionDiplomacyLayer::selectFilter(UnionRelation filter) {
    if (filter == _serach) return;
    _serach = filter;
    _lastID = 0;
    _isLast = false;
    // Emptied together with `_drawn` before the refresh: fillRow indexes `_history` unchecked, so
    // a count left above its size would read past the end. `_isLast` must fall too, or checkUpdate
    // would ask for nothing.
    _history.clear();
    _drawn = 0;
    auto& list = child<RowTable>("lists");
    list.refresh();
    list.scrollToTop(kTopSeconds);
    initState();
    checkUpdate();
}

void unionDiplomacyLayer::rowTapped(std::size_t index) {
    if (index == 0 || index > _history.size()) return;
    const RankedRecord& row = _history[index - 1];
    if (row.unionid == dd.myUnion["unionid"]) return tip("自己的联盟无需设置外交！");
    if (dd.myUnion["unionofficial"] < kDiplomatRank) {
        return tip("您没有足够的联盟权限设置外交关系！");
    }
    _pop.show();
    // Set before updatePop, which reads `_history[selKey - 1]` without a test.
    selKey = index;
    updatePop();
    playSound(sound::Pick);
}

void unionDiplomacyLayer::updatePop() {
    const RankedRecord& row = _history[selKey - 1];
    setPicture("pop/union_mark", getUnionIcon(row.totem));
    setText("pop/short_text", "[" + row.short_.value + "]");
    setText("pop/name_text", row.name.value);
    selRelation = shownRelation(row.rels);
    child<Tabs>("pop/relations").select(indexOf(kRelations, selRelation));
}

void unionDiplomacyLayer::selectRelation(UnionRelation relation) {
    selRelation = relation;
}

void unionDiplomacyLayer::closePop() {
    if (!_pop.isShown()) return;
    _pop.hide();
    selKey = 0;
}

void unionDiplomacyLayer::updateRelation(const RelationResult& result) {
    if (refuse(result.code)) return;
    // The reply counts only while the panel still stands on that alliance; with the panel closed
    // or on another row, it changes nothing and shows no tip.
    if (selKey == 0 || selKey > _history.size() || _history[selKey - 1].unionid != result.alliance) return;
    _history[selKey - 1].rels = result.relation;
    child<RowTable>("lists").refresh();
    tip("更改外交状态成功", TipStyle::Good);
    closePop();
}

}  // namespace qelt
