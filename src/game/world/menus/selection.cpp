/*
 * Turns a map cell's record into a `Selection` and copies parts of it into the structures that
 * marches, peek cards, shares and bookmarks take. `selectionOf` first fills the fields common to
 * all cells, then a helper chosen by the cell's type overwrites those which that type packs
 * differently. `setOwner` can later replace the owner's details, and the copying methods read
 * whatever the fields hold at that moment, so their results depend on whether it has run.
 */
#include "game/world/menus/selection.h"

#include "message/world_map_message.h"
#include "native/map/cell_figures.h"
#include "native/names.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/lang.h"

namespace qelt {
namespace {

// A city packs its level and its skin into one number: 1203 is level 12 with skin 3.
constexpr int kSkinsPerLevel = 100;
constexpr int kRelations = 10;

void describeField(Selection& selection) {
    // The field's number, already split from `avatar`, picks the row; both levels come from that
    // row and replace the level of the cell's record.
    const WorldResRow& row = dd.cfgWorldRes[selection.res_id];
    selection.res = row.type;
    selection.level = selection.res_level = row.level;
    selection.image = fmt::format("world/{}.png", row.image);
    selection.sharename = langString(row.name);
}

void describeCity(Selection& selection, int baseInfo) {
    selection.type = MarchKind::Attack;
    selection.res = site_kind::City;
    selection.level = baseInfo / kSkinsPerLevel;
    selection.npctype = baseInfo % kSkinsPerLevel;
    // The remainder drops whatever is stored from `kCaptiveAvatar` upwards, so a captive's mark
    // can't disturb the test of the protection digit.
    selection.protect = selection.avatar % kCaptiveAvatar / kProtectedAvatar == 1;
    selection.image = cityPicture(baseInfo);
}

// A fort has only its alliance's tag: it is named as its plate names it.
void describeFort(Selection& selection) {
    selection.level = fortLevel(selection.avatar);
    selection.image = kFortPicture;
    selection.sharename = taggedName(selection.tag, selection.name.empty() ? langString("联盟堡垒") : selection.name);
}

void describeCamp(Selection& selection) {
    selection.res = site_kind::Camp;
    // What is left below the field scale holds the level above one last decimal digit: a remainder
    // of 57 gives level 5.
    selection.level = int(selection.avatar % kFieldAvatarScale / kRelations);
    selection.image = "world/800.png";
}

}  // namespace

Selection selectionOf(const CellRecord& cell, std::string terrain) {
    Selection selection{.cid = cell.cid,
                        .uid = cell.uid,
                        .res_type = cell.type,
                        .res_id = int(cell.avatar / kFieldAvatarScale),
                        .avatar = cell.avatar,
                        .level = cell.level,
                        .image = std::move(terrain),
                        .sharename = taggedName(cell.unionid > 0 ? cell.tag : "", cell.name),
                        .name = cell.name,
                        .unionid = cell.unionid,
                        .tag = cell.tag,
                        .power = cell.power};
    // This must follow the initialiser, since the helpers read `avatar`, `tag` and `name` from it.
    // Types that set no picture keep the terrain's.
    switch (cell.type) {
        case CellType::Empty: selection.sharename = langString("空地"); break;
        case CellType::Resource: describeField(selection); break;
        case CellType::City: describeCity(selection, cell.level); break;
        case CellType::Camp: describeCamp(selection); break;
        case CellType::Fort: describeFort(selection); break;
        default: break;
    }
    return selection;
}

// `sharename` is left alone, so a shared cell keeps the title it was selected with while its
// owner's name follows the detail.
void Selection::setOwner(const CellDetail& detail) {
    name = detail.name;
    unionid = detail.unionid;
    tag = detail.tag;
    uname = detail.unionName;
    face = detail.face;
    power = detail.power;
}

MarchTarget Selection::marchTarget() const {
    return {.kind = type,
            .cid = cell(),
            .uid = uid,
            .unionid = unionid,
            .level = level,
            .name = name,
            .tag = tag,
            .res = res,
            .cur = field.cur,
            .protect = protect,
            .npcid = npcid,
            .npctype = npctype};
}

PeekCard Selection::peekCard() const {
    return {
        .name = name, .unionid = unionid, .uname = uname, .tag = tag, .power = power, .level = level, .image = image};
}

SharedCell Selection::sharedCell() const {
    return {.cid = cell(),
            .image = image,
            .sharename = sharename,
            .sharelevel = level,
            .res_type = SharedCell::Kind(res_type),
            .res_id = res_id,
            .res_level = res_level,
            .share_uname = name,
            .level = level};
}

BookmarkArgs Selection::bookmark() const {
    return {.cid = cell(), .res = res, .name = name, .avatar = int(avatar), .level = level};
}

std::string resourceIcon(int kind) {
    return fmt::format("public/ic0{}.png", kind);
}

}  // namespace qelt
