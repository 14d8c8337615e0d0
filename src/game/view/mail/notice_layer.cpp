#include "game/view/mail/notice_layer.h"

#include "engine/gfx/sprite.h"
#include "engine/scene/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "framework/kept_by.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/sounds.h"
#include "framework/upward/hud_layers.h"
#include "framework/upward/toasts.h"
#include "game/kit/gifts.h"
#include "game/view/mail/mail_layer.h"
#include "game/view/mail/notice_text.h"
#include "state/built_in_text.h"
#include "state/config/event_queries.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/text_room.h"

namespace qelt {
namespace {
constexpr std::size_t kFlown = 9;
constexpr float kBalloonLeftEdge = 250;
constexpr float kTitleBar = 105;

std::vector<Frame> framesOf(std::string_view sheet, std::string_view name, int first, int last) {
    if (!pictures().hasSheet(sheet)) pictures().addSheet(sheet);
    std::vector<Frame> frames;
    for (int n = first; n <= last; ++n) frames.push_back(pictures().get(fmt::format("{}{}.png", name, n)));
    return frames;
}

// The level's tips, translated; a slot without one holds nothing or a single character.
std::map<Long, std::vector<std::string>> levelTips() {
    std::map<Long, std::vector<std::string>> tips;
    for (const LevelNoticeRow& row : levelNotices(qz.dbmanager)) {
        auto& level = tips[row.lv];
        for (std::size_t n = 0; n < row.ids.size(); ++n) {
            const bool own = qz.lang == -1 && row.sources[n].has_value();
            const std::string& value = own ? *row.sources[n] : row.cells[n];
            if (value.size() <= 1) continue;
            level.push_back(own ? langString(value) : langString(Id(row.ids[n])));
        }
    }
    return tips;
}

// The room for a notice's text follows its length, at least 150; a level-up's tips and a login award have their own.
Size textArea(const ReportRow& notice) {
    constexpr float kWidth = 655, kLeast = 150, kLevelUp = 500, kLoginAward = 300;
    if (NoticeType(notice.type) == NoticeType::Headquarters) return {kWidth, kLevelUp};
    if (NoticeType(notice.type) == NoticeType::LoginAward) return {kWidth, kLoginAward};
    Long breaks = 0;
    for (auto at = notice.content.find("/n"); at != std::string::npos; at = notice.content.find("/n", at + 2)) ++breaks;
    return {kWidth, std::max(kLeast, textRoom(Long(notice.content.size()) - 1, breaks, qz.lang == 0))};
}

Vec2 getWorldPos(const Node& node) {
    return node.toScreen({node.size().width * node.anchor().x, node.size().height * node.anchor().y});
}

// Award slot i, from 1, in two lines of five: 140 apart, the first 70 right of the award area's point, the second
// line 100 under it. The point stands 22 left of the award grid and on its first line's middle, so that every slot's
// point is its icon's middle.
Vec2 awardSlotPoint(const Widget& gifts, std::size_t i) {
    constexpr float kApart = 140, kFirst = 70, kLines = 100, kSlot = 96;
    const Vec2 area = gifts.toScreen({kSlot / 2 - kFirst, gifts.size().height - kSlot / 2});
    const std::size_t column = i <= 5 ? i - 1 : i - 6;
    return area + Vec2{kFirst + kApart * float(column), i >= 6 ? -kLines : 0};
}

}  // namespace

void noticeLayer::onCreate() {
    onTap("bar/up", [this] { upMail(); });
    onTap("bar/next", [this] { nextMail(); });
    onTap("bar/delete", [this] { deleteEvent(); });
    _animroll = framesOf("images/effect/charge/goldroll.plist", "charge_jinbi_", 1, 9);
    _animstar = framesOf("images/effect/charge/goldstar.plist", "xing_", 1, 20);
    auto& content = child<Widget>("list/content");
    content.onTap([this] { show("tips", false); });
    content.child<GiftRow>("award/gifts").onGiftTap([this](GiftSlot& slot) {
        auto& balloon = child<GiftBalloon>("tips");
        balloon.showOver(slot, kBalloonLeftEdge);
    });
    content.onTap("goto", [this] { GoTo(); });
    content.onTap("award/claim", [this] { getAward(); });
}

bool noticeLayer::onShowNotice(const MailPlace& place) {
    _Cfg_Activity = levelEventNames();
    whileOpen(qz.net->registerEvent(Qmb_Get_Report_Get_Bonus, [this](const ReportBonus& r) { updateReporBonus(r); }));
    onInit(place.index, place.count);
    return true;
}

// A kept screen holds no pictures of its award.
void noticeLayer::onEnd() {
    child<GiftRow>("list/content/award/gifts").setGifts({});
}

mailLayer* noticeLayer::parent() const {
    auto* box = pop.getDialog<mailLayer>(screen::mail);
    return box && box->hasRows() ? box : nullptr;
}

const ReportRow* noticeLayer::shown() const {
    mailLayer* box = parent();
    if (!box || _index < 1 || _index > box->notices().size()) return nullptr;
    return &box->notices()[_index - 1];
}

void noticeLayer::onInit(std::size_t index, std::size_t count) {
    _hqmail = levelTips();
    _index = index;
    _indexMax = count;
    onShow();
    if (const ReportRow* notice = shown(); notice && notice->state == ReportState::Unread) {
        parent()->setMailRead(index);
        qz.net->rpc(reportStateRequest(ReportState::Read, {notice->id}), Mask::Clear);
    }
    show("tips", false);
    child<Button>("bar/next").setActive(index < count);
    child<Button>("bar/up").setActive(index > 1);
}

void noticeLayer::onShow() {
    const ReportRow* notice = shown();
    auto& list = child<ListView>("list");
    auto* content = &list.child<Widget>("content");
    // Without its row in the mailbox the reader shows no notice, rather than the last one.
    content->setVisible(notice != nullptr);
    if (!notice) return;
    const NoticePage page = noticePage(*notice, _Cfg_Activity, _hqmail);
    const std::string title = page.words.title.value_or("");
    content->setText("title", page.words.literalTitle ? title : fmt::format("{} ({}/{})", title, _index, _indexMax));
    content->setText("text", page.words.text.value_or(""));
    content->child<Widget>("text").setSize(textArea(*notice));
    content->show("goto", page.goTo);

    std::vector<Gift> gifts = page.gifts;
    const bool award = notice->awardTime != ReportRow::kNoAward;
    if (award) {
        const auto awarded = giftPack(notice->awardStr);
        gifts.insert(gifts.end(), awarded.begin(), awarded.end());
    }
    content->show("award", !gifts.empty());
    content->child<GiftRow>("award/gifts").setGifts(gifts);
    const bool waiting = notice->awardTime == ReportRow::kAwardWaiting;
    content->show("award/claim", award && waiting);
    content->show("award/claimed", award && !waiting);

    setText("info/time", showData(notice->time));
    // The one fixed text of the reader that is shown as it stands, in every language.
    setText("info/toLabel", builtInText("TO: "));
    setText("info/to", dd.myinfo.text("name"));
    const std::string tag = dd.myUnion.text("unionflag");
    content->setText("tag", tag.empty() ? "" : "[" + tag + "]");
    content->setText("name", dd.myinfo.text("name"));
    list.scrollToTop();
}

void noticeLayer::step(int by) {
    mailLayer* box = parent();
    if (!box) return;
    const std::size_t count = box->notices().size();
    if ((by > 0 && _index >= count) || (by < 0 && _index <= 1)) {
        return tip("没有邮件了");
    }
    onInit(_index + std::size_t(by), count);
}

// A notice whose award waits can't go: the mailbox refuses it too.
void noticeLayer::deleteEvent() {
    const ReportRow* notice = shown();
    if (!notice) return;
    if (notice->awardTime == ReportRow::kAwardWaiting) {
        return tip("有通知中包含未领取奖励，无法删除");
    }
    qz.net->rpc(deleteReportsRequest({notice->id}), Mask::Clear);
    close();
}

void noticeLayer::getAward() {
    const ReportRow* notice = shown();
    if (!notice) return;
    if (notice->awardTime != ReportRow::kAwardWaiting) {
        return tip("不包含奖励，或者已被领取！");
    }
    qz.net->rpc(reportBonusRequest(notice->id), Mask::Clear);
}

// Only through the phone, and only to the web: the content comes from the server as text.
void noticeLayer::GoTo() {
    const ReportRow* notice = shown();
    if (!notice) return;
    const auto link = noticeLink(*notice);
    if (!link) return;
    if (link->store) return platform_goMarket();
    platform_openUrl(link->url);
}

void noticeLayer::updateReporBonus(const ReportBonus& result) {
    const ReportRow* notice = shown();
    if (!result.code.ok() || !notice || notice->id != result.report.value) return;
    const std::string awarded = notice->awardStr;
    const std::size_t extra = noticePage(*notice, _Cfg_Activity, _hqmail).gifts.size();
    Widget& content = child<Widget>("list/content");
    const auto& grid = content.child<GiftRow>("award/gifts");
    const auto slots = grid.slots();
    const auto gifts = giftPack(awarded);
    for (std::size_t n = 0; n < gifts.size() && n < kFlown && extra + n < slots.size(); ++n) {
        const Vec2 from = awardSlotPoint(grid, extra + n + 1);
        gifts[n].kind == GiftKind::Gold ? flyCoins(from) : flyIcon(*slots[extra + n], from);
    }
    content.show("award/claim", false);
    content.show("award/claimed");
}

// Six coins spin from the slot to 70 left of and under the gold counter's icon, a thousand points a second.
void noticeLayer::flyCoins(Vec2 from) {
    constexpr Vec2 kOffsets[]{{50, 0}, {10, 30}, {100, 50}, {30, 100}, {50, 0}, {10, 30}};
    constexpr float kApart = 0.1F, kSpeed = 1000;
    constexpr Vec2 kShort{70, 70};
    const Vec2 to = getWorldPos(child("gold/icon")) - kShort;
    Node& layer = hudLayers().layer(HudLayers::Layer::Effect);
    float delay = 0;
    for (const Vec2 offset : kOffsets) {
        auto& coin = layer.add<Sprite>(_animroll.front());
        const Vec2 start = layer.toLocal(from + offset);
        const Vec2 end = layer.toLocal(to);
        coin.setPosition(start);
        coin.setRotation(-60);
        coin.setVisible(false);
        const float seconds = std::hypot(end.x - start.x, end.y - start.y) / kSpeed;
        coin.run(act::forever(act::animate(_animroll, 0.05F)));
        // One that starts under the title bar stays out of sight. The coins fly on the HUD, and may land after the
        // reader has closed.
        const bool underBar = (from + offset).y + 30 > size().height - kTitleBar;
        coin.run(act::sequence(act::delay(delay), underBar ? act::hide() : act::show(), act::moveTo(seconds, end),
                               act::hide(), act::call(std::function<void()>(keptBy(*this, [this] { playToScal(); }))),
                               act::delay(0.1F), act::removeSelf()));
        delay += kApart;
    }
}

// Any other award rises from its slot and drifts off to the lower left, fading.
void noticeLayer::flyIcon(const GiftSlot& slot, Vec2 from) {
    Node& layer = hudLayers().layer(HudLayers::Layer::Effect);
    const auto& picture = slot.child<Widget>("icon");
    auto& icon = layer.add<Sprite>(pictures().get(picture.picture()));
    icon.setScale(picture.size().width / std::max(icon.size().width, 1.F));
    icon.setPosition(layer.toLocal(from));
    icon.run(act::sequence(
        act::expoOut(act::moveBy(0.1F, {0, 30})),
        act::parallel(act::expoIn(act::moveTo(0.8F, {200, 100})), act::sequence(act::delay(0.5F), act::fadeOut(0.3F))),
        act::removeSelf()));
}

void noticeLayer::playToScal() {
    Node& gold = child("gold/icon");
    gold.stopAllActions();
    gold.run(act::sequence(act::scaleTo(0.02F, 1.1F), act::scaleTo(0.02F, 1)));
    if (!_star) {
        auto& star = gold.add<Sprite>(_animstar.front());
        _star = star;
        star.setPosition(gold.size().centre());
        star.run(act::sequence(act::animate(_animstar, 0.1F), act::removeSelf()));
    }
    playSound(sound::Coin);
}

}  // namespace qelt
