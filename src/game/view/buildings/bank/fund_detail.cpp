/*
 * Supplies the growth funds' terms and draws one fund's detail into a widget that the caller
 * passes. initDate gathers the terms by fund type, while the player's own row gives one state
 * number that steers the rest: above 99 it is a deadline and the fund can be bought, otherwise the
 * detail shows what has been reached. The countdowns and updatePopInfo share that test, so the
 * clock and the pay button agree. A caller sets the clock up with countFundDeadline before
 * updatePopInfo refreshes it.
 */
#include "game/view/buildings/bank/fund_detail.h"

#include <fmt/format.h>

#include <charconv>
#include <string_view>

#include "game/kit/countdown.h"
#include "state/config/store_queries.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr Color kPayout{255, 195, 0};
constexpr Color kPaid{113, 128, 133};
constexpr Color kEnough{7, 159, 0};
constexpr Color kShort{237, 101, 101};

// The amount of a gift record "kind^id^count", grouped as every amount is.
std::string countOf(const std::string& gift) {
    // In "3^1001^50000" the marks stand at 1 and 6, and the count is what follows the second,
    // 50000. With fewer than two marks the result is empty.
    const auto first = gift.find('^');
    const auto second = first == std::string::npos ? first : gift.find('^', first + 1);
    if (second == std::string::npos) return "";
    const std::string_view count = std::string_view(gift).substr(second + 1);
    Count amount = 0;
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), amount);
    // The whole remainder has to be a number that fits. Otherwise, as with "500x" or an overflow,
    // the text is shown as it stands.
    return error == std::errc() && end == count.data() + count.size() ? getFormatMoney(amount) : std::string(count);
}

void colourLine(Widget& view, int k, Color color) {
    Widget& line = view.child<Widget>(fmt::format("tiao{}", k));
    line.child("text").setColor(color);
    line.child(fmt::format("cost{}", k)).setColor(color);
}

// While a fund is on offer its state is its deadline.
std::optional<Seconds> offerDeadline(int type) {
    const auto state = fundState(type);
    return state && isOffered(*state) ? state : std::nullopt;
}

}  // namespace

std::map<int, GrowthFundTerms> initDate() {
    std::map<int, GrowthFundTerms> funds;
    for (const GrowthFundRow& row : growthFunds(qz.dbmanager)) {
        // Rows are merged by type, so a second row of the same type would overwrite the first
        // one's figures.
        GrowthFundTerms& terms = funds[row.type];
        terms.banklv = row.lv;
        terms.gold = row.gold;
        terms.sum = row.sum;
        // The terms hold four steps, so a row may bring at most four levels, with a reward for
        // each.
        for (std::size_t k = 0; k < row.hqlv.size(); ++k) {
            terms.hqlv[k] = row.hqlv[k];
            terms.reward[k] = row.reward[k];
        }
    }
    return funds;
}

std::string fundName(int type) {
    constexpr const char* kNames[]{"初级成长基金", "中级成长基金", "高级成长基金"};
    // Types count from 1 and the names from 0: type 2 takes kNames[1]. Outside 1 to 3 the name is
    // empty.
    return type >= 1 && type <= 3 ? langString(kNames[type - 1]) : "";
}

std::optional<Long> fundState(int type) {
    if (const auto row = dd.myGrowthFund.findRow("type", type)) return row["state"];
    return std::nullopt;
}

bool isOffered(Long state) {
    // 99 is still a plain state, 100 already a deadline.
    return state > 99;
}

void countFundDeadline(Screen& screen, Widget& view, std::function<int()> type) {
    auto& deadline = view.child<Countdown>("title/time");
    deadline.setTextWithoutEnd("");
    // The type is asked for again at each beat, so the clock follows when the caller turns to
    // another fund.
    deadline.countWhileOpen(screen, [type = std::move(type)] { return offerDeadline(type()); });
}

void countFundOffer(Screen& screen, Widget& row, int type) {
    row.child<Countdown>("time").countWhileOpen(screen, [type] { return offerDeadline(type); });
}

std::optional<PayFace> updatePopInfo(Widget& view, int type, const GrowthFundTerms& terms, int bankLevel) {
    // Undoes the grey that an earlier fund may have left on the same view.
    for (int k = 1; k <= 4; ++k) colourLine(view, k, kPayout);
    view.setText("title/chu_title", fundName(type));
    view.setPicture("icon", fmt::format("bank_{}.png", type));
    view.setText("info/count", getFormatMoney(terms.sum));
    auto& need = view.child<Widget>("info/need");
    need.setText(langString("需要银行LV.{0}", terms.banklv));
    // Equality is enough: a bank of level 5 meets a need of 5.
    need.setColor(bankLevel >= terms.banklv ? kEnough : kShort);
    for (int k = 0; k < 4; ++k) {
        // The widgets are numbered from 1 and the terms from 0, so "tiao1" and "cost1" show step
        // 0.
        Widget& line = view.child<Widget>(fmt::format("tiao{}", k + 1));
        line.setText("text", langString("司令部达到{0}后获得", terms.hqlv[k]));
        line.setText(fmt::format("cost{}", k + 1), countOf(terms.reward[k]));
    }
    const auto state = fundState(type);
    // The terms above are filled even for a fund without a row. The pay button and the clock then
    // stay untouched, and the empty result tells the caller so.
    if (!state) return std::nullopt;
    auto& pay = view.child<Widget>("pay");
    if (isOffered(*state)) {
        view.child<Countdown>("title/time").refresh();
        pay.show("info1", true);
        pay.show("info2", false);
        pay.setText("info1/sell", getFormatMoney(terms.gold));
        return PayFace::Buy;
    }
    // Greys the steps already reached: with steps at 10, 15, 20 and 25, headquarters of level 17
    // grey the first two. In state -1 none is greyed.
    if (*state != -1) {
        const int headquarters = dd.myinfo.as<int>("level");
        for (int k = 0; k < 4; ++k) {
            if (headquarters >= terms.hqlv[k]) colourLine(view, k + 1, kPaid);
        }
    }
    view.child<Countdown>("title/time").refresh();
    pay.show("info1", false);
    pay.show("info2", true);
    return PayFace::Close;
}

}  // namespace qelt
