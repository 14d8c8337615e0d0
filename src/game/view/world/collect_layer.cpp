/*
 * Sorts the server's bookmarks into four categories, pages one category into a table, and lets the
 * player jump to a cell or delete saved ones. infoList, _rows and _deleting hold places in
 * allData, so a deleted entry is only marked; erasing it would shift the others. When a new list
 * replaces the vector, those places have to be rebuilt or emptied with it. Deletion sends one
 * request per selected bookmark, and the row goes only when the answer comes.
 */
#include "game/view/world/collect_layer.h"

#include <algorithm>

#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/sounds.h"
#include "framework/upward/hud_layers.h"
#include "framework/upward/toasts.h"
#include "framework/world_grid.h"
#include "game/kit/row_table.h"
#include "game/world/world_ui_layer.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {

// One entry of the main page: entry names its widget under mainArea, and title goes through
// langString(). The screen keeps pointers and references to these rows, so they must outlive it;
// kCategories has static storage.
struct BookmarkCategory {
    BookmarkKind kind;
    const char* entry;
    const char* title;
    const char* icon;
};

namespace {
constexpr int kPageRows = 10;

constexpr BookmarkCategory kCategories[]{
    {BookmarkKind::Attack, "attack", "攻击", "ic01_collect.png"},
    {BookmarkKind::Attacked, "beattack", "被攻击", "ic02_collect.png"},
    {BookmarkKind::Gathering, "cai", "采集", "ic03_collect.png"},
    {BookmarkKind::Saved, "collect", "收藏", "ic04_collect.png"},
};

// Captures only the cell and puts its delay on the HUD's root: CloseAll() closes the bookmark
// screen too, so nothing here may depend on it. After 0.2 seconds the scene is checked again,
// since the player may have left the city meanwhile.
void leaveCityFor(int cid) {
    constexpr float kScreensClose = 0.2F;
    pop.CloseAll();
    const auto enter = [cid] {
        if (!isCurrentScene(SceneKind::City)) return;
        runWorldScene();
        dd.worldLayer->setSceneCenterByGid(cid - 1LL, true);
    };
    performWithDelay(hudLayers().root(), enter, kScreensClose);
}

}  // namespace

void collectLayer::onCreate() {
    for (const BookmarkCategory& category : kCategories) {
        auto& entry = child("mainArea").child<Widget>(category.entry);
        entry.setPicture("icon", category.icon);
        entry.onTap("goInfo", [this, &category] { enterCategory(category); });
        entry.onTap([this, &category] {
            enterCategory(category);
            playSound(sound::Pick);
        });
    }
    auto& list = child<RowTable>("mainInfo");
    list.setRows({.count = [this] { return int(_rows.size()); },
                  .fill = [this](Widget& row, int index) { fillRow(row, _rows[std::size_t(index)]); }});
    list.onBounceBottom([this] { checkUpdate(); });
    onTap("op/sel_btn", [this] { selectAll(true); });
    onTap("op/cancel_btn", [this] { selectAll(false); });
    onTap("op/del_btn", [this] { deleteSelected(); });

    _spinner.attach(child("waiting/spinner"));
}

void collectLayer::onShowCollect() {
    goToMain();
}

void collectLayer::onStart() {
    whileOpen(
        qz.net->registerEvent(Qmb_map_GetBookMarkLists, [this](const BookmarkList& r) { backGetBookMarkLists(r); }));
    whileOpen(
        qz.net->registerEvent(Qmb_map_BookMarkAction, [this](const BookmarkResult& r) { backBookMarkAction(r); }));
    qz.net->rpc(bookmarkListRequest(), Mask::Clear);
}

bool collectLayer::onReturn() {
    if (!_category) return false;
    goToMain();
    return true;
}

void collectLayer::onEnd() {
    // Comes first because it empties the lists of places that point into allData.
    goToMain();
    allData.clear();
    _deleting.clear();
}

void collectLayer::backGetBookMarkLists(const BookmarkList& list) {
    if (!list.code.ok()) return tipCode(list.code);
    allData.clear();
    // These places belong to the old vector. Successful answers still due for them find no match
    // later and are passed over.
    _deleting.clear();
    for (const Bookmark& bookmark : list.bookmarks) allData.push_back({bookmark});
    // The player may have entered a category before the list came; entering it again rebuilds its
    // places and rows.
    if (_category) enterCategory(*_category);
}

void collectLayer::goToMain() {
    _category = nullptr;
    infoList.clear();
    lastID = 0;
    _rows.clear();
    child<RowTable>("mainInfo").dropRows();
    setText("title", langString("收藏"));
    show("mainArea");
    for (const char* name : {"mainInfo", "op", "no_tip"}) show(name, false);
    showWaiting(false);
}

void collectLayer::enterCategory(const BookmarkCategory& category) {
    _category = &category;
    infoList.clear();
    for (std::size_t key = 0; key < allData.size(); ++key) {
        allData[key].select = false;
        if (allData[key].type == category.kind) infoList.push_back(key);
    }
    lastID = infoList.size();

    setText("title", langString(category.title));
    show("mainArea", false);
    auto& list = child<RowTable>("mainInfo");
    list.setVisible(true);
    _rows.clear();
    initList();
    list.stopAutoScroll();
    list.scrollToTop();
}

// Adds a page of rows, from the newest to the oldest.
void collectLayer::initList() {
    // Deleted entries are passed over without counting towards the page. With 23 live entries
    // lastID goes 23, 13, 3, 0 over three calls, which add 10, 10 and 3 rows.
    for (int added = 0; added < kPageRows && lastID > 0;) {
        const std::size_t key = infoList[--lastID];
        if (allData[key].del) continue;
        _rows.push_back(key);
        ++added;
    }
    child<RowTable>("mainInfo").refresh();
    showTip();
}

void collectLayer::fillRow(Widget& row, std::size_t key) {
    const Entry& entry = allData[key];
    row.setPicture("col_icon", _category->icon);
    row.setText("col_name", entry.name);
    row.setText("time", getFormatTime(entry.time));
    row.setText("pos", getCidStr(entry.cid));
    row.onTap("go_btn", [this, cid = entry.cid] { goToCell(cid); });
    row.onTap([this, key] {
        if (isEditable()) select(key, !allData[key].select);
        playSound(sound::Pick);
    });

    auto& box = row.child<CheckBox>("colCheck");
    box.setVisible(isEditable());
    box.setChecked(entry.select);
    box.onToggle([this, key](CheckBox&, bool checked) { select(key, checked); });
}

void collectLayer::checkUpdate() {
    constexpr float kNudge = 20, kNudgeSeconds = 0.3F;
    if (lastID == 0 || child("waiting").isVisible()) return;
    showWaiting(true);
    initList();
    child<RowTable>("mainInfo").scrollBy({0, kNudge}, kNudgeSeconds);
    performWithDelay(
        child("waiting"), [this] { showWaiting(false); }, kNudgeSeconds);
}

void collectLayer::showWaiting(bool shown) {
    show("waiting", shown);
    _spinner.spin(shown);
}

void collectLayer::showTip() {
    // Looks at the whole category, not just the rows paged in. A category without entries counts
    // as empty too, as all_of() is true for an empty range.
    const bool empty = std::ranges::all_of(infoList, [this](std::size_t key) { return allData[key].del; });
    show("no_tip", _category && empty);
    show("op", isEditable() && !empty);
}

bool collectLayer::isEditable() const {
    return _category && _category->kind == BookmarkKind::Saved;
}

Widget* collectLayer::findRow(std::size_t key) const {
    const auto shown = std::ranges::find(_rows, key);
    if (shown == _rows.end()) return nullptr;
    return child<RowTable>("mainInfo").findRow(int(shown - _rows.begin()));
}

void collectLayer::select(std::size_t key, bool selected) {
    allData[key].select = selected;
    if (Widget* row = findRow(key)) row->child<CheckBox>("colCheck").setChecked(selected);
}

// Reaches entries that are not paged in yet, so deleteSelected() covers them too; fillRow() shows
// their mark when they come in.
void collectLayer::selectAll(bool selected) {
    for (const std::size_t key : infoList) select(key, selected);
}

void collectLayer::deleteSelected() {
    for (const std::size_t key : infoList) {
        const Entry& entry = allData[key];
        // An entry whose request is unanswered is still selected, so a second tap on delete would
        // otherwise send it again.
        if (!entry.select || entry.del || std::ranges::count(_deleting, key) > 0) continue;
        _deleting.push_back(key);
        qz.net->rpc(bookmarkRequest(BookmarkOp::Delete, entry.cid, entry.name), Mask::Clear);
    }
}

// A cell can have several bookmarks, and the answer cuts the name short: only the order of asking tells them apart.
void collectLayer::backBookMarkAction(const BookmarkResult& result) {
    if (!result.code.ok()) {
        // A failure is taken as the answer to the oldest open request, without looking at its
        // cell.
        if (!_deleting.empty()) _deleting.erase(_deleting.begin());
        return tipCode(result.code);
    }
    // Takes the oldest open request for that cell: if places 4 and 9 are both on it and were asked
    // in that order, the first answer marks 4 and the second 9.
    const auto asked = std::ranges::find(_deleting, result.bookmark.cid, [this](auto key) { return allData[key].cid; });
    if (result.opType != BookmarkOp::Delete || asked == _deleting.end()) return;
    allData[*asked].del = true;
    if (const auto shown = std::ranges::find(_rows, *asked); shown != _rows.end()) {
        _rows.erase(shown);
        child<RowTable>("mainInfo").refresh();
    }
    // Comes after the last use of asked, which erasing invalidates.
    _deleting.erase(asked);
    showTip();
}

void collectLayer::goToCell(int cid) {
    constexpr float kClosesAfter = 0.1F;
    if (!sceneHudLayers()) return;
    if (isCurrentScene(SceneKind::City)) return leaveCityFor(cid);
    if (!isCurrentScene(SceneKind::World)) return;
    // Centring takes a number from 0, showGid() the cid from 1.
    dd.worldLayer->setSceneCenterByGid(cid - 1LL, true);
    dd.worldLayer->showGid(cid);
    every(kClosesAfter, [this] { close(); });
}

}  // namespace qelt
