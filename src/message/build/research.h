// Research, and asking the alliance to help a construction or a research.
#pragma once

#include <optional>

#include "native/message.h"
#include "native/reply.h"
#include "protocol/construction.h"
#include "state/action_codes.h"
#include "state/enums.h"

namespace qelt {

struct TecStudyResult {
    Code code;
    ResearchAction action{};
    Id tec = 0;
    QueueType type{};
};

inline constexpr Reply<TecStudyResult> Qmb_rpc_TecStudy{kTecStudy.reply()};
inline constexpr Reply<Code> Qmb_rpc_GetTecInfo{kTecInfo.reply()};
inline constexpr Reply<std::optional<Code>> Qmb_union_helper{kAskForHelp.reply()};  // a code only when it failed

Message tecStudyRequest(ResearchAction action, Id tec);
Message tecInfoRequest();
Message unionHelpRequest(QueueType type);

void addResearchListeners();

}  // namespace qelt
