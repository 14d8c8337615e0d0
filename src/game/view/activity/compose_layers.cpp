/*
 * Lists the recipes that consume a given item, and runs the letter game in which words are
 * composed from letters. Both screens keep plain ids, look the config rows up again when a table
 * row is filled, and count the items held at that moment. The recipe list hands a tapped recipe
 * on, to the letter game or to the compose dialog, while the letter game sends the exchange
 * itself. Both listen for the same Qmb_ItemExchange reply while open and redraw from it, so what
 * is shown follows the server's answer and not the tap.
 */
#include "game/view/activity/compose_layers.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/tasks.h"
#include "framework/sounds.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/toasts.h"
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

struct Material {
    int item;
    Count need;
};

// All four slots come back in column order, with nothing filtered out; a caller that must skip a
// slot tests its item and need itself, as hechengexLayer::onHeCheng does.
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
    // The pointers lead into dd.cfgPropsynthersis, so they are for use at once; showList copies
    // the ids out of them.
    std::vector<const SynthesisRow*> found;
    for (const SynthesisRow& recipe : dd.cfgPropsynthersis) {
        if (recipe.target_id >= kFirstWord && recipe.target_id <= kLastWord) found.push_back(&recipe);
    }
    std::ranges::sort(found, std::greater{}, &SynthesisRow::target_id);
    return found;
}

// The first match in the config's order. Null means that no recipe makes the item or that the item
// has no row in cfgProp, so callers test it before use.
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
    // The callbacks read _recipes when the table calls them, so a change to the ids shows only
    // after refresh().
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
    // Runs again after each successful exchange, so the old ids go first.
    _recipes.clear();
    for (const SynthesisRow& recipe : dd.cfgPropsynthersis) {
        const auto materials = materialsOf(recipe);
        if (std::ranges::none_of(materials, [this](const Material& m) { return m.item == _tid; })) continue;
        if (dd.cfgProp.find(recipe.target_id)) _recipes.push_back(recipe.id);
    }
    child<RowTable>("list").refresh();
}

void hechengJumpLayer::fillRow(Widget& row, int id) {
    // The id is captured by value, so a tap still means this row's recipe after _recipes has been
    // rebuilt.
    const auto compose = [this, id] { onHeCheng(id); };
    row.onTap(compose);
    row.child<Widget>("btn").onTap(compose);
    const SynthesisRow* recipe = dd.cfgPropsynthersis.find(id);
    const PropRow* target = recipe ? dd.cfgProp.find(recipe->target_id) : nullptr;
    // Each field is written even when the recipe or its result is not found, so no text of an
    // earlier fill stays in the row.
    row.setPicture("icon", target ? getToolsIcon(recipe->target_id) : kNoPicture);
    row.setText("count", target ? std::to_string(getToolsCount(recipe->target_id)) : "");
    row.setText("name", target ? langString(target->name) : "");
    row.setText("info", target ? tipsOf(*target) : "");
}

void hechengJumpLayer::onHeCheng(int recipe) {
    // By id: 5522 lies within 5521 to 5524 and opens the letter game, 5520 goes to the compose
    // dialog.
    if (isLetterRecipe(recipe)) return void(pop.onShowPopDialog(screen::hechengex));
    dialogs().showHeChengView(recipe);
}

// While the letter game is over the list, the game tells of the success.
void hechengJumpLayer::onItemExchange(Code code) {
    if (!code.ok()) return;
    showList();
    // With both screens open one reply reaches both handlers, and the game's own calls composed();
    // without this test the sound and the toast would come twice.
    const Screen* game = pop.getDialog(screen::hechengex);
    if (!game || !game->isOpen()) composed();
}

// The letter game.

void hechengexLayer::onCreate() {
    setPanelName("hechengex");
    // The words from the top, and under the chosen one the packet that it makes.
    const auto bubbleAt = [this]() -> std::optional<int> {
        // The row of the bubble is one past its word. With 5524, 5523, 5522, 5521 listed and 5523
        // chosen, the word is at 1 and the bubble at 2, which makes five rows.
        const auto chosen = std::ranges::find(_words, _index, &Word::target);
        if (_index == 0 || chosen == _words.end()) return std::nullopt;
        return int(chosen - _words.begin()) + 1;
    };
    child<RowTable>("list").setRows(
        {.count = [this, bubbleAt] { return int(_words.size()) + (bubbleAt() ? 1 : 0); },
         .fill =
             [this, bubbleAt](Widget& row, int index) {
                 const std::optional<int> bubble = bubbleAt();
                 // An empty optional never equals an index, so with no word chosen each row is a
                 // word.
                 if (bubble == index) return fillBubble(row);
                 // Rows past the bubble are shifted by one: in the example above row 3 shows
                 // _words[2], while rows 0 and 1 keep their own index.
                 fillWord(row, _words[std::size_t(bubble && index > *bubble ? index - 1 : index)]);
             },
         .model = [bubbleAt](int index) -> std::string { return bubbleAt() == index ? "bubble" : "word"; }});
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
    // Only the choice is dropped; _words stays, which is how the places last into the next
    // opening.
    _index = 0;
    updatePosition();
}

// A word keeps its place once listed, and shows the letters of its last recipe.
void hechengexLayer::showList() {
    for (const SynthesisRow* recipe : words()) {
        const auto listed = std::ranges::find(_words, recipe->target_id, &Word::target);
        if (listed == _words.end()) {
            _words.push_back({.target = recipe->target_id, .recipe = recipe->id});
        } else {
            listed->recipe = recipe->id;
        }
    }
    updatePosition();
}

void hechengexLayer::fillWord(Widget& row, const Word& word) {
    row.onTap([this, target = word.target] { selectItem(target); });
    row.setPicture("target", getToolsIcon(word.target));
    const SynthesisRow* recipe = dd.cfgPropsynthersis.find(word.recipe);
    // A listed word whose recipe is no longer found keeps its tap and its picture, but its letters
    // are not drawn.
    if (!recipe) return;
    const auto materials = materialsOf(*recipe);  // the letters live as long as the loop that reads them
    for (std::size_t k = 0; k < materials.size(); ++k) {
        const Material& letter = materials[k];
        // Needing 2 and holding 2 shows the letter itself; holding 1 shows the icon whose id is
        // kMissingLetterOffset higher.
        const bool held = getToolsCount(letter.item) >= letter.need;
        row.setPicture(fmt::format("letter{}", k + 1),
                       getToolsIcon(held ? letter.item : letter.item + kMissingLetterOffset));
    }
}

void hechengexLayer::fillBubble(Widget& bubble) {
    const PropRow* target = dd.cfgProp.find(_index);
    bubble.onTap("btn", [this] { onHeCheng(); });
    bubble.setText("name", target ? langString(target->name) : "");
    bubble.setText("info", target ? tipsOf(*target) : "");
    bubble.setText("value", "");
}

void hechengexLayer::selectItem(int target) {
    // Tapping the chosen word again closes its bubble, since 0 stands for no choice. A word
    // without a usable recipe is not chosen either.
    _index = target == _index ? 0 : target;
    if (_index != 0 && !recipeFor(_index)) _index = 0;
    updatePosition();
}

// The bubble stands under the row of its word, and the list shows it whole.
void hechengexLayer::updatePosition() {
    auto& list = child<RowTable>("list");
    // Refresh before scrolling: the bubble's row has to be in the table before the list can move
    // to it.
    list.refresh();
    const auto chosen = std::ranges::find(_words, _index, &Word::target);
    if (_index == 0 || chosen == _words.end()) return;
    list.scrollRowIntoView(int(chosen - _words.begin()) + 1, 0.3F);
}

void hechengexLayer::onHeCheng() {
    const SynthesisRow* recipe = recipeFor(_index);
    if (!recipe) return;
    // Slots without a positive item and need ask for nothing. The first letter that falls short
    // ends the attempt before any request is sent.
    for (const Material& letter : materialsOf(*recipe)) {
        if (letter.item > 0 && letter.need > 0 && getToolsCount(letter.item) < letter.need) return tip("材料不足！");
    }
    qz.net->rpc(itemExchangeRequest(recipe->id), Mask::Clear);
}

void hechengexLayer::onItemExchange(Code code) {
    if (!code.ok()) return;
    // _index is left alone, so the bubble stays open for another exchange while the letters are
    // drawn from the new counts.
    showList();
    composed();
}

}  // namespace qelt
