#include "game/view/union/union_rank_layer.h"

#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/sounds.h"
#include "framework/upward/toasts.h"
#include "game/kit/row_table.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kPageRows = 10;
constexpr float kEaseSeconds = 0.3F;
constexpr float kEaseUp = 20;

struct RankLook {
    std::string icon;  // empty: none
    bool number;
    Vec2 numberAt{38, 38};  // in the 76 of the icon's place; the third tag's banner holds it higher
};

RankLook rankLook(Long rank) {
    if (rank <= 3) return {fmt::format("images/icon/rank/no{}.png", rank), false};
    if (rank <= 10) return {"images/icon/rank/tag01_union.png", true};
    if (rank <= 100) return {"images/icon/rank/tag02_union.png", true};
    if (rank <= 999) return {"images/icon/rank/tag03_union.png", true, {38, 43}};
    return {"", true};
}

}  // namespace

void unionRankLayer::onCreate() {
    _spinner.attach(child("waiting/spinner"));
    auto& list = child<RowTable>("list");
    list.onBounceBottom([this] {
        if (!child("waiting").isVisible() && isVisible()) checkUpdate();
    });
    list.setRows({.count = [this] { return _drawn; },
                  .fill = [this](Widget& row, int index) { fillRow(row, _history[std::size_t(index)]); }});
}

void unionRankLayer::onShowUnionRank() {
    showWaiting(false);
}

void unionRankLayer::onStart() {
    child<Widget>("list").setVisible(true);
    whileOpen(qz.net->registerEvent(Qmb_union_GetRankAlly, [this](const UnionRankPage& p) { onUpdate(p); }));
    _isLast = false;
    _lastID = 0;
    checkUpdate();
}

// The rows go with their pictures, for the next opening.
void unionRankLayer::onEnd() {
    showWaiting(false);
    _history.clear();
    _drawn = 0;
    child<RowTable>("list").dropRows();
}

bool unionRankLayer::onClose() {
    if (!pop.isShowing(screen::unionInfo)) return false;
    pop.onClosePopDialog(screen::unionInfo);
    return true;
}

void unionRankLayer::checkUpdate() {
    if (_isLast) return;
    showWaiting(true);
    qz.net->postMessage(allyRankRequest(UnionRanking::Power, _lastID, _serach));
}

// Every answer to the ranking request comes here, also those asked for by other screens: only rows of our own
// filter are kept.
void unionRankLayer::onUpdate(const UnionRankPage& page) {
    if (!page.code.ok()) {
        tipCode(page.code);
        return showWaiting(false);
    }
    _isLast = page.isLast;
    if (page.filter == _serach) {
        for (const RankedRecord& row : page.rows) {
            if (row.rank >= 1 && std::size_t(row.rank) <= _history.size()) {
                _history[std::size_t(row.rank) - 1] = row;
            } else {
                _history.push_back(row);
            }
        }
    }
    if (page.rows.empty()) return showWaiting(false);
    updatePage();
}

void unionRankLayer::updatePage() {
    showWaiting(false);
    auto& view = child<RowTable>("list");
    bool pastTen = false;
    for (std::size_t i = 0; i < _history.size(); ++i) {
        const RankedRecord& r = _history[i];
        if (r.rank <= _lastID) continue;
        _lastID = r.rank;
        _drawn = int(i + 1);
        pastTen = pastTen || r.rank > kPageRows;
    }
    view.refresh();
    child<Widget>("list").setVisible(true);
    if (pastTen) {
        // The content grows under its top, so the rows in view stay; the nudge shows that more came below.
        view.scrollBy({0, kEaseUp}, kEaseSeconds);
    }
}

void unionRankLayer::fillRow(Widget& row, const RankedRecord& r) {
    row.setText("rankPlace/rankNum", std::to_string(r.rank));
    const RankLook look = rankLook(r.rank);
    row.show("rankPlace/rankIcon", !look.icon.empty());
    if (!look.icon.empty()) row.setPicture("rankPlace/rankIcon", look.icon);
    row.show("rankPlace/rankNum", look.number);
    Widget& number = row.child<Widget>("rankPlace/rankNum");
    Placement place = number.placement();
    place.across.centre = Length{look.numberAt.x};
    place.down.centre = Length{row.child<Widget>("rankPlace").size().height - look.numberAt.y};  // from the top
    number.setPlacement(place);
    row.setPicture("mark", getUnionIcon(r.totem));
    row.setText("short", "[" + r.short_.value + "]");
    row.setText("name", r.name.value);
    row.setText("power", getFormatMoney(r.power.value));
    // An absent mark gives up its room, so that the other one stands at the row's right edge.
    const bool applying = r.applying == 1, related = Long(r.rels) >= 3;
    row.setPicture("apply", applying ? "images/icon/union/union_apply.png" : "");
    row.setPicture("rels", related ? fmt::format("images/icon/rels/{}_union.png", Long(r.rels)) : "");
    row.show("apply", applying);
    row.show("rels", related);
    row.onTap([tag = r.short_] {
        pop.onShowPopDialog(screen::unionInfo, tag);
        playSound(sound::Pick);
    });
}

void unionRankLayer::showWaiting(bool play) {
    _spinner.spin(play);
}

}  // namespace qelt
