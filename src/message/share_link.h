// The `ShareLink`: a map cell or a fight report as a short text, and the request that posts it to a chat or by mail.
#pragma once

#include "framework/screens/social.h"
#include "message/addressee.h"
#include "state/chat_codes.h"

namespace qelt {

struct FightReport;
struct SharedCell;

// Nothing for a kind of cell that cannot be shared.
std::optional<PendingShare> cellLink(const SharedCell& cell);
PendingShare reportLink(const FightReport& report);

// The reply to each is `Qmb_ShareInfo`.
Message shareRequest(const PendingShare& link, ShareChannel worldOrAlliance);
Message shareToGroupRequest(const PendingShare& link, Id group);
Message shareByMailRequest(const PendingShare& link, const std::vector<Addressee>& friends);

}  // namespace qelt
