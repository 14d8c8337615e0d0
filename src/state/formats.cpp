/*
 * Turns times, spans, amounts and map cells into display text. Points in time go through
 * localTime, which applies the game's zone, and spans of time through Span, which cuts them into
 * days, hours, minutes and seconds. Where wording or punctuation can differ by language, the
 * pattern goes through langString.
 */
#include "state/formats.h"

#include <algorithm>
#include <ctime>

#include "state/lang.h"
#include "state/time_units.h"

namespace qelt {
namespace {

// The zone's offset is added first and the sum is then read as UTC, so the device's own time zone
// has no effect. localtime_r here would apply a second shift.
std::tm localTime(Seconds time) {
    const std::time_t shifted = time + gameClock().zoneOffset();
    std::tm parts{};
    gmtime_r(&shifted, &parts);
    return parts;
}

// strftime returns the length it wrote, which sizes the string. A result that doesn't fit in 32
// characters has length 0 and gives an empty string.
std::string formatLocal(Seconds time, const char* form) {
    const std::tm parts = localTime(time);
    char text[32];
    return {text, std::strftime(text, sizeof text, form, &parts)};
}

// Members are initialized in the order they are declared, so `total` must stay first: the others
// are computed from it. 90061 seconds become 1 day, 1 hour, 1 minute and 1 second.
struct Span {
    explicit Span(Seconds span) : total(std::max<Seconds>(span, 0)) {}

    Seconds total;
    Long days = total / kDay;
    Long hours = total % kDay / kHour;
    Long minutes = total % kHour / kMinute;
    Long seconds = total % kMinute;
};

}  // namespace

std::string showData(Seconds time) {
    return formatLocal(time, "%m/%d/%y");
}

std::string showTimes(Seconds time) {
    return formatLocal(time, "%H:%M:%S");
}

std::string getFormatTime(Seconds time) {
    return formatLocal(time, "%m/%d %H:%M");
}

std::string showTimesWithOutSeconds(Seconds time) {
    return formatLocal(time, "%H:%M");
}

int localHour(Seconds time) {
    return localTime(time).tm_hour;
}

std::string getLeftTime(Seconds span, std::string_view separator) {
    const Span left(span);
    const std::string days = left.days > 0 ? fmt::format("{}d ", left.days) : "";
    return fmt::format("{}{:02}{}{:02}{}{:02}", days, left.hours, separator, left.minutes, separator, left.seconds);
}

// Hours come from the total, not from `left.hours`, so they run on past 24 instead of losing the
// days.
std::string getDateByTimes(Seconds span) {
    const Span left(span);
    return fmt::format("{}:{:02}:{:02}", left.total / kHour, left.minutes, left.seconds);
}

// Only a zero is written with two digits; other numbers are not padded, so 3605 seconds give
// "1:00:5".
std::string getTimeStr2(Seconds span) {
    const Span left(span);
    const auto part = [](Long number) { return number == 0 ? "00" : std::to_string(number); };
    const std::string days = left.days > 0 ? fmt::format("{}d:", left.days) : "";
    return fmt::format("{}{}:{}:{}", days, part(left.hours), part(left.minutes), part(left.seconds));
}

// Days and hours are rounded down, minutes up: 7199 seconds are 1 hour ago, 61 seconds are 2
// minutes ago, and 0 to 60 seconds share the "within 1 minute" text.
std::string getTimeTips(Seconds ago) {
    const Span past(ago);
    if (past.days > 0) return std::to_string(past.days) + langString("天前");
    if (past.hours > 0) return std::to_string(past.hours) + langString("小时前");
    const Long minutes = (past.total + kMinute - 1) / kMinute;
    return minutes <= 1 ? "1" + langString("分钟内") : std::to_string(minutes) + langString("分钟前");
}

// A unit is used only when it divides the span evenly: 36 hours stay "36 hours", and 5400 seconds
// become 90 minutes. A rest below a minute rounds up, so 61 seconds give 2 minutes.
std::string spanText(Seconds span) {
    const Span whole(span);
    if (whole.total >= kDay && whole.total % kDay == 0) return langString("{0}天", whole.days);
    if (whole.total >= kHour && whole.total % kHour == 0) return langString("{0}小时", whole.total / kHour);
    return langString("{0}分钟", (whole.total + kMinute - 1) / kMinute);
}

std::string getFormatMoney(Count amount) {
    std::string digits = std::to_string(amount);
    const int firstDigit = amount < 0 ? 1 : 0;
    // Works from the right, so the places still to come don't move. The strict comparison keeps a
    // comma from landing before the first digit: "-123456" becomes "-123,456", not "-,123,456".
    for (int at = int(digits.size()) - 3; at > firstDigit; at -= 3) digits.insert(at, 1, ',');
    return digits;
}

// The largest unit must come first, as the first match returns. The one decimal is cut, not
// rounded: 1,290,000 leaves 290,000, which divided by 100,000 is 2, hence "1.2M". Amounts below
// 1000, negative ones included, are written in full.
std::string showKM(Count amount) {
    constexpr std::pair<Count, char> kUnits[] = {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1000, 'K'}};
    for (const auto& [unit, suffix] : kUnits) {
        if (amount >= unit) return fmt::format("{}.{}{}", amount / unit, amount % unit / (unit / 10), suffix);
    }
    return std::to_string(amount);
}

std::string partOf(Count part, Count whole) {
    return getFormatMoney(part) + "/" + getFormatMoney(whole);
}

std::string placeText(CellXY at) {
    return langString("X:{0},Y:{1}", at.x, at.y);
}

std::string barPlaceText(CellXY at) {
    return langString("X:{0} Y:{1}", at.x, at.y);
}

std::string squarePlaceText(CellXY at) {
    return langString("[{0},{1}]", at.x, at.y);
}

std::string placeInBrackets(CellXY at) {
    return langString("(X:{0},Y:{1})", at.x, at.y);
}

std::string namePlace(std::string_view name, CellXY at) {
    return langString("{0} (X:{1},Y:{2})", {playerText(name), at.x, at.y});
}

// The count goes in as text already grouped, so 1500 shows as "×1,500".
std::string countText(Count count) {
    return langString("×{0}", getFormatMoney(count));
}

std::string nameCount(std::string_view name, Count count) {
    return langString("{0} ×{1}", {playerText(name), getFormatMoney(count)});
}

}  // namespace qelt
