/*
 * Draws the tree from the last good answer, kept in _info, joined with the level table that
 * InitData loads into _reward. The handler registered in onBefore receives the answers to both
 * requests, the query that onStart sends and a donation, and each success replaces _info and
 * redraws the one card through showList. The reward pages are filled apart from this, when their
 * panel opens or a page turns. onEnd drops the answer, the card and the skeleton, so the next
 * opening builds them again.
 */
#include "game/view/union/christmas_tree_layer.h"

#include <algorithm>

#include "engine/anim/skeleton.h"
#include "engine/ui/list_view.h"
#include "engine/ui/page_view.h"
#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/upward/toasts.h"
#include "game/kit/gifts.h"
#include "game/kit/gold_counter.h"
#include "game/kit/kit.h"
#include "game/kit/list_tap.h"
#include "state/config/event_queries.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/gift_list.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/christmas_tree.h"

namespace qelt {
namespace {

// Each page must hold children slot1 to slot5; gifts beyond the fifth are not shown.
constexpr int kSlots = 5;
constexpr const char* kTreeSkeleton = "images/active/tree";
// The stage at its least, and the tree's art with its falling snow, which must stay inside the stage's margins.
constexpr float kStageHeight = 560, kTreeWidth = 340, kStageMargin = 24;
// Indexed by treeStage() - 1, so the stage must lie between 1 and 3.
constexpr const char* kStages[]{"dianliangshengdanshu1_play", "dianliangshengdanshu2_play",
                                "dianliangshengdanshu3_play"};

}  // namespace

void ChristmasTreeLayer::onCreate() {
    setPanelName("ChristmasTree");
    const auto box = [&](std::string_view name) {
        return InnerPanel::Options{.rise = InnerPanel::Rise::Effect,
                                   .effect = Effect::None,
                                   .close = &child<Widget>(name).child<Widget>("close")};
    };
    _rewards.attach(child<Widget>("pop2"), box("pop2"));
    _help.attach(child<Widget>("pop1"), box("pop1"));
    onTap("pop2/ok", [this] { onClosePop(); });
    // Page indexes start at 0. showItemByIndex hides this arrow on the first page and the right
    // one on the last, which keeps the index asked for within the pages.
    onTap("pop2/left", [this] {
        auto& pages = child<PageView>("pop2/pages");
        pages.turnTo(pages.currentPage() - 1);
    });
    onTap("pop2/right", [this] {
        auto& pages = child<PageView>("pop2/pages");
        pages.turnTo(pages.currentPage() + 1);
    });
    // The arrows only turn the page; its title, slots and arrows are brought up to date from here.
    child<PageView>("pop2/pages").onPageTurned([this](PageView&) { exchangePage(); });
    onTap("help", [this] { onHelp(); });
}

// The reward pages wait for their panel, so that the tree itself opens at once.
void ChristmasTreeLayer::onShowChristmasTree() {
    InitData();
    updateGold();
}

bool ChristmasTreeLayer::onBefore() {
    whileOpen(qz.net->registerEvent(Qmb_AllyXmasTreeAction,
                                    [this](const XmasTree& result) { onAllyXmasTreeAction(result); }));
    return true;
}

void ChristmasTreeLayer::onStart() {
    getInfo();
    whileOpen(qz.net->bindProperty("gold", [this] { updateGold(); }));
}

// The skeleton hangs under the card and the card under the list, so the tree is reset and both
// pointers are dropped before removeAllChildren takes their widgets away.
void ChristmasTreeLayer::onEnd() {
    if (_tree) _tree->reset();
    _tree = nullptr;
    _card = nullptr;
    _info.reset();
    child<Widget>("list").removeAllChildren();
    _help.hide();
    _rewards.hide();
}

// The help panel is asked only when the rewards did not take the back press; false means that
// neither did.
bool ChristmasTreeLayer::onReturn() {
    return _rewards.closeOnBack() || _help.closeOnBack();
}

void ChristmasTreeLayer::InitData() {
    _reward.clear();
    for (const TreeLevelRow& row : treeLevels(qz.dbmanager)) _reward[row.level] = {row.needstar, row.reward};
}

// One page for each level from 1 while they follow each other. Pages made before stay, and so does the current one.
void ChristmasTreeLayer::initPageView() {
    auto& pages = child<PageView>("pop2/pages");
    // A gap ends the pages: with levels 1, 2 and 4 in the table the loop stops at 3 and there are
    // two pages. Only missing pages are cloned, so opening the panel again adds none.
    for (Long level = 1; _reward.contains(level); ++level) {
        if (pages.pageCount() < level) pages.addClone(child<Widget>("page"));
    }
    showItemByIndex(pages.currentPage());
}

// Fills one page on demand; page index 0 stands for level 1. The arrows are set before the range
// check, so with no pages at all index 0 still hides both and then returns.
void ChristmasTreeLayer::showItemByIndex(int index) {
    auto& pages = child<PageView>("pop2/pages");
    setText("pop2/ok/okText", langString("确定"));
    show("pop2/left", index > 0);
    show("pop2/right", index < pages.pageCount() - 1);
    if (index < 0 || index >= pages.pageCount()) return;
    Widget& page = pages.page(index);
    const Long level = index + 1;
    page.setText("title", langString("提升圣诞树至Lv.{0}可获得", {level}));
    const auto found = _reward.find(level);
    // A level without a row gives an empty pack, which hides all the slots.
    const std::vector<Gift> gifts = found == _reward.end() ? std::vector<Gift>() : giftPack(found->second.reward);
    for (int slot = 0; slot < kSlots; ++slot) {
        auto& shown = page.child<ItemSlot>(fmt::format("slot{}", slot + 1));
        // A slot left over shows nothing, frame included; the row centres the gifts.
        shown.setVisible(std::size_t(slot) < gifts.size());
        if (std::size_t(slot) < gifts.size()) {
            const Gift& gift = gifts[std::size_t(slot)];
            shown.setItem(getGiftsIcon(gift.kind, gift.id), getBoxColor(gift.kind, gift.id),
                          std::to_string(gift.count));
            if (gift.kind == GiftKind::Item) shown.setGrant(grantOf(gift.id));
        } else {
            shown.setItem(kNoPicture, 0, "");
        }
    }
}

void ChristmasTreeLayer::exchangePage() {
    showItemByIndex(child<PageView>("pop2/pages").currentPage());
}

void ChristmasTreeLayer::updateGold() {
    child<GoldCounter>("gold").refresh();
}

void ChristmasTreeLayer::getInfo() {
    qz.net->rpc(xmasTreeRequest(TreeAction::Info), Mask::Clear);
}

void ChristmasTreeLayer::onJuan() {
    qz.net->rpc(xmasTreeRequest(TreeAction::Donate), Mask::Clear);
}

// The reader has told a refusal already; the card keeps what it showed.
void ChristmasTreeLayer::onAllyXmasTreeAction(const XmasTree& result) {
    if (!result.code.ok()) return;
    // Replaced whole for a donation as for a query, so a donation's answer brings the card up to
    // date without a second request.
    _info = result;
    if (result.type == TreeAction::Donate) tip("圣诞快乐", TipStyle::Good);
    showList();
}

// The card is as tall as the list, so that on a tall screen the tree's stage takes the room below it.
void ChristmasTreeLayer::fillList(Widget& card) {
    const auto& list = child<ListView>("list");
    const Insets& pad = list.innerContainer().flow().padding;
    Placement filling = card.placement();
    // The list's own padding comes off, so that card and padding together fill it: a list 800 high
    // with 10 above and 10 below gives a least height of 780. The floor of 0 covers a list smaller
    // than its padding.
    filling.down.min = std::max(list.size().height - pad.top - pad.bottom, 0.0F);
    card.setPlacement(filling);
}

// Does nothing until a first good answer has come. The card and the skeleton are built once for
// each opening; everything after them is written again at each answer.
void ChristmasTreeLayer::showList() {
    if (!_info) return;
    if (!_card) {
        _card = &child<Widget>("list").addClone(child<Widget>("treeItem"));
        _card->child<Widget>("juan").onTouch(listTap([this](Widget&) { onJuan(); }));
        _card->child<Widget>("stage/rewardBtn").onTap([this] { onOpenPop2(); });
        // Sets the card's height before the stage's size is read below for the tree's scale.
        fillList(*_card);
    }
    if (!_tree) {
        Widget& holder = _card->child<Widget>("stage/tree");
        _tree = &holder.add<Skeleton>(kTreeSkeleton);
        // On a tall screen the tree grows with its stage, standing where it stood, until it meets the stage's sides.
        const Size stage = _card->child<Widget>("stage").size();
        // The smaller of the two ratios wins, and the tree never shrinks below its own size. A
        // stage 840 high and 456 wide allows 840 / 560 = 1.5 by height but (456 - 48) / 340 = 1.2
        // by width, so the scale is 1.2.
        const float scale =
            std::max(std::min(stage.height / kStageHeight, (stage.width - 2 * kStageMargin) / kTreeWidth), 1.0F);
        _tree->setScale(scale);
        // Only the height follows the scale: in a holder 400 high, a scale of 1.5 puts the tree at
        // 300 instead of 200, while it stays centred across.
        _tree->setPosition({holder.size().width / 2, holder.size().height / 2 * scale});
    }
    // The stage may have changed with this answer, so the animation is cleared before the loop for
    // the present stage starts.
    _tree->reset();
    _tree->loop(kStages[treeStage(_info->nowlevel) - 1]);

    _card->child<ItemSlot>("cane").setItem(getToolsIcon(_info->tid), 3);
    _card->setText("count", std::to_string(getToolsCount(_info->tid)));
    const Long goal = treeGoalLevel(_info->nowlevel);
    const auto level = _reward.find(goal);
    // A goal level missing from the table counts as needing 0 points, and the bar and its text are
    // both given that 0.
    const Count needed = level == _reward.end() ? 0 : level->second.needstar;
    _card->child<ProgressBar>("bar").setPercent(treeProgress(_info->nowjifen, needed));
    _card->setText("stage/level", levelText(_info->nowlevel));
    _card->setText("bar/points", partOf(_info->nowjifen, needed));
}

void ChristmasTreeLayer::onOpenPop2() {
    _rewards.show();
    // The first opening clones the pages; later ones only fill the current page again.
    initPageView();
}

void ChristmasTreeLayer::onClosePop() {
    _rewards.hide();
}

void ChristmasTreeLayer::onHelp() {
    _help.show();
}

}  // namespace qelt
