/*
 * Proposes a name for one map cell, lets the player edit it and sends it to the server as a new
 * bookmark. onShowColPop() draws everything from the cell and keeps only its cid; save() takes the
 * name from the input box at that moment. Saving does not close the dialog: that waits for the
 * server's success, so after a refusal the player can try again with the same text.
 */
#include "game/view/world/col_pop_layer.h"

#include "engine/ui/edit_box.h"
#include "framework/edit_boxes.h"
#include "framework/error_report.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/upward/toasts.h"
#include "framework/world_grid.h"
#include "game/world/world_map_layer.h"
#include "game/world/world_ui_layer.h"
#include "message/world_map_message.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kOpenLand = 0, kCity = 7, kCamp = 8;  // a cell's `res`; any other is a field

// Integer division takes the field's row from the avatar: 30025 / 10000 gives row 3. Null if the
// table has no such row.
const WorldResRow* fieldOf(const BookmarkArgs& cell) {
    constexpr int kAvatarPerField = 10000;
    return dd.cfgWorldRes.find(cell.avatar / kAvatarPerField);
}

std::string titleOf(const BookmarkArgs& cell) {
    if (cell.res == kOpenLand) return langString("空地");
    if (!cell.name.empty()) return cell.name;
    const WorldResRow* field = fieldOf(cell);
    return field ? langString(field->name) : "";
}

// Says more than the title does: a city or camp is called after its owner, and a field gets its
// level. An avatar without a row is logged and leaves the box empty, which checkName() refuses
// until something is typed.
std::string proposedName(const BookmarkArgs& cell) {
    if (cell.res == kOpenLand) return nameLevel(langString("空地"), cell.level);
    if (cell.res == kCity) return langString("{0}的城市", playerText(cell.name));
    if (cell.res == kCamp) return langString("{0}的营帐", playerText(cell.name));
    if (const WorldResRow* field = fieldOf(cell)) return fmt::format("{} Lv.{}", langString(field->name), cell.level);
    cclog3(fmt::format("error:addEditBox:{}", cell.avatar));
    return {};
}

std::string pictureOf(int cid) {
    const WorldUILayer* world = findWorld();
    if (!world) return {};  // its sheet is gone
    // The cid counts from 1 and the map's cells from 0, so cid 1 asks for cell 0.
    const std::string picture = world->map().getCidImage(cid - 1);
    return picture.empty() ? "world/701.png" : picture;
}

}  // namespace

void colPopLayer::onCreate() {
    onTap("save_btn", [this] { save(); });
    child<EditBox>("input_bg/input").onEdit([this](EditBox&, EditEvent event) {
        if (event == EditEvent::Ended && isOpen()) checkName();
    });
}

void colPopLayer::onShowColPop(const BookmarkArgs& cell) {
    _cid = cell.cid;
    setText("chu_name_text", namePlace(titleOf(cell), MapidToXY(_cid)));
    setText("lv_text", levelText(cell.level));
    setPicture("pos_icon", pictureOf(_cid));
    setText("input_bg/input", proposedName(cell));
    addInput(child<EditBox>("input_bg/input"));
}

void colPopLayer::onStart() {
    whileOpen(
        qz.net->registerEvent(Qmb_map_BookMarkAction, [this](const BookmarkResult& r) { backBookMarkAction(r); }));
}

void colPopLayer::onEnd() {
    platform_clearAllInputText();
}

void colPopLayer::freePictures() {
    setPicture("pos_icon", "");
}

bool colPopLayer::checkName() {
    const bool named = !child<EditBox>("input_bg/input").text().empty();
    if (!named) tip("输入的名称不能为空");
    return named;
}

void colPopLayer::save() {
    if (checkName())
        qz.net->rpc(bookmarkRequest(BookmarkOp::Add, _cid, child<EditBox>("input_bg/input").text()), Mask::Clear);
}

void colPopLayer::backBookMarkAction(const BookmarkResult& result) {
    if (!sceneToasts()) return;
    if (!result.code.ok()) return tipCode(result.code);
    tip("收藏成功", TipStyle::Good);
    close();
}

}  // namespace qelt
