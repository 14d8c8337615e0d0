// System notices, alliance adverts, the rating event, and the answer to a share.
#include "framework/popups.h"
#include "framework/screens/social.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/toasts.h"
#include "message/pushes/common.h"
#include "state/chat_codes.h"
#include "state/gift_display.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/split.h"

namespace qelt::pushes {
namespace {

constexpr std::string_view kRareItemTitle = "@SYS@BigBonus";
constexpr Long kPopsUp = 2;
constexpr int kWorldChannel = int(StripChannel::World);

SystemNotice readNotice(Message& m) {
    // Braces evaluate from left to right, so the three numbers and two strings are read in the
    // order of the message. Parentheses would not promise that.
    SystemNotice notice{m.getLong(), m.getLong(), m.getLong(), m.getSizedString(), m.getSizedString()};
    // One more than the bytes of the text: a content of 5 bytes gives 6.
    notice.content_len = Long(notice.content.size()) + 1;
    return notice;
}

// Its content is parts between tabs, of which the second is a player and the third a gift.
void addRareItemNotice(SystemNotice notice) {
    const auto parts = Split(notice.content, "\t");
    const auto gifts = giftPack(parts.size() >= 3 ? parts[2] : "");
    if (gifts.empty()) return;
    // Just the first gift of the pack is named in the text.
    const Gift& gift = gifts.front();
    notice.title.clear();
    notice.content = langString("{0} 获得了{1}个 珍贵道具 {2}", playerText(parts[1]), gift.count,
                                getGiftsTips(gift.kind, gift.id, gift.count).name);
    // Goes to the front, and without a look at the ids, while `addNotice` appends and replaces by
    // id.
    dd.sysBroadMsg.insert(dd.sysBroadMsg.begin(), std::move(notice));
}

void addNotice(SystemNotice notice) {
    // A notice with a held id takes over that place in the list, so ids don't repeat through this
    // path and the order stays.
    for (SystemNotice& held : dd.sysBroadMsg) {
        if (held.id != notice.id) continue;
        held = std::move(notice);
        return;
    }
    if (notice.type == kPopsUp) {
        notice.once = false;
        notice.showTime = getServerTime();
    }
    dd.sysBroadMsg.push_back(std::move(notice));
}

void onSNSysNotice(Message& m) {
    skipUid(m);
    for (const SystemNotice& notice : m.getList(readNotice)) {
        // The list's notices are const, and both functions take theirs by value, so each changes
        // and moves from a copy of its own.
        notice.title == kRareItemTitle ? addRareItemNotice(notice) : addNotice(notice);
    }
}

void onShareInfo(Message& m) {
    // A failed share shows nothing here.
    if (m.getCode().ok()) tip("分享成功", TipStyle::Good);
}

// The event is everybody's, so it comes under no uid.
void global_SNEvtGoogleRate(Message& m) {
    // With a first field other than 0 the rest is left unread, and `openGameStar` keeps its value.
    if (m.getLong() != 0) return;
    const auto offer = decode<RatingOffer>(m);
    dd.openGameStar =
        RatingEvent{offer.start, offer.end, offer.level, offer.reward, offer.rewardStart, offer.rewardEnd};
}

// It becomes a line of the local world chat, under the alliance leader's name.
void global_SNAllyAdvertise(Message& m) {
    skipUid(m);
    m.skip(2);  // who sent it, and when
    const NetTable advert =
        m.getRow(NetTable::plain({"uid", textCol("name", 15), "face", "unionid", textCol("uflag", 3),
                                  textCol("unionname", 15), "ulevel", "uicon", textCol("chat", 256), "level"}));
    // The local id is one past the largest among the stored world lines: 41 gives 42, and no
    // result gives 1. The query filters by type, so ids count within the channel.
    const auto newest = qz.dbmanager.fetchLong("select max(id) from client_chat where type = ?", {kWorldChannel});
    NetTable line = tables::chatLines();
    // The advert's columns are copied first, then the ones that the client decides itself are set.
    line.append().assign(advert.row(1)).set("id", newest.value_or(0) + 1).set("time", getChatServerTime());
    line.set("lang", "ch").set("group", LineKind::Advert).set("type", kWorldChannel).set("targetid", 1);

    ++dd.AdvertiseCnt;
    // The line is stored before the HUD and the chat are told of it, so it is there if they look
    // it up. Either may be absent: the HUD bars in a scene without them, the chat when it isn't
    // showing.
    qz.dbmanager.sql_nettable(line, "client_chat");
    qz.dbmanager.sql_nettable(line, "client_chat_history", true);
    if (HudBars* shown = sceneHudBars()) shown->onChating(kWorldChannel);
    if (auto* chat = pop.getShowing<ChatView>(screen::chat)) chat->onPushedLines(kWorldChannel, 1);
}

}  // namespace

void addNoticeListeners(NetLayer& net) {
    net.addEventListener(Qmb_notify_SNSysNotice, onSNSysNotice);
    net.addEventListener(Qmb_ShareInfo, onShareInfo);
    net.addEventListener(Qmb_notify_SNEvtGoogleRate, global_SNEvtGoogleRate);
    net.addEventListener(Qmb_notify_SNAllyAdvertise, global_SNAllyAdvertise);
}

}  // namespace qelt::pushes
