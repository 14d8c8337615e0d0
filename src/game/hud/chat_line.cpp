// How the chat strip writes a line, and what a shared line points at.
#include "game/hud/chat_line.h"

#include "framework/world_grid.h"
#include "game/hud/chat_strip.h"
#include "state/chat_codes.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/split.h"

namespace qelt {
namespace {

constexpr Color kSender{161, 175, 175};
constexpr Color kPlain{246, 232, 143};

// The fields of a link, counted from 1. It comes from another player, so any of them may be missing.
class LinkFields {
public:
    explicit LinkFields(const std::string& text) : _fields(Split(text, ",")) {}

    // `field` must be 1 or more, as only the upper end is checked: of three fields, 3 gives the
    // last and 4 gives none.
    std::optional<std::string> text(std::size_t field) const {
        if (field > _fields.size()) return std::nullopt;
        return _fields[field - 1];
    }
    // The limit is the same on both sides of zero, so the lowest int is refused too and `std::abs`
    // of a result cannot overflow.
    std::optional<int> number(std::size_t field) const {
        const auto value = parseLong(text(field).value_or(""));
        if (!value || std::abs(*value) > std::numeric_limits<int>::max()) return std::nullopt;
        return int(*value);
    }

private:
    std::vector<std::string> _fields;
};

// Ids run from 1 up to the square of the width: a map 10 wide would have cells 1 to 100.
bool onMap(int cid, int width) {
    return cid >= 1 && cid <= width * width;
}

// A cell of a cross-server room has a negative id.
std::optional<SharedPlace> sharedCell(std::optional<int> cid, std::string what, std::optional<std::string> level = "") {
    // The sign picks the map and its width, then is dropped: -57 becomes cell 57 of a room, with
    // kind `RoomCell`. A level of none refuses the whole link, whereas the default "" stands for a
    // cell without a level.
    if (!cid || !level || !onMap(std::abs(*cid), *cid < 0 ? kRoomWorldWidth : kHomeWorldWidth)) return std::nullopt;
    const bool inRoom = *cid < 0;
    return SharedPlace{std::move(what), MapidToXY(std::abs(*cid), inRoom), *level,
                       inRoom ? LinkKind::RoomCell : LinkKind::Cell, std::abs(*cid)};
}

// The level passes through a number and back, so that no other text from the sender can appear as
// a level.
std::optional<std::string> levelOf(const LinkFields& link, std::size_t field) {
    const auto level = link.number(field);
    return level ? std::optional(std::to_string(*level)) : std::nullopt;
}

std::string resourceName(int id) {
    const WorldResRow* row = dd.cfgWorldRes.find(id);
    return row ? langString(row->name) : "";
}

// Here the cell's id must be positive, and the map's width follows the player's own room state
// instead of a sign. Any side but 1 reads as a defence. The last value handed on is the report's
// id, not the cell's.
std::optional<SharedPlace> sharedReport(const LinkFields& link) {
    constexpr int kAttacker = 1;
    const auto cid = link.number(1), side = link.number(3), report = link.number(6);
    const auto opponent = link.text(4);
    const int width = dd.KSRoom != 0 ? kRoomWorldWidth : kHomeWorldWidth;
    if (!cid || !side || !opponent || !report || *report <= 0 || !onMap(*cid, width)) return std::nullopt;
    const std::string what = langString(*side == kAttacker ? "攻击{0}的战报" : "防御{0}的战报", playerText(*opponent));
    return SharedPlace{what, MapidToXY(*cid), "", LinkKind::Report, *report};
}

}  // namespace

// None covers both a kind that is no link and a link with a missing or impossible field;
// `chatStripLine` then shows the text as it was written.
std::optional<SharedPlace> sharedPlace(LineKind kind, const std::string& text) {
    const LinkFields link(text);
    const auto owner = link.text(2);
    switch (kind) {
        case LineKind::City:
            return owner ? sharedCell(link.number(1), langString("{0}的城市", playerText(*owner)), levelOf(link, 3))
                         : std::nullopt;
        case LineKind::Camp:
            return owner ? sharedCell(link.number(1), langString("{0}的营帐", playerText(*owner)), levelOf(link, 3))
                         : std::nullopt;
        case LineKind::Resource: {
            const auto resource = link.number(2);
            return resource ? sharedCell(link.number(1), resourceName(*resource), levelOf(link, 3)) : std::nullopt;
        }
        case LineKind::EmptyCell: return sharedCell(link.number(1), langString("空地"));
        case LineKind::Report: return sharedReport(link);
        default: return std::nullopt;
    }
}

std::vector<TextRun> chatStripLine(ConstTableRow line) {
    const TextRun sender{labelValue(line.text("name"), ""), kSender};
    const auto place = sharedPlace(line.as<LineKind>("group"), line.text("chat"));
    if (!place) return {sender, {line.text("chat"), kPlain}};

    // The strip writes a city's level "Lv." in every language.
    const bool city = line.as<LineKind>("group") == LineKind::City;
    std::vector<TextRun> runs{sender};
    for (TextRun& run : sharedRuns(*place, city ? "Lv." + place->level : levelText(place->level))) {
        runs.push_back(std::move(run));
    }
    return runs;
}

// The tests look at the place, not at the finished texts. An unknown resource has an empty name,
// so "share" stands as a caption alone. `level` may already carry a prefix such as "Lv.", so only
// `place.level` tells that there is none to show, as for a report or an empty cell.
std::vector<TextRun> sharedRuns(const SharedPlace& place, const std::string& level) {
    const std::string share = langString("分享");
    std::vector<TextRun> runs{
        {place.what.empty() ? labelCaption(share, Colon::Narrow) : labelValue(share, place.what, Colon::Narrow),
         palette::kGood},
        {" ", palette::kBad},
        {placeInBrackets(place.cell), palette::kBad, false, true}};
    // "Lv. 20" stays whole too, as a name of one thing.
    if (!place.level.empty()) {
        runs.push_back({" ", palette::kGood});
        runs.push_back({level, palette::kGood, false, true});
    }
    return runs;
}

}  // namespace qelt
