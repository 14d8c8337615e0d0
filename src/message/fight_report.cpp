/*
 * Decodes one battle record from a message, field by field in wire order. The head and both side
 * headers come first, then five lists, and last the comparison and the defence loss, each behind a
 * flag. Every small reader takes one element and leaves the message at the next, so neither the
 * readers nor the fields within them may change places.
 */
#include "message/fight_report.h"

#include "native/message.h"
#include "state/player.h"

namespace qelt {
namespace {

constexpr int kName = 15, kTag = 3;

FightSide readSideHeader(Message& m) {
    // Braces evaluate their reads from left to right; as arguments in parentheses the reads could
    // run in any order.
    FightSide side{m.getLong(), m.getString(kName), m.getString(kTag), m.getLong(), m.getString(kName)};
    m.read(side.hero_office, side.hero_ID, side.hero_level, side.hero_power, side.hero_exp);
    return side;
}

FightParticipant readParticipant(Message& m) {
    FightParticipant who{m.get<FightParticipant::Type>(), m.getLong(), m.getLong(), m.getString(kName)};
    m.read(who.level, who.ico, who.pos, who.powerUp, who.powerLose);
    return who;
}

FightLoot readLoot(Message& m) {
    return {m.getLong(), m.get<GiftKind>(), m.getLong(), m.getLong()};
}

FightTroops readTroops(Message& m) {
    return {m.getLong(), m.getLong(), m.getLong(), m.getLong(), m.getLong()};
}

FightNpc readNpc(Message& m) {
    return {m.getLong(), m.getLong(), m.getLong(), m.getLong()};
}

FightComparison::Side readComparedSide(Message& m) {
    FightComparison::Side side{m.getLong(), m.getSuperLong(), m.getLong()};
    m.read(side.isHao, side.isShen, side.liao, side.cheng, side.dashi, side.zhan);
    for (Long& level : side.yu) m.read(level);
    return side;
}

FightComparison readComparison(Message& m, FightSideId result) {
    // The winner is not in this block; it is handed on from the report's head.
    FightComparison c{.A = readComparedSide(m), .B = readComparedSide(m), .result = result};
    m.read(c.addBu, c.addQi, c.addGong, c.addHPBu, c.addHPQi, c.addHPGong, c.equipPower, c.gemLevel);
    for (Long& lead : c.tec) m.read(lead);
    for (Long& lead : c.unions) m.read(lead);
    return c;
}

}  // namespace

FightReport getFightReport(Id id, Message& m) {
    FightReport report{id != 0 ? id : getServerTime()};
    m.read(report.time, report.pos, report.type, report.result);
    report.A = readSideHeader(m);
    report.B = readSideHeader(m);
    report.A.info = m.getList(readParticipant);
    report.B.info = m.getList(readParticipant);
    report.resInfo = m.getList(readLoot);
    report.amyInfo = m.getList(readTroops);
    report.NPCInfo = m.getList(readNpc);

    const Long canCompare = m.getLong();
    // When the flag is 0 the block is absent from the wire, so reading it anyway would swallow the
    // fields that follow.
    if (canCompare != 0) report.compare = readComparison(m, report.result);
    const Long iflosecf = m.getLong();
    if (iflosecf > 0) report.defenceLoss = DefenceLoss{m.getLong(), m.getLong(), std::max<Count>(m.getLong(), 0)};
    const auto captured = m.get<FightSideId>();
    // Any value other than 0 and 1 counts as B, so a 3 is stored as 2.
    report.zhuajiang = captured == FightSideId::None || captured == FightSideId::A ? captured : FightSideId::B;
    return report;
}

}  // namespace qelt
