/*
 * Shows a ranking that arrives in one reply and reveals it a page at a time from memory. Choosing
 * a kind or a period empties the lists and sends a request; the reply fills `infoList`, and
 * `updatePage` adds positions in it to `_listed`, from which the table draws. `lastID` marks how
 * far `infoList` has been read, so a pull past the end needs no new request. Removed members are
 * flagged and not erased, which keeps the positions in `_listed` valid until `freshView` clears
 * both lists.
 */
#include "game/view/union/union_inner_rank_layer.h"

#include "engine/gfx/sprite.h"
#include "engine/scene/actions.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/sounds.h"
#include "game/kit/countdown.h"
#include "game/kit/gold_counter.h"
#include "game/kit/kit.h"
#include "game/kit/row_table.h"
#include "game/view/union/member_card.h"
#include "message/union/membership.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr std::size_t kPage = 10;
constexpr float kNudge = 20, kNudgeSeconds = 0.3F, kThirdTagLift = 5;
constexpr Color kLoss{237, 101, 101}, kGainOrNone{161, 175, 175};

// The texts of one kind of ranking, its periods in the order today, this week, all time. They are
// passed through `langString` when shown.
struct KindTexts {
    const char* caption;
    const char* periods[3];
};
constexpr KindTexts kDonationTexts{"联盟贡献", {"今日排名", "本周排名", "历史排名"}};
constexpr KindTexts kPowerTexts{"战力", {"今日榜", "本周榜", "战力总榜"}};

// The medal, plate or bare number of a place, and the background of the first three.
void getRankIcon(Widget& row, Long rank) {
    std::string badge, back;
    // Places 1 to 3 get a medal and a background but no number; up to 10, 100 and 999 each has its
    // own tag, and from 1000 the number stands alone. Both pictures are set each time, even to
    // nothing, so that a row filled before for another place keeps none of it.
    if (rank >= 1 && rank <= 3) {
        badge = fmt::format("images/icon/rank/{}.png", rank);
        back = fmt::format("images/icon/rank/back_{}.png", rank);
    } else if (rank <= 10) {
        badge = "images/icon/rank/tag01_rank.png";
    } else if (rank <= 100) {
        badge = "images/icon/rank/tag02_rank.png";
    } else if (rank <= 999) {
        badge = "images/icon/rank/tag03_rank.png";
    }
    row.setPicture("place/badge", badge);
    row.show("place/badge", !badge.empty());
    row.setPicture("back", back);
    row.show("back", !back.empty());
    row.setText("place/number", rank <= 3 ? "" : std::to_string(rank));
    // In the middle of the badge's place, 5 higher on the third tag, whose banner holds it there.
    Widget& number = row.child<Widget>("place/number");
    Placement place = number.placement();
    // Taken from the parent's height and not from the number's present position, so filling a row
    // again does not add up the lift. In a place 80 high the centre is 40 from the top, or 35 for
    // rank 250.
    const float middle = row.child<Widget>("place").size().height / 2;
    place.down.centre = Length{middle - (rank >= 101 && rank <= 999 ? kThirdTagLift : 0)};  // from the top
    number.setPlacement(place);
}

}  // namespace

void unionInnerRankLayer::onCreate() {
    _card.attach(child<Widget>("card"), {.rise = InnerPanel::Rise::None, .shade = &child<Widget>("mask")});
    child<Tabs>("kinds").onSelect([this](int index) { selectKind(InnerRanking(index + 1)); });
    child<Tabs>("periods").onSelect([this](int index) { selectPeriod(RankingPeriod(index + 1)); });
    auto& list = child<RowTable>("list");
    // A pull is ignored while the waiting sign shows, so a second page cannot start before the
    // first has settled.
    list.onBounceBottom([this] {
        if (!child("waiting").isVisible() && isVisible()) checkUpdate();
    });
    list.setRows({.count = [this] { return int(_listed.size()); },
                  .fill =
                      [this](Widget& row, int index) {
                          // The table's index counts revealed rows, so it goes through `_listed`
                          // to reach the entry. The tap keeps the uid by value, since `infoList`
                          // may be refilled before the press.
                          const InnerRankRow& entry = infoList[_listed[std::size_t(index)]].row;
                          fillRow(row, entry);
                          row.onTap([this, uid = entry.uid] {
                              getMemberInfo(uid);
                              playSound(sound::Pick);
                          });
                      }});
    animFrames.attach(child("waiting/spinner"), &child("waiting"));

    bindCardButtons();
}

void unionInnerRankLayer::onShowUnionInnerRank() {
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_GetAllyStatRank, [this](const InnerRankPage& r) { backGetAllyStatRank(r); }));
    whileOpen(net.registerEvent(Qmb_GetAllyMemberBrief, [this](const MemberCard& r) { backGetAllyMemberBrief(r); }));
    whileOpen(net.registerEvent(Qmb_union_AllyMemberAction,
                                [this](const MemberActionResult& r) { backAllyMemberAction(r); }));
    whileOpen(net.registerEvent(Qmb_union_AllyLeaderChange, [this](Code code) { onAllyLeaderChange(code); }));
    whileOpen(net.bindProperty("gold", [this](const FieldChange&) { child<GoldCounter>("gold").refresh(); }));
    child<GoldCounter>("gold").refresh();
    showWaiting(false);
}

void unionInnerRankLayer::onStart() {
    setRankType();
    freshView();
    getRankData();
    eachSecond([this] { updateCD(); });
}

// Puts back the first kind and period, which the next `onStart` will ask for, and drops the loaded
// briefs, whose ranks may be out of date by then.
void unionInnerRankLayer::onEnd() {
    fType = InnerRanking::Donations;
    sType = RankingPeriod::Today;
    freshView();
    members.clear();
    cd = 0;
    selectUid = 0;
    onCloseUser();
}

// True means that the press was used up here, by a settling page or by closing the card. Otherwise
// the home is told that no manager screen is open, and false leaves the closing of this screen to
// the caller.
bool unionInnerRankLayer::onReturn() {
    if (child("waiting").isVisible()) return true;  // a page is settling
    if (_card.isShown()) {
        onCloseUser();
        return true;
    }
    if (auto* home = pop.getShowing<UnionView>(screen::union_)) home->setManagerIndex(UnionManager::None);
    return false;
}

// A new kind starts again at today's ranking, while `selectPeriod` keeps the kind.
void unionInnerRankLayer::selectKind(InnerRanking kind) {
    fType = kind;
    sType = RankingPeriod::Today;
    setRankType();
    freshView();
    getRankData();
}

void unionInnerRankLayer::selectPeriod(RankingPeriod period) {
    sType = period;
    setRankType();
    freshView();
    getRankData();
}

void unionInnerRankLayer::setRankType() {
    const KindTexts& texts = fType == InnerRanking::Donations ? kDonationTexts : kPowerTexts;
    // The tabs count from 0 and both enums from 1, hence the minus one here and the plus one in
    // `onCreate`.
    child<Tabs>("kinds").select(int(fType) - 1);
    child<Tabs>("periods").select(int(sType) - 1);
    setText("caption", langString(texts.caption));
    for (int i = 0; i < 3; ++i) setText(fmt::format("periods/period{}", i + 1), langString(texts.periods[i]));
}

// Both lists must be cleared together, since `_listed` holds positions in `infoList` and would
// otherwise point at entries that are gone.
void unionInnerRankLayer::freshView() {
    infoList.clear();
    _listed.clear();
    lastID = 0;
    pageNum = kPage;
    auto& list = child<RowTable>("list");
    list.refresh();
    list.scrollToTop();
}

void unionInnerRankLayer::getRankData() {
    qz.net->rpc(innerRankRequest(fType, sType), Mask::Clear);
}

// A failing reply returns before anything is cleared. A good one replaces the rows and does not
// add to them, so the lists are emptied again even though the request was sent with empty ones.
void unionInnerRankLayer::backGetAllyStatRank(const InnerRankPage& page) {
    if (!page.code.ok()) return showPopTip(page.code);
    freshView();
    myRank = 0;
    cd = page.resetTime;
    for (const InnerRankRow& row : page.rows) {
        infoList.push_back({row});
        // `myRank` stays 0 when the player is not among the rows, and `freshMyRank` reads 0 as not
        // ranked.
        if (row.uid == dd.uid) myRank = row.rank;
    }
    freshMyRank();
    updatePage(false);
}

void unionInnerRankLayer::fillRow(Widget& row, const InnerRankRow& entry) const {
    getRankIcon(row, entry.rank);
    row.setText("powerLine/powerCap", labelCaption(langString("战力"), Colon::Narrow));
    row.setPicture("face", getPlayerIcon(entry.face));
    row.setText("name", entry.name.value);
    row.setText("office", std::to_string(entry.office));
    // Donations show the amount with its icon. Power of today or this week shows the change, with
    // the total on a line of its own. Power of all time shows the total in the value's place,
    // without an icon.
    const bool power = fType == InnerRanking::Power;
    const bool change = power && sType != RankingPeriod::AllTime;
    row.show("powerLine", change);
    row.setText("powerLine/power", getFormatMoney(entry.fight));
    auto& value = row.child<Widget>("value");
    if (!power) {
        row.setPicture("icon", "public/ic13.png");
        value.setText(getFormatMoney(entry.value));
        value.setColor(kGainOrNone);
    } else if (change) {
        // The arrow and the colour carry the sign, so the number is written without it: -1500 gets
        // the down arrow, the loss colour and the text for 1500, while 0 gets the plain arrow.
        row.setPicture("icon", entry.value < 0 ? "down.png" : entry.value > 0 ? "up.png" : "arrow.png");
        value.setText(getFormatMoney(entry.value < 0 ? -entry.value : entry.value));
        value.setColor(entry.value < 0 ? kLoss : kGainOrNone);
    } else {
        value.setText(getFormatMoney(entry.fight));
        value.setColor(kGainOrNone);
    }
    row.show("icon", !power || change);
}

// A page shows `pageNum` live rows; rows of kicked members are skipped and do not count.
void unionInnerRankLayer::updatePage(bool further) {
    auto& list = child<RowTable>("list");
    // Each removed row moves the end of the page one further. From `lastID` 10 with one removed
    // row in reach, `pageNum` becomes 11, positions 10 to 20 are read and 10 rows are added;
    // `lastID` is then 21, or the list's size if that is smaller.
    for (std::size_t i = lastID; i < infoList.size() && i < lastID + pageNum; ++i) {
        if (infoList[i].del) {
            ++pageNum;
            continue;
        }
        _listed.push_back(i);
    }
    lastID = std::min(lastID + pageNum, infoList.size());
    list.refresh();
    if (!further) return showWaiting(false);
    // The content grows under its top, so the rows in view stay; the nudge shows that more came below.
    list.scrollBy({0, kNudge}, kNudgeSeconds);
    // The waiting sign stays until the nudge has ended, which also holds off the next pull and the
    // back key.
    performWithDelay(
        list, [this] { showWaiting(false); }, kNudgeSeconds);
}

void unionInnerRankLayer::checkUpdate() {
    if (lastID >= infoList.size()) return;
    showWaiting(true);
    updatePage(true);
    // `updatePage` may have raised the count for removed rows, and without this the next page
    // would be too long.
    pageNum = kPage;
}

void unionInnerRankLayer::showWaiting(bool play) {
    animFrames.spin(play);
}

void unionInnerRankLayer::freshMyRank() {
    // The all-time ranking has no countdown, so its status line tells the player's own place
    // instead.
    if (sType != RankingPeriod::AllTime) return updateCD();
    setText("status", myRank == 0 ? langString("您尚未进入此排名")
                                  : labelValue(langString("我的排名"), std::to_string(myRank), Colon::Narrow));
}

// Also called each second by the timer, so the all-time case must return early or the countdown
// would overwrite the player's own place. A reset time already past is shown as 0 and not as a
// negative time.
void unionInnerRankLayer::updateCD() {
    if (sType == RankingPeriod::AllTime) return;
    auto& status = child<Countdown>("status");
    status.setLead(labelValue(langString("重置时间"), "", Colon::Spaced));
    status.setFormat([](Seconds left) { return getTimeStr2(std::max<Seconds>(left, 0)); });
    status.showUntil(cd);
}

}  // namespace qelt
