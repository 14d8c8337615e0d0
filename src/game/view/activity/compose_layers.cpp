#include "game/view/activity/compose_layers.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/ui/list_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/tasks.h"
#include "framework/sounds.h"
#include "framework/upward/hud.h"
#include "game/kit/row_table.h"
#include "message/events/rewards.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/activities.h"

namespace qelt {
namespace {
constexpr Tag kBubble = 1;

struct Material {
    int item;
    Count need;
};

std::array<Material, 4> materialsOf(const SynthesisRow& recipe) {
    return {{{recipe.Material1, recipe.Material1_num},
             {recipe.Material2, recipe.Material2_num},
             {recipe.Material3, recipe.Material3_num},
             {recipe.Material4, recipe.Material4_num}}};
}

std::string tipsOf(const PropRow& item) {
    return langString(item.tips, {item.tips1_lan});
}

void composed() {
    playSound(sound::Forge);
    tip("合成成功！", TipStyle::Good);
}

// The letter recipes by word, the last word first, as the game lists them from the top.
std::vector<const SynthesisRow*> words() {
    std::vector<const SynthesisRow*> found;
    for (const SynthesisRow& recipe : dd.cfgPropsynthersis) {
        if (recipe.target_id >= kFirstWord && recipe.target_id <= kLastWord) found.push_back(&recipe);
    }
    std::ranges::sort(found, std::greater{}, &SynthesisRow::target_id);
    return found;
}

const SynthesisRow* recipeFor(int target) {
    for (const SynthesisRow& recipe : dd.cfgPropsynthersis) {
        if (recipe.target_id == target && dd.cfgProp.find(target)) return &recipe;
    }
    return nullptr;
}

}  // namespace

// The recipe list.

void hechengJumpLayer::onCreate() {
    setPanelName("hechengJump");
    child<RowTable>("list").setRows(
        {.count = [this] { return int(_recipes.size()); },
         .fill = [this](Widget& row, int index) { fillRow(row, _recipes[std::size_t(index)]); }});
}

void hechengJumpLayer::onShowhechengJump(int item) {
    _tid = item;
}

bool hechengJumpLayer::onBefore() {
    whileOpen(qz.net->registerEvent(Qmb_ItemExchange, [this](Code code) { onItemExchange(code); }));
    return true;
}

void hechengJumpLayer::onStart() {
    showList();
}

void hechengJumpLayer::onEnd() {
    _recipes.clear();
    child<RowTable>("list").dropRows();
}

// A recipe that needs the item in two slots is still one row; one whose result is unknown is left out.
void hechengJumpLayer::showList() {
    _recipes.clear();
    for (const SynthesisRow& recipe : dd.cfgPropsynthersis) {
        const auto materials = materialsOf(recipe);
        if (std::ranges::none_of(materials, [this](const Material& m) { return m.item == _tid; })) continue;
        if (dd.cfgProp.find(recipe.target_id)) _recipes.push_back(recipe.id);
    }
    child<RowTable>("list").refresh();
}

void hechengJumpLayer::fillRow(Widget& row, int id) {
    const auto compose = [this, id] { onHeCheng(id); };
    row.onTap(compose);
    row.child<Widget>("btn").onTap(compose);
    const SynthesisRow* recipe = dd.cfgPropsynthersis.find(id);
    const PropRow* target = recipe ? dd.cfgProp.find(recipe->target_id) : nullptr;
    row.setPicture("icon", target ? getToolsIcon(recipe->target_id) : kNoPicture);
    row.setText("count", target ? std::to_string(getToolsCount(recipe->target_id)) : "");
    row.setText("name", target ? langString(target->name) : "");
    row.setText("info", target ? tipsOf(*target) : "");
}

void hechengJumpLayer::onHeCheng(int recipe) {
    if (isLetterRecipe(recipe)) return void(pop.onShowPopDialog(screen::hechengex));
    hud().showHeChengView(recipe);
}

// While the letter game is over the list, the game tells of the success.
void hechengJumpLayer::onItemExchange(Code code) {
    if (!code.ok()) return;
    showList();
    const Screen* game = pop.getDialog(screen::hechengex);
    if (!game || !game->isOpen()) composed();
}

// The letter game.

void hechengexLayer::onCreate() {
    setPanelName("hechengex");
    child<Widget>("word").onTap([this](Widget& row) { selectItem(int(row.tag())); });
    onTap("bubble/btn", [this] { onHeCheng(); });
}

void hechengexLayer::onShowhechengex() {
    setPicture("card/picture", "images/icon/battle/type/active_3.jpg");
    setPicture("card/frame", "images/active/active_di.png");
}

bool hechengexLayer::onBefore() {
    whileOpen(qz.net->registerEvent(Qmb_ItemExchange, [this](Code code) { onItemExchange(code); }));
    return true;
}

void hechengexLayer::onStart() {
    showList();
}

void hechengexLayer::onEnd() {
    _index = 0;
    updatePosition();
}

void hechengexLayer::showList() {
    auto& list = child<ListView>("list");
    for (const SynthesisRow* recipe : words()) {
        Widget* row = list.findItem(recipe->target_id);
        if (!row) {
            row = &list.addClone(child<Widget>("word"));
            row->setTag(recipe->target_id);
        }
        row->setPicture("target", getToolsIcon(recipe->target_id));
        const auto materials = materialsOf(*recipe);
        for (std::size_t k = 0; k < materials.size(); ++k) {
            const Material& letter = materials[k];
            const bool held = getToolsCount(letter.item) >= letter.need;
            row->setPicture(fmt::format("letter{}", k + 1),
                            getToolsIcon(held ? letter.item : letter.item + kMissingLetterOffset));
        }
    }
    updatePosition();
}

void hechengexLayer::selectItem(int target) {
    _index = target == _index ? 0 : target;
    if (_index != 0 && !recipeFor(_index)) _index = 0;
    updatePosition();
}

// The bubble stands under the row of its word, and the list shows it whole.
void hechengexLayer::updatePosition() {
    auto& list = child<ListView>("list");
    for (std::size_t i = list.itemCount(); i-- > 0;) {
        if (list.item(i).tag() == kBubble) list.removeItem(i);
    }
    if (_index == 0) return;
    const PropRow& target = *dd.cfgProp.find(_index);
    Widget* row = list.findItem(_index);
    if (!row) return;
    const std::size_t at = *list.indexOf(*row) + 1;
    Ref<Widget> bubble = child<Widget>("bubble").clone();
    bubble->setTag(kBubble);
    bubble->setText("name", langString(target.name));
    bubble->setText("info", tipsOf(target));
    bubble->setText("value", "");
    list.insertItem(bubble, at);
    list.scrollIntoView(list.item(at), 0.3F);
}

void hechengexLayer::onHeCheng() {
    const SynthesisRow* recipe = recipeFor(_index);
    if (!recipe) return;
    for (const Material& letter : materialsOf(*recipe)) {
        if (letter.item > 0 && letter.need > 0 && getToolsCount(letter.item) < letter.need) return tip("材料不足！");
    }
    qz.net->rpc(itemExchangeRequest(recipe->id), Mask::Clear);
}

void hechengexLayer::onItemExchange(Code code) {
    if (!code.ok()) return;
    showList();
    composed();
}

}  // namespace qelt
