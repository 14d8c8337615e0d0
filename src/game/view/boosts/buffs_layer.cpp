#include "game/view/boosts/buffs_layer.h"

#include "engine/ui/list_view.h"
#include "engine/ui/progress.h"
#include "framework/upward/hud.h"
#include "game/view/boosts/boost_bar.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/icons.h"
#include "state/lang.h"

namespace qelt {
namespace {

int firstLevelWithBuff(int id) {
    switch (id) {
        case 3: return 10;
        case 4: return 15;
        default: return 0;
    }
}

void fillBuff(Widget& row, const BuffShowRow& buff) {
    row.setTag(buff.id);
    row.setPicture("ico", getEffectIcon(buff.id));
    row.setText("name", langString(buff.name));
    row.setText("info", langString(buff.disc));

    const bool hasItems = buff.showtype != 0;
    row.show("go", hasItems);
    if (!hasItems) return;
    const auto onOpenMulTools = [showtype = buff.showtype] {
        hud().onShowMulTools(hud().node(), {.showtype = showtype, .closeAfterUse = true});
    };
    row.onTap(onOpenMulTools);
    row.onTap("go", onOpenMulTools);
}

}  // namespace

void buffsLayer::onStart() {
    showItems();
    eachSecond([this] { updateList(); });
}

void buffsLayer::showItems() {
    auto& list = child<ListView>("main");
    list.removeAllChildren();
    updateList();
    list.scrollToTop();
}

void buffsLayer::updateList() {
    auto& list = child<ListView>("main");
    std::size_t place = 0;
    for (int id = 1; const BuffShowRow* buff = dd.cfgBuffShow.find(id); ++id) {
        if (!list.findChild(Tag(id))) {
            if (dd.myinfo["level"] < firstLevelWithBuff(id)) continue;
            const Ref<Widget> row = child<Widget>("item").clone();
            fillBuff(*row, *buff);
            list.insertItem(row, place);
            countBoostTime(*this, row->child<ProgressBar>("progress"), buff->effect);
        }
        list.item(place++).show("progress", bool(dd.myplus.findRow("id", buff->effect)));
    }
}

}  // namespace qelt
