#include "message/share_link.h"

#include "framework/upward/hud.h"
#include "message/fight_report.h"
#include "state/dd.h"
#include "state/lang.h"

namespace qelt {
namespace {

template <class... Fields>
PendingShare makeLink(LineKind type, const Fields&... fields) {
    return {int(type), fmt::format("{}", fmt::join(std::vector{fmt::to_string(fields)...}, ","))};
}

Message shareHead(const PendingShare& link, ShareChannel channel, std::string_view title = {}, Id group = 0) {
    return request(0xF0C, link.type, channel, FixedText{title, 63}, FixedText{link.number, kChatTextWidth}, group);
}

}  // namespace

std::optional<PendingShare> cellLink(const SharedCell& cell) {
    using Kind = SharedCell::Kind;
    const int cid = dd.KSRoom != 0 ? -cell.cid : cell.cid;
    switch (cell.res_type) {
        case Kind::Empty: return makeLink(LineKind::EmptyCell, cid);
        case Kind::Resource: return makeLink(LineKind::Resource, cid, cell.res_id, cell.res_level);
        case Kind::City: return makeLink(LineKind::City, cid, cell.share_uname, cell.level);
        case Kind::Camp: return makeLink(LineKind::Camp, cid, cell.share_uname, cell.level);
    }
    return std::nullopt;
}

PendingShare reportLink(const FightReport& report) {
    const bool attacked = !report.A.info.empty() && report.A.info.front().id == dd.uid;
    const FightSide& own = attacked ? report.A : report.B;
    const FightSide& other = attacked ? report.B : report.A;
    const std::string opponent = other.info.empty() ? "" : other.info.front().name;
    return makeLink(LineKind::Report, report.pos, int(!own.info.empty()),
                    int(attacked ? FightSideId::A : FightSideId::B), opponent, other.union_Name2, report.id);
}

Message shareRequest(const PendingShare& link, ShareChannel worldOrAlliance) {
    return shareHead(link, worldOrAlliance).add(0);
}

Message shareToGroupRequest(const PendingShare& link, Id group) {
    return shareHead(link, ShareChannel::Group, {}, group).addZeros(2);
}

Message shareByMailRequest(const PendingShare& link, const std::vector<Addressee>& friends) {
    Message share = shareHead(link, ShareChannel::Mail, dd.myinfo.text("name") + langString("发起了分享"));
    return friends.empty() ? share.addZeros(2) : addAddressees(share, friends);
}

}  // namespace qelt
