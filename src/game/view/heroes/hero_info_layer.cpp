/*
 * Shows one hero's bonuses in two lists: general effects, summed by effect id in _pvparr, and the
 * figures against zombies, worked out position by position. updates() checks the row, and both
 * lists are then rebuilt from the tables in dd. The two sums follow different rules for repeated
 * bag rows, for second crystal bonuses and for rounding, so a change to one should not be copied
 * blindly to the other. Lines are cloned on demand and reused, and skill levels read from the
 * database are cached for all instances.
 */
#include "game/view/heroes/hero_info_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/scroll_view.h"
#include "framework/popups.h"
#include "framework/screens/heroes.h"
#include "game/kit/kit.h"
#include "state/config/army_rows.h"
#include "state/config/item_queries.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/heroes.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/split.h"

namespace qelt {
namespace {

constexpr int kArmSlots = 6;
constexpr int kCrystalSlots = 8;
constexpr int kGemHoles = 4;
constexpr int kKinds = 5;

// Against zombies: attack, defence and health, then each kind's speciality.
struct PveAttribute {
    const char* name;
    int effect;
    int HeroRow::*base;
    int HeroRow::*growth;
    const char* points;  // spent on it; health counts ten a point
};
// The order is part of the logic: a position is the index here plus 1, health must stay third, and
// the speciality of hero id 1 to 5 is found at position 3 + id.
constexpr PveAttribute kPve[]{
    {"攻击", 901, &HeroRow::atk, &HeroRow::atkadd, "PVEAct"},
    {"防御", 902, &HeroRow::def, &HeroRow::defadd, "PVEDfc"},
    {"血量", 903, &HeroRow::hp, &HeroRow::hpadd, "PVEHp"},
    {"劈砍", 904, &HeroRow::shoot, &HeroRow::shootadd, nullptr},
    {"搏击", 905, &HeroRow::miss, &HeroRow::missadd, nullptr},
    {"枪械", 906, &HeroRow::double_, &HeroRow::doubleadd, nullptr},
    {"狙击", 907, &HeroRow::ddouble, &HeroRow::ddoubleadd, nullptr},
    {"火焰", 908, &HeroRow::fire, &HeroRow::fireadd, nullptr},
};
constexpr int kHealthPosition = 3;
constexpr int kHealthPerPoint = 10;

double crystalValue(Long value, Long growth, Long level) {
    // Growth is in tenths for each level above the first: value 50, growth 15 and level 5 give 50
    // + 15 * 4 / 10 = 56.
    return double(value) + double(growth) * double(level - 1) / 10;
}

// The equipment that the hero wears, each piece once for every row that has its tid.
template <class Visit>
void eachWornPiece(ConstTableRow hero, bool firstOnly, Visit visit) {
    for (int slot = 1; slot <= kArmSlots; ++slot) {
        const Id tid = hero[fmt::format("arms{}", slot)];
        if (tid == 0) continue;
        for (const auto arm : dd.myArms) {
            if (arm["tid"] != tid) continue;
            visit(arm);
            // Leaves the bag loop only; the next slot is still visited.
            if (firstOnly) break;
        }
    }
}

// Each of its bonuses against zombies: equipment, gems and the first listed bonus of each crystal.
double pveBonus(ConstTableRow hero, int effect) {
    double total = 0;
    for (int slot = 1; slot <= kCrystalSlots; ++slot) {
        const Id cid = hero[fmt::format("tools{}", slot)];
        if (cid == 0) continue;
        const auto crystal = dd.myCrystals.findRow("cid", cid);
        const CrystalRow* kind = crystal ? dd.cfgCrystal.find(crystal.as<int>("id")) : nullptr;
        // The fraction is kept here, since the caller rounds down once, after everything is added.
        if (kind && kind->param1 == effect) total += crystalValue(kind->value1, kind->addvalue1, crystal["level"]);
    }
    eachWornPiece(hero, false, [&](ConstTableRow arm) {
        const ArmRow* kind = dd.cfgArms.find(arm.as<int>("aid"));
        if (!kind) return;
        for (const Bonus& bonus : kind->bonuses()) {
            if (bonus.id == effect) total += double(bonus.value);
        }
        for (int hole = 1; hole <= kGemHoles; ++hole) {
            const GemRow* gem = dd.cfgGems.find(arm.as<int>(fmt::format("gem{}", hole)));
            if (!gem) continue;
            // A gem adds at most one of its two values to an effect, the first when both match.
            if (gem->param1 == effect) {
                total += double(gem->value1);
            } else if (gem->param2 == effect) {
                total += double(gem->value2);
            }
        }
    });
    return total;
}

}  // namespace

std::map<int, std::map<int, heroInfoLayer::SkillLevel>> heroInfoLayer::_cfgheroskillup;

void heroInfoLayer::onShowHeroInfoLayer(std::int64_t hid) {
    const auto hero = dd.heros.findRow("hid", hid);
    // Rows count from 1, so 0 stands for a hero that was not found, and updates() rejects it.
    _row = hero ? hero.number() : 0;
    updates(_row);
}

void heroInfoLayer::onEnd() {
    child("pvp").removeAllChildren();
}

void heroInfoLayer::updates(int row) {
    if (row < 1 || row > dd.heros.rowCount()) {
        setText("title", "");
        show("none", false);
        return;
    }
    const auto hero = dd.heros.row(row);
    setText("title", nameLevel(heroName(hero), hero["level"]));
    updatePvpList(row);
    updatePveList(row);
}

Widget& heroInfoLayer::listRow(Widget& list, std::size_t index) {
    const auto& rows = list.content().children();
    // The cast holds because the lists contain clones of "line". A reused line still has its old
    // texts and flags, so the callers set each part that they use.
    if (index < rows.size()) return static_cast<Widget&>(*rows[index]);
    return list.addClone(child<Widget>("line"));
}

void heroInfoLayer::addEffectParam(int effect, double value) {
    const EffectRow* row = effect != 0 ? dd.cfgEffect.find(effect) : nullptr;
    // Effects that are unknown or have no positive showorder never enter _pvparr, so later lookups
    // by its keys find a row.
    if (!row || row->showorder <= 0) return;
    // Creates the entry at 0 or finds the existing one. Adding 0 therefore still lists the effect,
    // with a value of 0.
    auto [sum, added] = _pvparr.try_emplace(effect, Sum{row->showorder, 0});
    sum->second.value += value;
}

const heroInfoLayer::SkillLevel* heroInfoLayer::getEffectParamBy(int skill, int level) {
    if (auto found = _cfgheroskillup.find(skill); found != _cfgheroskillup.end()) {
        // A pointer into the map stays valid while the cache grows, as std::map does not move its
        // nodes.
        if (auto at = found->second.find(level); at != found->second.end()) return &at->second;
    }
    const auto r = findHeroSkillLevel(qz.dbmanager, skill, level);
    // A missing level is not remembered, so the database is asked again next time.
    if (!r) return nullptr;
    const SkillLevel read{r->id,        r->skillid,   r->skilllevel, r->params[0], r->params[1],
                          r->params[2], r->values[0], r->values[1],  r->values[2]};
    return &(_cfgheroskillup[read.skillid][read.skilllevel] = read);
}

void heroInfoLayer::getEffectList(int row) {
    _pvparr.clear();
    const auto hero = dd.heros.row(row);
    const HeroRow* kind = dd.cfgHero.find(hero.as<int>("id"));
    if (kind) {
        // The effects named in heroshow are entered with 0, so they are listed even when nothing
        // adds to them. Text that is no number becomes 0 and is dropped.
        for (const std::string& effect : Split(kind->heroshow, "|"))
            addEffectParam(int(parseLong(effect).value_or(0)), 0);
    }
    // Each crystal counts whole, both of its bonuses, and as often as the bag lists it.
    for (int slot = 1; slot <= kCrystalSlots; ++slot) {
        const Id cid = hero[fmt::format("tools{}", slot)];
        if (cid == 0) continue;
        for (const auto crystal : dd.myCrystals) {
            if (crystal["cid"] != cid) continue;
            const CrystalRow* c = dd.cfgCrystal.find(crystal.as<int>("id"));
            if (!c) continue;
            // Rounded down crystal by crystal, before adding: two crystals of 12.6 give 24, not
            // 25.
            addEffectParam(c->param1, std::floor(crystalValue(c->value1, c->addvalue1, crystal["level"])));
            addEffectParam(c->param2, std::floor(crystalValue(c->value2, c->addvalue2, crystal["level"])));
        }
    }
    // Stops at the first bag row with the tid, whereas the zombie figures count each such row.
    eachWornPiece(hero, true, [this](ConstTableRow arm) {
        const ArmRow* piece = dd.cfgArms.find(arm.as<int>("aid"));
        if (piece) {
            for (const Bonus& bonus : piece->bonuses()) addEffectParam(bonus.id, double(bonus.value));
        }
        for (int hole = 1; hole <= kGemHoles; ++hole) {
            if (const GemRow* gem = dd.cfgGems.find(arm.as<int>(fmt::format("gem{}", hole)))) {
                addEffectParam(gem->param1, double(gem->value1));
                addEffectParam(gem->param2, double(gem->value2));
            }
        }
    });
    if (const NetTable& skills = hero.nested("skills")) {
        for (const auto skill : skills) {
            if (skill["sid"] <= 0) continue;
            if (const SkillLevel* level = getEffectParamBy(skill.as<int>("sid"), skill.as<int>("level"))) {
                addEffectParam(level->param1, double(level->value1));
                addEffectParam(level->param2, double(level->value2));
                addEffectParam(level->param3, double(level->value3));
            }
        }
    }
    for (auto& [effect, sum] : _pvparr) {
        const EffectRow& row = dd.cfgEffect[effect];
        // Scaled once, after all sources are in: a sum of 250 with a row value of 10 becomes 25. A
        // row value of 0 or less leaves the sum as it is.
        if (row.value > 0) sum.value /= row.value;
    }
}

void heroInfoLayer::updatePvpList(int row) {
    getEffectList(row);
    std::vector<std::pair<int, Sum>> sorted(_pvparr.begin(), _pvparr.end());
    // Effects with the same showorder keep the order they had in _pvparr.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second.showorder < b.second.showorder; });
    auto& list = child<ScrollView>("pvp");
    // Lines left from a hero with more bonuses would otherwise remain below the new ones.
    for (const auto& line : list.content().children()) line->setVisible(false);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const auto& [effect, sum] = sorted[i];
        Widget& line = listRow(list, i);
        line.setVisible(true);
        stripe(line, i);
        const EffectRow& kind = dd.cfgEffect[effect];
        line.setText("name1", langString(kind.name));
        line.setText("value1", "+" + TextParam(sum.value).text + (kind.tips2 != 0 ? langString(kind.tips2) : ""));
        line.show("flag1", false);
        // A bonus takes the whole line, its value at the line's end; only the zombie figures stand two to a line.
        line.show("half2", false);
    }
    fitWell(list, sorted.size());
    show("none", sorted.empty());
    list.scrollToTop();
}

void heroInfoLayer::fitWell(ScrollView& list, std::size_t lines) {
    // Taken once, before the first setHeight below, so it holds the height from the layout and not
    // one already fitted.
    if (_tallestWell == 0) _tallestWell = list.size().height;
    list.setVisible(lines > 0);
    // Without this return, rows.front() could be read from an empty list.
    if (lines == 0) return;
    // As tall as its bonuses, with the room above the first under the last too; a long list keeps the layout's height
    // and scrolls.
    const auto& rows = list.content().children();
    const float top = list.innerSize().height;
    // Heights are measured down from the top, with y growing upwards. If the inner height is 600,
    // the first line's top 590 and the third line's bottom 440, then above is 10, used is 160 and
    // the list becomes 170 tall, unless the layout's height is less.
    const float above = top - rows.front()->bounds().top(), used = top - rows[lines - 1]->bounds().y;
    list.setHeight(std::min(_tallestWell, used + above));
}

void heroInfoLayer::updatePveList(int row) {
    const auto hero = dd.heros.row(row);
    const int kind = hero.as<int>("id");
    const HeroRow* config = dd.cfgHero.find(kind);
    auto& list = child<Widget>("pve");
    // The id also picks the speciality, so one outside 1 to 5 would index past kPve; the list is
    // hidden instead.
    list.setVisible(config && kind >= 1 && kind <= kKinds);
    if (!list.isVisible()) return;
    const auto total = [&](int position) {
        const PveAttribute& a = kPve[position - 1];
        // Base 100, growth 25 and level 11 give 125; 3 points spent on health add 30, making 155.
        // Bonuses are added before the rounding. The specialities have no points field, hence the
        // null check.
        double sum = config->*a.base + double(config->*a.growth) * double(hero["level"] - 1) / 10;
        if (a.points) sum += double(hero[a.points] * (position == kHealthPosition ? kHealthPerPoint : 1));
        return std::floor(sum + pveBonus(hero, a.effect));
    };
    // Row 1: attack and health; row 2: defence and the speciality. The flag marks the first crystal slot's kind.
    const int positions[2][2]{{1, kHealthPosition}, {2, kHealthPosition + kind}};
    // The values 1, 2, 4 and 8 become the marks 1 to 4; any other value gives 0, which matches no
    // half, so no flag shows.
    const int marked = config->crystal1 == 1   ? 1
                       : config->crystal1 == 2 ? 2
                       : config->crystal1 == 4 ? 3
                       : config->crystal1 == 8 ? 4
                                               : 0;
    // Laid out like positions, except that the speciality is 4 here for every kind: a crystal1 of
    // 4 gives mark 3 and flags health, at the right of the first line.
    const int markedAt[2][2]{{1, 3}, {2, 4}};
    for (std::size_t r = 0; r < 2; ++r) {
        Widget& line = listRow(list, r);
        line.setVisible(true);
        stripe(line, r);
        for (std::size_t side = 0; side < 2; ++side) {
            const int position = positions[r][side];
            const std::string half = side == 0 ? "" : "half2/";
            const std::string n = std::to_string(side + 1);
            line.setText(half + "name" + n, langString(kPve[position - 1].name));
            line.setText(half + "value" + n, "+" + TextParam(total(position)).text);
            line.show(half + "flag" + n, marked == markedAt[r][side]);
        }
    }
}

}  // namespace qelt
