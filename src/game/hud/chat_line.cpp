// How the chat strip writes a line.
#include "framework/world_grid.h"
#include "game/hud/chat_strip.h"
#include "state/chat_codes.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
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

    std::string text(std::size_t field) const { return field <= _fields.size() ? _fields[field - 1] : ""; }
    int number(std::size_t field) const {
        const Long value = parseLong(text(field)).value_or(0);
        return std::abs(value) <= std::numeric_limits<int>::max() ? int(value) : 0;
    }

private:
    std::vector<std::string> _fields;
};

struct SharedPlace {
    std::string what;
    CellXY cell;
    std::string level = {};
};

// A cell of a cross-server room has a negative id.
CellXY sharedCell(int cid) {
    return MapidToXY(std::abs(cid), cid < 0);
}

std::string resourceName(int id) {
    const WorldResRow* row = dd.cfgWorldRes.find(id);
    return row ? langString(row->name) : "";
}

std::optional<SharedPlace> sharedPlace(LineKind kind, const LinkFields& link) {
    constexpr int kAttacker = 1;
    const int cid = link.number(1);
    switch (kind) {
        case LineKind::City: return {{link.text(2) + langString("的城市"), sharedCell(cid), "Lv." + link.text(3)}};
        case LineKind::Camp: return {{link.text(2) + langString("的营帐"), sharedCell(cid), "LV." + link.text(3)}};
        case LineKind::Resource: return {{resourceName(link.number(2)), sharedCell(cid), "LV." + link.text(3)}};
        case LineKind::EmptyCell: return {{langString("空地"), sharedCell(cid)}};
        case LineKind::Report: {
            const std::string side = langString(link.number(3) == kAttacker ? "攻击" : "防御");
            return {{side + " " + link.text(4) + langString("的战报"), MapidToXY(cid)}};
        }
        default: return std::nullopt;
    }
}

}  // namespace

std::vector<TextRun> chatStripLine(ConstTableRow line) {
    const TextRun sender{line.text("name") + "：", kSender};
    const auto place = sharedPlace(line.as<LineKind>("group"), LinkFields(line.text("chat")));
    if (!place) return {sender, {line.text("chat"), kPlain}};

    std::vector<TextRun> runs{sender,
                              {langString("分享") + ":" + place->what, palette::kGood},
                              {fmt::format("(X:{},Y:{})", place->cell.x, place->cell.y), palette::kBad}};
    if (!place->level.empty()) runs.push_back({place->level, palette::kGood});
    return runs;
}

}  // namespace qelt
