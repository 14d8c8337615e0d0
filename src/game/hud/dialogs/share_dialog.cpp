/*
 * Turns a map cell or a fight report into a link, asks for a channel and passes the link on. Both
 * forms of showShare end in ask, which keeps the link and opens the sheet; onSureShare then reads
 * the chosen tab. Group and mail shares continue in screens of their own, the others are sent from
 * here.
 */
#include "game/hud/dialogs/share_dialog.h"

#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/war.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/toasts.h"
#include "framework/world_grid.h"
#include "game/kit/kit.h"
#include "message/share_link.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {

void ShareDialog::onCreate() {
    SheetDialog::onCreate();
    onTap("view/sure", [this] { onSureShare(); });
}

// What it was about has gone with its scene.
void ShareDialog::onShow(SceneKind, bool) {
    if (isVisible()) dismissNow();
}

void ShareDialog::onEnd() {
    // The report screen need not be open, as when a map cell was shared, so a null one is passed
    // over.
    if (auto* report = pop.getDialog<FightReportView>(screen::fightRep)) report->hideShareCover();
}

void ShareDialog::showShare(const SharedCell& cell) {
    view().show("frame");
    view().setPicture("frame/icon", cell.image.empty() ? "world/701.png" : cell.image);
    view().setText("frame/level", levelText(cell.sharelevel));
    ask(cellLink(cell), namePlace(findLangString(cell.sharename), MapidToXY(cell.cid)));
}

void ShareDialog::showShare(const FightReport& report) {
    view().show("frame", false);
    ask(reportLink(report), langString("请选择你要分享的频道"));
}

void ShareDialog::ask(std::optional<PendingShare> link, const std::string& text) {
    // The sheet opens even without a link; onSureShare then just closes it.
    _link = std::move(link);
    view().setText("text", text);
    view().child<Tabs>("channels").select(0);
    rise();
}

void ShareDialog::onSureShare() {
    dismiss();
    if (!_link) return;
    // The tab's index is added to the value of World, so the tabs must stand in the order of
    // ShareChannel, beginning with World.
    const auto channel = ShareChannel(int(ShareChannel::World) + view().child<Tabs>("channels").selected());
    if (channel == ShareChannel::Group) {
        pop.onShowPopDialog(screen::chat, {.page = ChatPage::Share, .share = _link});
    } else if (channel == ShareChannel::Mail) {
        pop.onShowPopDialog(screen::Friend, {.share = _link});
    } else if (channel == ShareChannel::Alliance && dd.myUnion["unionid"] <= 0) {
        tip("尚未加入联盟");
    } else {
        qz.net->rpc(shareRequest(*_link, channel), Mask::Clear);
    }
}

}  // namespace qelt
