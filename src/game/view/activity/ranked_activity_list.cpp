// The list of the ranked activity screen: the blocks of each view of page 1, and the past medal rankings of page 2.
#include <fmt/format.h>

#include "engine/ui/progress.h"
#include "game/kit/countdown.h"
#include "game/kit/gifts.h"
#include "game/kit/row_table.h"
#include "game/view/activity/ranked_activity_layer.h"
#include "state/config/config.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/fixed_lists.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/rules/activities.h"

namespace qelt {
namespace {

// Under the first id the medal ranking's prizes are looked up, in place of the activity's own id.
// The second is the one activity whose info block also shows the player's medal count.
constexpr Id kMedalTable = 999, kMedalCommander = 27;
// The family picks the prize table and the reward column in `fillRewardBands`, and for the medal
// ranking also how a band of places is written.
constexpr int kRankRewards = 1, kMedalRewards = 2, kServerRewards = 3;
// clang-format off
constexpr std::string_view kMedalText = "每次活动中我们会根据玩家的排名，发放勋章，每隔一定时间我们会根据玩家拥有的勋章数量，评比”最强指挥官”，获得史诗级奖励并永载Qelt史册！";
constexpr std::string_view kPlayersRanked = "活动结束后，我们将为积分前100名的玩家发放排名奖励，并根据排名发放勋章，勋章用于评比“最强指挥官”。";
constexpr std::string_view kAlliancesRanked = "活动中玩家获得的积分将纳入所在联盟的积分中。所有联盟成员可获得联盟排名对应的奖励。";
constexpr std::string_view kPlayersAcross = "这是一个跨服活动，你将同其他服务器的玩家竞争丰厚的奖励。在活动期间，上榜玩家可以获得排名奖励。";
constexpr std::string_view kAlliancesAcross = " 这是一个跨服活动，你将其他服务器的联盟竞争丰厚的奖励。我们将为在跨服活动中表现优异，跨服排名前10的联盟玩家发放额外丰厚的奖励。";
// clang-format on

std::string colon(std::string_view source) {
    return labelCaption(langString(source), Colon::Narrow);
}

// The number that the caller passes decides the back, not the line's position in its box.
std::string lineBack(int n) {
    return n % 2 == 1 ? "public/v2/title3.png" : "public/v2/title4.png";
}

}  // namespace

// The name returned is that of the widget a row is made from. A new kind of block needs a case
// here and one in `fillRow`; the empty name at the end is reached only by a value outside the
// enum.
const char* ActivityneiExLayer::modelOf(Block block) {
    switch (block) {
        case Block::Time: return "timeBlock";
        case Block::Info: return "infoBlock";
        case Block::Progress: return "progressBlock";
        case Block::Help: return "helpBox";
        case Block::Rewards: return "rewardBox";
        case Block::PastWeek: return "historyBlock";
    }
    return "";
}

Widget& ActivityneiExLayer::addLine(Widget& box, std::string_view text, int n) {
    Widget& line = box.addClone(child<Widget>("textLine"));
    line.setPicture("back", lineBack(n));
    line.setText("text", text);
    return line;
}

// The row of the activity's stages for the level at which the player joined it.
const ActivityneiExLayer::Target* ActivityneiExLayer::stageRow(Id id) const {
    // The level at which the player joined comes with the activity's answer, so before that no row
    // can be chosen.
    if (!_info) return nullptr;
    for (const auto& [key, row] : _Cfg_Activity_target) {
        // Both ends of the band count: with a band of 10 to 19, level 19 matches and level 20 does
        // not. If bands overlap, the one with the lowest key wins. The pointer leads into the
        // config map, so use it at once and don't store it.
        if (row.type == id && row.grade_lower <= _info->joinLevel && _info->joinLevel <= row.grade_up) return &row;
    }
    return nullptr;
}

// Each entry of the gift list goes into the slot of its number, with its count as the config writes it.
void ActivityneiExLayer::fillSlots(Widget& row, const std::string& gifts) {
    // Entry 0 goes to `item1`, entry 1 to `item2` and so on. The loop ends at the first slot that
    // the row lacks, so further gifts are not drawn. Slots without an entry are left as they are,
    // which suits the fresh clones that the callers pass.
    const std::vector<Gift> entries = giftPack(gifts);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        auto* slot = row.findChild<GiftSlot>(fmt::format("item{}", k + 1));
        if (!slot) break;
        slot->setVisible(true);
        slot->setGift(entries[k]);
        slot->setText("count", std::to_string(entries[k].count));
    }
}

// The rows of the page and view that show, each block once, in the order they stand.
std::vector<ActivityneiExLayer::ListRow> ActivityneiExLayer::pageRows() const {
    std::vector<ListRow> rows;
    // Page 2 pays no heed to the view. The map gives the weeks in ascending order of their keys,
    // and with no weeks loaded the list is empty.
    if (_type == 2) {
        for (const auto& [week, ranks] : _TotalHistoryList) rows.push_back({Block::PastWeek, week});
        return rows;
    }
    const Id id = activityId();
    const auto blocks = [&rows](std::initializer_list<Block> shown) {
        for (const Block block : shown) rows.push_back({block});
    };
    switch (_SpecialType) {
        case 1:
            // The player's view needs both the server's answer and the activity's config row; if
            // one is missing the list stays empty.
            if (!_info || !dd.Cfg_Activity_type.find(int(id))) break;
            blocks({Block::Info, Block::Progress, Block::Help});
            // The prizes need a stage row for the joining level, so the block is left out when no
            // band fits.
            if (stageRow(id)) blocks({Block::Rewards});
            break;
        case 2:
            // The text about ranking prizes is dropped only when the activity counts as medal free
            // and is not held across servers. The prizes themselves stay in either case.
            if (!isMedalFreeActivity(id) || _iskua != 0) blocks({Block::Info});
            blocks({Block::Rewards});
            break;
        default:
            if (_iskua != 0) {
                blocks({Block::Info, Block::Help, Block::Rewards});
            } else if (_info) {
                // The medal view waits for the answer, since its time block reads the end and the
                // medals from it. The branch across servers above does not wait.
                blocks({Block::Time, Block::Info, Block::Rewards});
            }
    }
    return rows;
}

// Page 1 opens at its top; the weeks of page 2 keep the place as more come.
void ActivityneiExLayer::showList() {
    // The rows are worked out before the refresh, so that the list is drawn from the current page
    // and view.
    _rows = pageRows();
    // Only the medal view of page 1 writes the player's rank. A rank of 7 gives "7", while 0 or
    // less gives an empty text.
    if (_type != 2 && _SpecialType == 3 && _iskua == 0 && _info)
        setRankCount(_info->bastRank > 0 ? std::to_string(_info->bastRank) : std::string());
    auto& list = child<RowTable>("list");
    list.refresh();
    if (_type != 2) list.scrollToTop();
}

void ActivityneiExLayer::fillRow(Widget& row, const ListRow& shown) {
    // The activity is read at drawing time, so a row needs to hold no more than its kind.
    // `shown.week` has a meaning only for a past week.
    const Id id = activityId();
    switch (shown.block) {
        case Block::Time: return fillTime(row);
        case Block::Info: return fillInfo(row, id);
        case Block::Progress: return fillProgress(row, id);
        case Block::Help: return fillHelp(row, id);
        case Block::Rewards: return fillRewards(row, id);
        case Block::PastWeek: return fillPastWeek(row, shown.week);
    }
}

// The medal week's time left and the player's medals.
void ActivityneiExLayer::fillTime(Widget& block) {
    if (!_info) return;
    const RankedActivity& a = *_info;
    auto& left = block.child<Countdown>("time");
    left.setFormat(zeroWhenDone);
    // The clock is given an end only while that end lies ahead.
    if (a.bastEndTime > getServerTime()) left.showUntil(a.bastEndTime);
    // The function reads `_info` anew at each call instead of keeping `a`, which refers into a
    // result that a later answer may replace. It gives no end once another page or view shows, or
    // before there is a result.
    left.countWhileOpen(*this, [this]() -> std::optional<Seconds> {
        if (_type != 1 || !_info || _SpecialType != 3 || _iskua != 0) return std::nullopt;
        return _info->bastEndTime;
    });
    block.setText("count", countText(a.bastPoint.value));
}

void ActivityneiExLayer::fillInfo(Widget& info, Id id) {
    std::string_view text;
    // Only the player's view goes on below the switch; the other views write a plain text and
    // return from inside it.
    switch (_SpecialType) {
        case 1: break;
        case 2:
            // Ids below 100 take the text for players and 101 to 997 the one for alliances. Id 100
            // itself and ids from 998 up match neither and get an empty text. The view across
            // servers splits its ids in the same way.
            if (id < 100) {
                text = kPlayersRanked;
            } else if (id > 100 && id < 998) {
                text = kAlliancesRanked;
            }
            return fillTextBlock(info, text.empty() ? std::string() : langString(text), colon("排名奖励"));
        default:
            if (_iskua == 0) return fillTextBlock(info, langString(kMedalText), colon("排名奖励"));
            if (id < 100) {
                text = kPlayersAcross;
            } else if (id > 100 && id < 998) {
                text = kAlliancesAcross;
            }
            return fillTextBlock(info, text.empty() ? std::string() : langString(text),
                                 langString(_iskua == 2 ? "本活动是一个全服活动" : "本次跨服活动分组名单如下："));
    }
    const ActivityTypeRow* kind = dd.Cfg_Activity_type.find(int(id));
    if (!_info || !kind) return;
    const RankedActivity& a = *_info;
    info.show("timeRow", true);
    info.setText("desc", langString(kind->disc1));
    info.setText("caption", colon("我的积分"));
    info.setText("value", getFormatMoney(a.activePoint.value));
    auto& left = info.child<Countdown>("timeRow/time");
    left.setFormat(zeroWhenDone);
    left.showUntil(a.endTime);
    left.countWhileOpen(*this, [this]() -> std::optional<Seconds> {
        if (_type != 1 || !_info || _SpecialType == 3 || !dd.Cfg_Activity_type.find(int(activityId())))
            return std::nullopt;
        return _info->endTime;
    });
    // The medal part is switched on or off on each fill, so the block does not depend on what it
    // showed before.
    info.show("medal", id == kMedalCommander);
    if (id == kMedalCommander) info.setText("medal/count", countText(a.bastPoint.value));
}

// The info block with only its text and caption: no medal, value or time.
void ActivityneiExLayer::fillTextBlock(Widget& info, const std::string& text, const std::string& caption) {
    // Every part that `fillInfo` can fill is set or emptied here, so nothing of the player's view
    // remains if the same widget is filled again.
    info.show("medal", false);
    info.show("timeRow", false);
    info.setText("desc", text);
    info.setText("caption", caption);
    info.setText("value", "");
    info.setText("timeRow/time", "");
}

void ActivityneiExLayer::fillProgress(Widget& progress, Id id) {
    progress.show("marks3", true);
    progress.show("marks4", false);
    progress.show("marks5", false);
    const Target* row = stageRow(id);
    // Without a fitting row or an answer, the marks and the bar keep what they had.
    if (!row || !_info) return;
    for (std::size_t k = 0; k < 3; ++k)
        progress.setText(fmt::format("marks3/mark{}", k + 1), getFormatMoney(row->target[k]));
    progress.child<ProgressBar>("bar").setPercent(float(stagePercent(_info->activePoint.value, row->target)));
}

// How to earn points in the player's view; the servers of the contest in the view across servers.
void ActivityneiExLayer::fillHelp(Widget& help, Id id) {
    // The lines are clones added at each fill, so without this a second fill would double them.
    help.removeAllChildren();
    if (_SpecialType != 1) {
        if (_info) {
            for (std::size_t i = _info->ServerInfo.size(); i >= 1; --i)
                addLine(help, KauServerName(_info->ServerInfo[i - 1].ServerId), int(i));
        }
        // This title closes the box because the rewards block, which it heads, is the next row in
        // `pageRows`.
        help.addClone(child<Widget>("titleLine")).setText(colon("排名奖励"));
        return;
    }
    const ActivityTypeRow* kind = dd.Cfg_Activity_type.find(int(id));
    if (!kind) return;
    help.addClone(child<Widget>("titleLine")).setText(langString("如何赢得分数？"));
    const std::pair<TextId, std::int64_t> lines[]{{kind->help1, kind->help1_num},
                                                  {kind->help2, kind->help2_num},
                                                  {kind->help3, kind->help3_num},
                                                  {kind->help4, kind->help4_num},
                                                  {kind->help5, kind->help5_num}};
    for (int n = 1; n <= 5; ++n) {
        const auto& [text, number] = lines[n - 1];
        // A text id below 10 stands for no line. `n` still counts it, so the third help keeps
        // number 3 even when the second is left out.
        if (text >= 10) addLine(help, langString(text, number), n);
    }
}

void ActivityneiExLayer::fillRewards(Widget& rewards, Id id) {
    rewards.removeAllChildren();
    switch (_SpecialType) {
        case 1: return fillStages(rewards, id);
        case 2: return fillRewardBands(rewards, kRankRewards, id);
        default:
            // The medal ranking has its own prize rows, so the current activity's id is not used
            // here.
            if (_iskua == 0) return fillRewardBands(rewards, kMedalRewards, kMedalTable);
            return fillRewardBands(rewards, kServerRewards, id);
    }
}

// The three stages of the player's points, each with its prizes.
void ActivityneiExLayer::fillStages(Widget& rewards, Id id) {
    const Target* row = stageRow(id);
    if (!row) return;
    rewards.addClone(child<Widget>("titleLine")).setText(colon("奖励"));
    for (int stage = 1; stage <= 3; ++stage) {
        Widget& line = rewards.addClone(child<Widget>("stageRow"));
        // `stage` is captured by value, since the tap comes long after the loop has ended.
        line.onTap("btn", [this, stage] { onPop(stage); });
        line.onTap("icon", [this, stage] { onPop(stage); });
        // The pictures run against the stages: stage 1 takes `ico_ac3.png` and stage 3 takes
        // `ico_ac1.png`. Only the first has a number written over it.
        constexpr const char* kIcons[]{"ico_ac3.png", "ico_ac2.png", "ico_ac1.png"};
        line.setPicture("icon", kIcons[stage - 1]);
        line.show("icon/num", stage == 1);
        line.setText("icon/num", "3");
        line.setText("goal", getFormatMoney(row->target[std::size_t(stage - 1)]));
        fillSlots(line, row->reward[std::size_t(stage - 1)]);
    }
}

// The rows of a ranking's prizes: the activity's bands, the medal ranking's, or those across servers.
void ActivityneiExLayer::fillRewardBands(Widget& rewards, int family, Id id) {
    const ActivityTypeRow* kind = dd.Cfg_Activity_type.find(int(id));
    // The config's count decides how many rows are drawn, not the prize table. A rank with no band
    // still gets its row and its taps, but no prizes.
    if (!kind || kind->rankCount <= 0) return;
    const std::map<Id, Band>& table = family == kServerRewards ? _Cfg_Server_Activity_ranking : _Cfg_Activity_ranking;
    // The server's reward column counts from 1; none at all (0 or less) leaves the bands empty.
    const Id serverColumn = _info && _info->kuaRewardId > 0 ? _info->kuaRewardId - 1 : Id(4);
    // Only prizes across servers use a column other than the first. A `kuaRewardId` of 1 gives
    // column 0 and 4 gives column 3, while 0 gives 4, which the check before `fillSlots` turns
    // away.
    const std::size_t column = family == kServerRewards && _info ? std::size_t(serverColumn) : 0;
    for (int r = 1; r <= kind->rankCount; ++r) {
        Widget& line = rewards.addClone(child<Widget>("bandRow"));
        line.onTap("btn", [this, r] { onPop(r); });
        line.onTap("icon", [this, r] { onPop(r); });
        const auto found = table.find(joinedKey(id, 1000, r));
        // The first three rows have pictures of their own and need no band for them. Later rows
        // write their places from the band.
        if (r <= 3) {
            line.setPicture("icon", fmt::format("images/icon/rank/no{}.png", r));
            line.show("icon/num", false);
        } else if (found != table.end()) {
            // A band from 4 to 4 is written "4" and one from 4 to 10 "4-10", but in the medal
            // ranking the latter becomes "4+".
            const Band& band = found->second;
            line.setPicture("icon", "images/icon/rank/tag01_union.png");
            line.show("icon/num", true);
            std::string text = std::to_string(band.ranking_lower);
            if (band.ranking_lower != band.ranking_up)
                text += family == kMedalRewards ? "+" : fmt::format("-{}", band.ranking_up);
            line.setText("icon/num", text);
        }
        // The check on the column keeps the index inside the band's four prize texts.
        if (found != table.end() && column < 4) fillSlots(line, found->second.reward[column]);
    }
}

void ActivityneiExLayer::writeRank(Widget& row, Long place, const MedalHolder& holder) {
    // Places count from 1. The plate and the number panel exclude each other, and both are set
    // each time so that a reused row shows only one.
    const bool medal = place <= 3;
    row.show("back", medal);
    row.show("numPanel", !medal);
    if (medal) {
        row.setPicture("back", fmt::format("images/icon/rank/back_{}.png", place));
        row.setPicture("icon", fmt::format("images/icon/rank/{}.png", place));
    } else {
        row.setText("numPanel/num", std::to_string(place));
        row.setPicture("icon", "images/icon/rank/tag01_union.png");
    }
    row.setText("name", holder.name);
    row.setPicture("face", getPlayerIcon(holder.ico));
    // The player finds their own place on the lit plate that the rankings use for it.
    row.setPicture("plain",
                   holder.userid == dd.uid ? "images/icon/rank/block12_on.png" : "images/icon/rank/block04.png");
}

// A past week: its end, then its places from the first.
void ActivityneiExLayer::fillPastWeek(Widget& block, Long week) {
    block.removeAllChildren();
    // A week without a known end is shown with time 0 rather than left without a title.
    const auto time = _TotalHistoryTime.find(week);
    block.addClone(child<Widget>("titleLine")).setText(showData(time == _TotalHistoryTime.end() ? 0 : time->second));
    const auto found = _TotalHistoryList.find(week);
    if (found == _TotalHistoryList.end()) return;
    const std::map<Long, MedalHolder>& ranks = found->second;
    // The loop ends at the first gap: with places 1, 2 and 4 only the first two are drawn. Each
    // row is cloned from the model of the medal ranking's own list, so `writeRank` can fill both.
    for (Long place = 1; ranks.contains(place); ++place)
        writeRank(block.addClone(child<RowTable>("rankPop/rankList").model()), place, ranks.at(place));
}

}  // namespace qelt
