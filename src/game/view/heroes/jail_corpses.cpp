// The prison's corpse tab: free slots, corpses waiting to be studied, studies under way, and slots to buy.
#include "framework/net_layer.h"
#include "framework/upward/toasts.h"
#include "game/kit/countdown.h"
#include "game/kit/row_table.h"
#include "game/view/heroes/jail_layer.h"
#include "state/config/item_queries.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

// kSlotPrices is indexed by slot number up to this one, so raising it needs more prices as well.
constexpr Long kMostSlots = 15;
constexpr Long kExtraSlots = 100;  // above this a slot is shown only while it holds something
constexpr Count kStudyNowPrice = 200;
// The place is the slot number, and place 0 is unused because slots start at 1. Slot 4 costs 50
// and slot 15 costs 800.
constexpr std::array<Count, 16> kSlotPrices{0, 0, 0, 0, 50, 100, 150, 200, 250, 300, 350, 400, 500, 600, 700, 800};
// Gold names the openSlot button, whose action depends on the slot: it buys, captures or discards.
// onCorpseButton handles it as the default case.
enum Button { Gold = 0, Study = 1, Discard = 9 };

Long openSlots() {
    return std::min(dd.mygifts["ZombieCount"], kMostSlots);
}

}  // namespace

// Keyed by the row's id, which drawCorpse looks up with a corpse's type.
void JailLayer::readCorpseKinds() {
    _Cfg_Corpse.clear();
    for (const CorpseBuffRow& row : corpseBuffs(qz.dbmanager)) {
        _Cfg_Corpse[row.id] = {row.pic, row.buffid, row.buffnum, row.name};
    }
}

// A row shows the slot that it is given on each fill; its buttons and its time follow that slot.
void JailLayer::bindCorpseRow(Widget& row, Long slot) {
    auto& time = row.child<Countdown>("time");
    time.setFormat([](Seconds left) { return langString("Time:") + getLeftTime(left); });
    // The slot is looked up anew on every call instead of holding on to the corpse, since
    // onCorpseAction can overwrite the entry. A missing entry and one of type 0 both mean an empty
    // slot, which has no time to count.
    time.countWhileOpen(*this, [this, slot]() -> std::optional<Seconds> {
        if (!_info) return std::nullopt;
        const auto found = _info->find(slot);
        if (found == _info->end() || found->second.type == 0) return std::nullopt;
        return found->second.endTime;
    });
    row.child<Widget>("yanjiu").onTap([this, slot] { onCorpseButton(slot, Study); });
    row.child<Widget>("rengdiao").onTap([this, slot] { onCorpseButton(slot, Discard); });
    row.child<Widget>("openSlot").onTap([this, slot] { onCorpseButton(slot, Gold); });
}

// State 0 is a corpse that waits, with study and discard buttons; any other state is a study, with
// only the button to give it up. Rows are refilled for other slots, so each part is set both ways
// and not left as it was.
void JailLayer::drawCorpse(Widget& row, const BuffZombie& corpse) {
    const auto kind = _Cfg_Corpse.find(corpse.type);
    const bool studied = corpse.state != 0;
    row.show("yanjiu", !studied);
    row.show("rengdiao", !studied);
    row.show("openSlot", studied);
    // With no price under it, the caption stands alone in the middle of the button.
    row.setText("openSlot/label", langString("放弃"));
    row.show("openSlot/icon", false);
    row.show("openSlot/count", false);
    row.child("frame").setVisible(true);
    row.child<Widget>("frame").setSkin(studied ? "none" : "well");
    row.show("state", false);
    row.show("name");
    row.show("time");
    row.child<Countdown>("time").showUntil(corpse.endTime);
    if (!studied) {
        row.setPicture("frame/icon", getBossImg());
        // A type that the config lacks leaves the name empty, but the row and its buttons still
        // work.
        row.setText("name", kind != _Cfg_Corpse.end() ? langString(kind->second.name) : "");
        return;
    }
    row.setPicture("frame/icon", getSkillIcon(corpse.type));
    if (kind == _Cfg_Corpse.end()) return row.setText("name", "");
    // An effect without a divisor shows the amount as it is.
    const EffectRow* effect = dd.cfgEffect.find(kind->second.buffid);
    const Long amount = kind->second.buffnum;
    // An amount of 150 with a divisor of 100 reads 1.5; with a divisor of 0 it stays 150.
    const TextParam v = effect && effect->value > 0 ? TextParam(double(amount) / effect->value) : TextParam(amount);
    row.setText("name", effect ? langString(effect->tips1, {v}) : "");
}

// The open slots in slot order, the next one locked, then the extra ones that hold something.
void JailLayer::showCorpses() {
    const Long open = openSlots();
    _corpseSlots.clear();
    // 0 means that no open slot is free, as slots start at 1.
    _offeredSlot = 0;
    for (Long slot = 1; slot <= open; ++slot) {
        _corpseSlots.push_back(slot);
        // Without _info the iterator is only a blank of the right type. The test of _info must
        // come first in held, so that the blank is never compared or read.
        const auto found = _info ? _info->find(slot) : decltype(_info->end()){};
        const bool held = _info && found != _info->end() && found->second.type != 0;
        if (!held && _offeredSlot == 0) _offeredSlot = slot;
    }
    // With 6 slots open and something held in slot 102, the list runs 1 to 7 and then 102. At 15
    // open slots no locked one follows.
    if (open < kMostSlots) _corpseSlots.push_back(open + 1);
    if (_info) {
        for (const auto& [slot, corpse] : *_info) {
            if (slot > kExtraSlots && corpse.type != 0) _corpseSlots.push_back(slot);
        }
    }
    // Comes last because drawCorpseRow reads _offeredSlot.
    child<RowTable>("corpses").refresh();
}

void JailLayer::drawCorpseRow(Widget& row, Long slot) {
    bindCorpseRow(row, slot);
    const auto found = _info ? _info->find(slot) : decltype(_info->end()){};
    const bool held = _info && found != _info->end() && found->second.type != 0;
    // Held slots must be dealt with before the lock test. An extra slot such as 102 is above
    // openSlots() too, and would otherwise be drawn as locked and read far past the end of
    // kSlotPrices.
    if (held) return drawCorpse(row, found->second);
    row.show("yanjiu", false);
    row.show("rengdiao", false);
    row.show("name", false);
    row.show("time", false);
    row.show("state");
    if (slot > openSlots()) {
        row.show("openSlot");
        row.child<Widget>("frame").setSkin("none");
        row.setPicture("frame/icon", "images/ui/corpse_lock.png");
        row.setText("state", langString("未解锁"));
        row.setText("openSlot/label", langString("解锁"));
        row.show("openSlot/icon");
        row.show("openSlot/count");
        row.setText("openSlot/count", getFormatMoney(kSlotPrices[std::size_t(slot)]));
        return;
    }
    // Free: the first free slot offers a study at once.
    const bool offered = slot == _offeredSlot;
    row.show("openSlot", offered);
    row.child<Widget>("frame").setSkin("well");
    row.setPicture("frame/icon", kNoPicture);
    row.setText("state", langString("空闲"));
    if (offered) {
        row.setText("openSlot/label", langString("立即研究"));
        row.show("openSlot/icon");
        row.show("openSlot/count");
        row.setText("openSlot/count", getFormatMoney(kStudyNowPrice));
    }
}

void JailLayer::onCorpseButton(Long slot, int button) {
    const auto found = _info ? _info->find(slot) : decltype(_info->end()){};
    const bool entry = _info && found != _info->end();
    // Nothing changes in the view here; it is redrawn once the result comes to onCorpseAction.
    const auto send = [slot](BuffZombieAction action) { qz.net->rpc(buffZombieRequest(action, slot), Mask::Clear); };
    switch (button) {
        case Study:
            // Only a corpse that still waits can be studied or thrown away with these two buttons;
            // a study under way is given up through openSlot.
            if (entry && found->second.state == 0) send(BuffZombieAction::Study);
            return;
        case Discard:
            if (entry && found->second.state == 0) send(BuffZombieAction::Discard);
            return;
        default:
            if (slot > openSlots()) {
                // An extra slot lies above the open ones but has an entry, so its button gives up
                // what it holds. Without an entry it is the locked slot, and the button buys it.
                if (entry) return send(BuffZombieAction::Discard);
                return qz.net->rpc(openBuffZombieSlotRequest(slot), Mask::Clear);
            }
            // In an open slot the same button captures when the slot is empty and discards when it
            // is held.
            send(!entry || found->second.type == 0 ? BuffZombieAction::Capture : BuffZombieAction::Discard);
    }
}

void JailLayer::onCorpseAction(const BuffZombieResult& r) {
    if (refuse(r.code)) return;
    // A result can arrive before any list has been stored, so the map is made on demand. Each
    // result replaces one slot; if its corpse has type 0, the entry remains but reads as empty.
    if (!_info) _info.emplace();
    (*_info)[r.corpse.slot] = r.corpse;
    showCorpses();
}

}  // namespace qelt
