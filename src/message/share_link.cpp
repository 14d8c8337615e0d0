/*
 * Turns a map cell or a fight report into a link, which is a kind number and a comma-separated
 * text, and wraps such a link in a share request for one channel. The link functions only build a
 * `PendingShare`. The request functions put its type and text into a `Share`, add what their
 * channel needs, and leave the sending to the caller.
 */
#include "message/share_link.h"

#include "framework/upward/dialogs.h"
#include "message/fight_report.h"
#include "message/request.h"
#include "protocol/social.h"
#include "state/dd.h"
#include "state/lang.h"

namespace qelt {
namespace {

// The order of the arguments is the format of the text: a resource cell with cid 120, res_id 3 and
// res_level 5 becomes "120,3,5".
template <class... Fields>
PendingShare makeLink(LineKind type, const Fields&... fields) {
    return {int(type), fmt::format("{}", fmt::join(std::vector{fmt::to_string(fields)...}, ","))};
}

Share shareOf(const PendingShare& link, ShareChannel channel) {
    return {.type = LineKind(link.type), .channel = channel, .link = link.number};
}

}  // namespace

std::optional<PendingShare> cellLink(const SharedCell& cell) {
    using Kind = SharedCell::Kind;
    // While `dd.KSRoom` is not 0 the cell number travels negated, so cell 120 goes out as -120.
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
    // The player counts as side A only if A's first entry has their uid. In every other case they
    // are taken as B, even when B lists nobody, and the text's second field then says 0.
    const bool attacked = !report.A.info.empty() && report.A.info.front().id == dd.uid;
    const FightSide& own = attacked ? report.A : report.B;
    const FightSide& other = attacked ? report.B : report.A;
    const std::string opponent = other.info.empty() ? "" : other.info.front().name;
    return makeLink(LineKind::Report, report.pos, int(!own.info.empty()),
                    int(attacked ? FightSideId::A : FightSideId::B), opponent, other.union_Name2, report.id);
}

Message shareRequest(const PendingShare& link, ShareChannel worldOrAlliance) {
    return request(kShare, shareOf(link, worldOrAlliance));
}

Message shareToGroupRequest(const PendingShare& link, Id group) {
    Share share = shareOf(link, ShareChannel::Group);
    share.group = group;
    return request(kShare, share).add(0);
}

Message shareByMailRequest(const PendingShare& link, const std::vector<Addressee>& friends) {
    Share share = shareOf(link, ShareChannel::Mail);
    share.title = dd.myinfo.text("name") + langString("发起了分享");
    for (const Addressee& to : friends) share.to.push_back({to.uid, to.name});
    Message message = request(kShare, share);
    return friends.empty() ? message.add(0) : message;
}

}  // namespace qelt
