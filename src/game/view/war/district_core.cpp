/*
 * Shows the core of a city district on two tabs, the garrison with its members and the
 * technologies that players donate to. Both tabs share one list whose row 0 is a head; _type
 * decides how many rows there are, which template each uses and how it is filled. Opening the
 * screen requests the garrison, and choosing the technology tab requests the technologies. The
 * replies are kept in _info and _tec, from which the rows are drawn, and both are dropped at the
 * end. Names and icons of the technologies come from the local database through _tecCfg.
 */
#include "game/view/war/district_core.h"

#include <cmath>

#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/troops.h"
#include "game/kit/kit.h"
#include "game/kit/list_tap.h"
#include "game/kit/row_table.h"
#include "game/view/war/strong_tower.h"
#include "game/view/war/stronghold_info.h"
#include "game/view/war/war_troops.h"
#include "native/database.h"
#include "state/config/world_queries.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

// The tab types, one more than the index that the tabs report.
constexpr int kGarrison = 1, kTechnology = 2;
// From this level on a technology counts as complete: its bar is full and its panel shows no
// experience.
constexpr Long kTopLevel = 20;
// The value of this technology is printed as the plain number, the others go through effectAmount
// with 10.
constexpr Id kUnscaledTech = 3;
constexpr std::size_t kSlotsInALine = 5;
constexpr const char* kPicture = "images/active/861.png";

}  // namespace

// Experience of 30 out of 120 gives 3000 / 120 = 25, and 150 out of 120 gives 125, which is cut to
// 100. A need of 0 or less gives 0 instead of a division by it, though a technology at the top
// level has already returned 100.
int techPercent(Long level, Count exp, Count nextexp) {
    if (level >= kTopLevel) return 100;
    if (nextexp <= 0) return 0;
    return int(std::clamp<Count>(100 * exp / nextexp, 0, 100));
}

void StrongholdInfoEEXLayer::onCreate() {
    child<Tabs>("topNavi").onSelect([this](int index) { selectType(index + 1); });
    _rules.attach(child<Widget>("pop"), {.box = &child<Widget>("pop/view"), .close = &child<Widget>("pop/view/shut")});
    _techInfo.attach(child<Widget>("masking"),
                     {.box = &child<Widget>("masking/utecinfo"), .close = &child<Widget>("masking/utecinfo/shut")});
    onTap("info/help", [this] { _rules.show(); });
    // Donates to the technology last put into the panel, since showTechInfo keeps _shownTech in
    // step with what is drawn.
    onTap("masking/utecinfo/btn_res",
          [this] { qz.net->rpc(districtTechRequest(_id, DistrictTechAction::Donate, _shownTech), Mask::Clear); });
    onTap("oper/join", [this] { join(); });
    // A head, then the members or the technologies.
    child<RowTable>("list").setRows({.count = [this] { return entries(); },
                                     .fill = [this](Widget& row, int index) { fillEntry(row, index); },
                                     .model =
                                         [this](int index) {
                                             // Must agree with fillEntry, which writes to the
                                             // parts of exactly these templates: a head at row 0,
                                             // entries from row 1.
                                             if (_type == kGarrison) return index == 0 ? "block1" : "member";
                                             return index == 0 ? "block2" : "Panel";
                                         },
                                     .fitted = true});
    setText("pop/view/content", langString("在城区核心中，选择科技进行捐献，来强化城区的防御能力。") + "\n" +
                                    langString("在核心中驻防部队，保护城区不被敌人夺走。"));
}

// Takes over the core's ids before anything is requested, as the requests and the march read _id
// and _gid later.
void StrongholdInfoEEXLayer::onShowStrongholdInfoEEX(const DistrictCoreArgs& args) {
    _id = args.core;
    _gid = args.cid;
    _rules.hide();
    _techInfo.hide();
    loadTechs();
    showList();
}

bool StrongholdInfoEEXLayer::onBefore() {
    child<Tabs>("topNavi").select(0);
    // Called outright, so that the garrison is set up even if selecting the tab reports no change.
    selectType(kGarrison);
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmv_GetLCStrongholdG2Detail, [this](const DistrictCoreDetail& r) {
        // A refused request leaves the garrison as it was, which after a fresh opening means an
        // empty list.
        if (!r.code.ok()) return;
        _info = r;
        showList();
    }));
    whileOpen(net.registerEvent(Qmv_LCStrongholdG2TechAction, [this](const DistrictTechList& r) { onTechs(r); }));
    // Sent after both handlers are registered, so that the answer finds its listener.
    net.rpc(districtCoreRequest(_id), Mask::Clear);
    return true;
}

void StrongholdInfoEEXLayer::onEnd() {
    // The next core must not be drawn with this one's garrison or technologies.
    _info.reset();
    _tec.reset();
    _opened.clear();
    child<RowTable>("list").dropRows();
    _techInfo.hide();
    _rules.hide();
}

bool StrongholdInfoEEXLayer::onReturn() {
    // The second panel is asked only if the first did not take the key, so one press closes at
    // most one of them.
    return _rules.closeOnBack() || _techInfo.closeOnBack();
}

void StrongholdInfoEEXLayer::loadTechs() {
    _tecCfg.clear();
    // With this language setting the texts are looked up by their source strings, otherwise by
    // numeric ids. Only one of tip and tipSource is filled, and showTechInfo tells by tip which
    // one to use.
    const bool sources = qz.lang == -1;
    for (const CoreTechRow& row : coreTechs(qz.dbmanager)) {
        CoreTech tech{.icon = row.icon};
        tech.name = sources ? langString(row.tec_name) : langString(Id(row.name));
        if (sources) {
            tech.tipSource = row.tec_tip;
        } else {
            tech.tip = row.tip;
        }
        // The key is the technology's id, which showTech and showTechInfo equate with its place in
        // the server's list, counted from 1.
        _tecCfg[row.tec_id] = tech;
    }
}

// Each tab starts at its top, its members folded.
void StrongholdInfoEEXLayer::selectType(int type) {
    // Set before the refresh, because the count, the template and the filling of the rows all
    // depend on it.
    _type = type;
    show("oper", type == kGarrison);
    // Requested at each visit to the tab; until the answer comes, the technologies received
    // earlier are shown, or the head alone.
    if (type == kTechnology) qz.net->rpc(districtTechRequest(_id, DistrictTechAction::List), Mask::Clear);
    _opened.clear();
    auto& list = child<RowTable>("list");
    list.refresh();
    list.scrollToTop();
}

// Without an answer the garrison has no rows at all, which is why showGarrison and showMember may
// use _info unchecked. The technology head needs just the core's id and is there from the start.
// Three members make 4 rows, five technologies 6.
int StrongholdInfoEEXLayer::entries() const {
    if (_type == kGarrison) return _info ? 1 + int(_info->members.size()) : 0;
    return 1 + (_tec ? int(_tec->tec.size()) : 0);
}

// News of the garrison folds its members again.
void StrongholdInfoEEXLayer::showList() {
    // _opened holds places in the list, not players, so after a new answer an old place could
    // unfold somebody else.
    if (_type == kGarrison && _info) _opened.clear();
    child<RowTable>("list").refresh();
}

void StrongholdInfoEEXLayer::fillEntry(Widget& entry, int index) {
    // Row 1 is member 0, whereas a technology takes its row number as its id.
    if (_type == kGarrison) return index == 0 ? showGarrison(entry) : showMember(entry, std::size_t(index - 1));
    if (index == 0) return showTechs(entry);
    showTech(entry, index);
}

void StrongholdInfoEEXLayer::showGarrison(Widget& head) {
    head.setPicture("Image_71", kPicture);
    // Without a holding alliance the tag is emptied too, because the head may still carry the text
    // of an earlier answer.
    if (_info->hold.unionid > 0) {
        head.setText("union", "[" + _info->hold.tag.value + "]");
        head.setText("name", _info->hold.name.value + langString("占领中"));
        head.setText("zbd", labelValue(langString("当前驻守"), partOf(_info->soldiers, _info->room), Colon::Narrow));
    } else {
        head.setText("union", "");
        head.setText("name", langString("无人占领"));
        head.setText("zbd", labelValue(langString("当前驻守"), "0", Colon::Narrow));
    }
}

void StrongholdInfoEEXLayer::showMember(Widget& entry, std::size_t place) {
    const WarMember& member = _info->members[place];
    entry.setPicture("item/ico/ico", getPlayerIcon(member.face));
    entry.setText("item/name", member.name);
    entry.setText("item/info", labelValue(langString("总兵力"), getFormatMoney(soldiersOf(member)), Colon::Narrow));
    // Makes the handler for either arrow. The place is captured by value, and each filling sets
    // both handlers anew, so a row drawn for another member acts on that one. The refresh then
    // draws the row through expand.
    const auto unfold = [this, place](bool open) {
        return listTap([this, place, open](Widget&) {
            if (open) {
                _opened.insert(place);
            } else {
                _opened.erase(place);
            }
            child<RowTable>("list").refresh();
        });
    };
    entry.child<Widget>("item/down").onTouch(unfold(true));
    entry.child<Widget>("item/up").onTouch(unfold(false));
    expand(entry, member, _opened.contains(place));
}

// An open member shows a line of five kinds for every five that he sends.
void StrongholdInfoEEXLayer::expand(Widget& entry, const WarMember& member, bool open) {
    entry.show("item/down", !open);
    entry.show("item/up", open);
    Widget& lines = entry.child<Widget>("lines");
    // The row may have been filled before; without this its lines would pile up at every refresh.
    lines.removeAllChildren();
    if (!open) return;
    Widget* line = nullptr;
    std::size_t filled = 0;
    for (const SentSoldiers& kind : sentSoldiers(member, false)) {
        // A new line starts at the first kind and after each fifth. Seven kinds make two lines,
        // the second with slots 1 and 2 in use.
        if (!line || filled == kSlotsInALine) {
            line = &lines.addClone(child<Widget>("item2"));
            // All slots of the copy begin hidden, so those left over in the last line stay empty.
            for (std::size_t slot = 1; slot <= kSlotsInALine; ++slot) line->show(fmt::format("item{}", slot), false);
            filled = 0;
        }
        // Counted up before use, as the slots are named from item1 to item5.
        Widget& slot = line->child<Widget>(fmt::format("item{}", ++filled));
        slot.setVisible(true);
        slot.setPicture("icon", kind.icon);
        slot.setText("count", getFormatMoney(kind.count));
    }
}

void StrongholdInfoEEXLayer::showTechs(Widget& head) {
    head.setPicture("Image_71", kPicture);
    head.setText("name", langString(districtName(_id)));
    head.setText("zbd", langString("如果城区被其他联盟夺走，城区科技将重置！"));
}

void StrongholdInfoEEXLayer::showTech(Widget& entry, int id) {
    const DistrictTechRow& row = _tec->tec[std::size_t(id - 1)];
    // Here the arrow opens the technology's panel instead of unfolding the row, so the opposite
    // arrow stays hidden.
    entry.child<Widget>("item/down").onTouch(listTap([this, id](Widget&) { showTechInfo(id); }));
    entry.child("lines").removeAllChildren();
    entry.show("item/down");
    entry.show("item/up", false);
    // Without a configured entry the level and experience are still written below.
    if (const auto tech = _tecCfg.find(id); tech != _tecCfg.end()) {
        entry.setPicture("item/ico/ico", fmt::format("images/icon/tec/{}.png", tech->second.icon));
        entry.setText("item/name", tech->second.name);
    }
    entry.setText("item/info", labelValue(levelText(row.level), partOf(row.exp, row.nextexp), Colon::Narrow));
}

void StrongholdInfoEEXLayer::showTechInfo(int tech) {
    // The number may come from a tap or from the server's reply; one outside 1 to the size of the
    // list, such as 0, changes nothing.
    if (!_tec || tech < 1 || tech > int(_tec->tec.size())) return;
    const DistrictTechRow& row = _tec->tec[std::size_t(tech - 1)];
    _shownTech = tech;
    Widget& panel = child<Widget>("masking/utecinfo");
    const auto config = _tecCfg.find(tech);
    if (config != _tecCfg.end()) {
        panel.setText("name", config->second.name);
        panel.setPicture("ico", fmt::format("images/icon/tec/{}.png", config->second.icon));
        const std::string value = tech == kUnscaledTech ? std::to_string(row.can) : effectAmount(row.can, 10);
        panel.setText("deffect", config->second.tip ? langString(config->second.tip, {value})
                                                    : langString(config->second.tipSource, {value}));
    }
    panel.setText("level", levelText(row.level));
    // At the top level the text is empty, while techPercent gives 100 for the bar.
    panel.setText("progress", row.level >= kTopLevel ? "" : partOf(row.exp, row.nextexp));
    panel.child<ProgressBar>("progress_1").setPercent(techPercent(row.level, row.exp, row.nextexp));
    // Filled again in place while it shows.
    if (!_techInfo.isShown()) _techInfo.show();
}

void StrongholdInfoEEXLayer::onTechs(const DistrictTechList& list) {
    if (!list.code.ok()) return;
    // Stored before the panel is redrawn, because showTechInfo reads its row from _tec.
    _tec = list;
    // An open panel switches to the technology that the reply names, which brings the result of a
    // donation into view.
    if (child("masking").isVisible()) showTechInfo(int(list.tecid));
    showList();
}

void StrongholdInfoEEXLayer::join() {
    // The march is aimed at the core by both ids taken over when the screen was shown.
    pop.onShowPopDialog(screen::chuzhen, MarchTarget{.kind = MarchKind::Garrison, .cid = _gid, .uid = _id});
}

}  // namespace qelt
