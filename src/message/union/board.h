// An alliance's message board, notice and advert. Board messages reach the screens through a local cache.
#pragma once

#include "message/answer.h"
#include "message/union/common.h"
#include "protocol/alliance.h"
#include "protocol/alliance_membership.h"

namespace qelt {

inline constexpr int kBoardPageSize = 10;

// Which messages of a board: the newest, unless one of the two ids is given.
struct BoardPage {
    Id alliance = 0;
    Id newerThan = 0;
    Id olderThan = 0;
    int count = kBoardPageSize;
};

struct BoardPageResult {
    Code code;
    BoardPage page{.count = 0};  // `count` rows of it came, and are in the cache
};

using Advert = Answer<AdvertKept>;  // its time is when it may next be published

inline constexpr Reply<BoardPageResult> Qmb_union_GetAllyCommentList{kBoardPage.reply()};
inline constexpr Reply<Code> Qmb_union_EditAllyBBS{kAllyNotice.reply()};
inline constexpr Reply<Advert> Qmb_union_AllyAdvertise{kAdvert.reply()};
inline constexpr Reply<Code> Qmb_union_SendAllyComment{kBoardPost.reply()};
inline constexpr Reply<Code> Qmb_union_unReadAllyComment{kUnreadCommentsNotice};  // comes unasked

Message boardPageRequest(const BoardPage& page);
Message allyNoticeRequest(std::string_view text);
Message advertRequest(AdvertAction action, std::string_view text = {});
Message boardPostRequest(Id alliance, std::string_view text, Id newestShown);

// From the cache: a newer page oldest first, any other newest first.
NetTable cachedBoardPage(const BoardPage& page);

void addUnionBoardListeners();

}  // namespace qelt
