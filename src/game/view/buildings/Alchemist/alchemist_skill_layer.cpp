/*
 * Draws four skill items from the configuration table and the player's alchemist row, runs a
 * countdown on each, and sends a use request when an item is tapped. Opening the layer fills the
 * items, then binds the countdowns. Level and cooldowns are read from the shared row each time
 * rather than kept here, so a tap is judged by the current row even if the drawn lock is older.
 */
#include "game/view/buildings/Alchemist/alchemist_skill_layer.h"

#include <fmt/format.h>

#include "game/kit/countdown.h"
#include "game/view/buildings/Alchemist/alchemist_state.h"
#include "message/personal/alchemy.h"
#include "state/config/city_rows.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"

namespace qelt {
namespace {

constexpr int kSkills = 4;

// Names the row's column that holds a skill's cooldown: skill 3 gives "skill3CD".
std::string skillCooldown(int skill) {
    return fmt::format("skill{}CD", skill);
}

}  // namespace

void AlchemistSkillLayer::onCreate() {
    setPanelName("AlchemistSkill");
    for (int skill = 1; skill <= kSkills; ++skill) {
        onTap(fmt::format("view/item{}", skill), [this, skill] { onUse(skill); });
    }
}

void AlchemistSkillLayer::onShowAlchemistSkill() {}

void AlchemistSkillLayer::onStart() {
    showList();
    countCooldowns();
    eachSecond();
}

void AlchemistSkillLayer::showList() {
    if (!alchemy::exists()) return;
    const Long level = alchemy::column("level");
    for (int skill = 1; skill <= kSkills; ++skill) {
        const AlchemistSkillRow& row = dd.Cfg_Alchemist_Skill[skill];
        Widget& item = child<Widget>(fmt::format("view/item{}", skill));
        item.setPicture("icon/icon", fmt::format("images/icon/tools/{}.png", row.pic));
        item.setText("name/name", langString(row.name));
        item.show("icon/lock", level < row.kaifanglv);
        item.setText("count/value", levelText(level));
    }
}

// Each skill's cooldown, blank once it is over.
void AlchemistSkillLayer::countCooldowns() {
    for (int skill = 1; skill <= kSkills; ++skill) {
        auto& cooldown = child<Countdown>(fmt::format("view/item{}/time", skill));
        cooldown.setFormat(blankWhenDone);
        cooldown.countWhileOpen(
            *this,
            [skill]() -> std::optional<Seconds> {
                // Without a row, column() would answer 0, which reads as a time; no value says
                // that there is nothing to count.
                if (!alchemy::exists()) return std::nullopt;
                return alchemy::column(skillCooldown(skill).c_str());
            },
            true);
    }
}

// Only a skill that is open and has cooled down is asked for; the rest do nothing.
void AlchemistSkillLayer::onUse(int skill) {
    if (!isOpen() || !alchemy::exists()) return;
    const AlchemistSkillRow* row = dd.Cfg_Alchemist_Skill.find(skill);
    if (!row || alchemy::column("level") < row->kaifanglv) return;
    // The column holds the moment the cooldown ends, in server time, so 0 passes, while an end
    // equal to the present second still blocks.
    if (alchemy::column(skillCooldown(skill).c_str()) >= getServerTime()) return;
    alchemy::send(alchemistRequest(alchemy::UseSkill, skill));
}

}  // namespace qelt
