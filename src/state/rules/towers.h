// The rules of the two event towers: which Christmas stage may be fought, the tiers of stars, the healing cap shown
// beside them, a lost fight's share, and the climb's stamina.
#pragma once

#include "engine/base/clock.h"
#include "native/numbers.h"

namespace qelt {

enum class StageState { Cleared, Open, Locked };

// A stage id is chapter × 1000 + difficulty × 100 + stage; the hundreds are never read back.
constexpr Long xmasStageId(int chapter, int difficulty, int stage) {
    return Long(chapter) * 1000 + Long(difficulty) * 100 + stage;
}
constexpr int chapterOf(Long stageId) {
    return int(stageId / 1000);
}
constexpr int stageOf(Long stageId) {
    return int(stageId % 10);
}

// `pass` is the last stage cleared in the difficulty, `lower` that of the difficulty below (0 for none, and ignored on
// the first). The next stage of a higher difficulty opens only once the lower one has cleared that same stage.
constexpr StageState xmasStageState(int difficulty, Long pass, Long lower, int chapter, int stage) {
    const int c = chapterOf(pass), s = stageOf(pass);
    if (chapter < c || (chapter == c && stage <= s)) return StageState::Cleared;
    const bool nextInChapter = chapter == c && stage == s + 1;
    const bool nextChapter = (s == 4 && chapter == c + 1 && stage == 1) || (c == 0 && chapter == 1 && stage == 1);
    if (!nextInChapter && !nextChapter) return StageState::Locked;
    if (difficulty <= 1) return StageState::Open;
    const int lc = chapterOf(lower), ls = stageOf(lower);
    const bool lowerCleared = nextInChapter ? (lc > c || (lc == c && stage <= ls)) : lc > c;
    return lowerCleared ? StageState::Open : StageState::Locked;
}

// The chapter to show for that progress: the one after a finished chapter, from 1 to 10.
constexpr int xmasChapterFor(Long pass) {
    constexpr int kChapters = 10;
    const int chapter = stageOf(pass) == 4 ? chapterOf(pass) + 1 : chapterOf(pass);
    return chapter < 1 ? 1 : (chapter > kChapters ? kChapters : chapter);
}

// A tier can be claimed once its stars are won and while the claims have not reached it.
constexpr bool xmasTierClaimable(Count havestar, Count awardstar, Count tierStars) {
    return havestar >= tierStars && awardstar < tierStars;
}

// The soldiers healed at once: the hospital's capacity raised by a bonus in thousandths, rounded down.
constexpr Count healingCap(Count capacity, Long bonus) {
    return capacity * (1000 + bonus) / 1000;
}

// How much of the zombies' health a fight took, rounded down; a fight against nothing took nothing.
constexpr Long killedPercent(Count startHp, Count endHp) {
    return startHp <= 0 ? 0 : (startHp - endHp) * 100 / startHp;
}

// The climb's stamina: one more for every 30 minutes since it was counted, with no cap.
constexpr Count climbStamina(Count counted, Seconds countedAt, Seconds now) {
    constexpr Seconds kPerPoint = 1800;
    return counted + (now - countedAt) / kPerPoint;
}

}  // namespace qelt
