// What passes between client and server, and what the client's tables make of it.
#include "state/dd.h"
#include "tools/driver/journey.h"

namespace qelt::drive {
namespace {

// 12, 12L (a super long), "text", uid, now, now+60
Field fieldOf(Word word) {
    // Quotes win over the other readings, so "uid" or "12L" in quotes stays plain text.
    if (word.quoted) return FixedText{word.text, kAnyWidth};
    if (word.text == "uid") return dd.uid;
    const bool relative = word.text.starts_with("now");
    const bool wide = word.text.ends_with('L');
    // What follows "now" becomes the number to add to the clock: "now" gives 0, "now+60" gives 60,
    // and "now-60" keeps its sign and gives -60.
    if (relative) word.text = word.text == "now" ? "0" : word.text.substr(word.text[3] == '+' ? 4 : 3);
    if (wide) word.text.pop_back();
    const auto number = word.findNumber();
    if (!number) throw Error("{} is not a field", word.text);
    const Long value = *number + (relative ? gameClock().now() : 0);
    // The L picks the kind of field, and matching compares kinds, so 12 doesn't match 12L.
    return wide ? Field(SuperLong{value}) : Field(value);
}

// A command id and fields, in which * is any one field and ... any further ones.
class Pattern {
public:
    // Reading stops at the end of the step or at "...". The words 7 * 12 ... give id 7, two fields
    // (a blank one and 12) and an open end.
    explicit Pattern(Step& step) : _cmd(Cmd(step.number())) {
        while (!step.atEnd() && !(_open = step.accept("..."))) {
            _fields.push_back(step.accept("*") ? std::nullopt : std::optional(fieldOf(step.word())));
        }
    }

    Cmd cmd() const { return _cmd; }

    // The size test must come before std::equal, which reads as many message fields as the pattern
    // has. Two wanted fields fit a message of exactly two, or of two or more when the pattern is
    // open.
    bool operator()(const Message& message) const {
        const auto& fields = message.fields();
        const bool fits = _open ? fields.size() >= _fields.size() : fields.size() == _fields.size();
        return message.getCmd() == _cmd && fits && std::equal(_fields.begin(), _fields.end(), fields.begin(), same);
    }

private:
    static bool same(const std::optional<Field>& wanted, const Field& field) {
        return !wanted || (wanted->kind == field.kind && wanted->number == field.number && wanted->text == field.text);
    }

    Cmd _cmd;
    // An empty entry stands for * and matches whatever field is in that place.
    std::vector<std::optional<Field>> _fields;
    bool _open = false;
};

// Takes the first match out of rig.sent, so expecting the same message twice needs two of them.
// The search is run anew each time, because the list can change during the wait.
void expectSent(Rig& rig, const Pattern& pattern) {
    const auto match = [&] { return std::find_if(rig.sent.begin(), rig.sent.end(), pattern); };
    if (rig.waitUntil([&] { return match() != rig.sent.end(); })) {
        rig.sent.erase(match());
        return;
    }
    // Messages with the same id are listed to show which field differed.
    std::string others;
    for (const Message& message : rig.sent) {
        if (message.getCmd() == pattern.cmd()) others += "\n    " + describe(message);
    }
    throw Error("with that id the client sent{}", others.empty() ? " nothing" : ":" + others);
}

// Waits the full delay and then looks once. A match sent before this step and still in the list
// counts too, so earlier traffic may need forget-sent first.
void expectNotSent(Rig& rig, const Pattern& pattern) {
    constexpr Millis kLongestDelay = 500;
    rig.wait(kLongestDelay);
    const auto match = std::find_if(rig.sent.begin(), rig.sent.end(), pattern);
    if (match != rig.sent.end()) throw Error("the client sent {}", describe(*match));
}

void push(Rig& rig, Step& step) {
    Message message(Cmd(step.number()));
    while (!step.atEnd()) message.add(fieldOf(step.word()));
    // The wait outlasts the set latency by one: at a latency of 50 it is 51.
    rig.inject(std::move(message));
    rig.wait(rig.options.latency + 1);
}

const NetTable& syncedTable(const std::string& name) {
    // Holds addresses of dd's own tables, so a lookup made at a later step reads their present
    // rows.
    static const std::map<std::string, const NetTable*> kTables{
        {"myinfo", &dd.myinfo},     {"mycity", &dd.mycity},     {"mybuilds", &dd.mybuilds}, {"mylists", &dd.mylists},
        {"myTec", &dd.myTec},       {"myLocks", &dd.myLocks},   {"mytools", &dd.mytools},   {"myplus", &dd.myplus},
        {"myeffect", &dd.myeffect}, {"soliders", &dd.soliders}, {"myWall", &dd.myWall},     {"myTroops", &dd.myTroops},
        {"myTower", &dd.myTower},   {"heros", &dd.heros},       {"myUnion", &dd.myUnion},   {"myTasks", &dd.myTasks},
        {"mygifts", &dd.mygifts},   {"myZombie", &dd.myZombie}};
    if (name == "myUnionBattle") return dd.myUnionBattle;
    if (name == "myArms") return dd.myArms;
    if (name == "myCrystals") return dd.myCrystals;
    if (!kTables.contains(name)) throw Error("the driver knows no table \"{}\"", name);
    return *kTables.at(name);
}

// One single row must hold every given cell, compared as text. With no cells given, the first row
// to turn up counts as a match, so not-has with a bare table name asks for an empty table.
void expectRow(Rig& rig, Step& step, bool wanted) {
    const NetTable& table = syncedTable(step.text());
    std::map<std::string, std::string> cells;
    while (!step.atEnd()) cells.insert(step.option());
    std::string rows;
    const auto holds = [&] {
        bool found = false;
        // Rebuilt at each look, so the error shows the table as it last stood.
        rows.clear();
        for (const auto row : table) {
            rows += "\n   ";
            for (const auto& [column, value] : cells) rows += fmt::format(" {}={}", column, row.text(column));
            // The loop goes on after a match, so that the listing covers the whole table.
            found |= std::all_of(cells.begin(), cells.end(),
                                 [&](auto& cell) { return row.text(cell.first) == cell.second; });
        }
        return found == wanted;
    };
    if (!rig.waitUntil(holds)) throw Error("the table has{}", rows.empty() ? " no rows" : ":" + rows);
}

}  // namespace

void addWireVerbs(Verbs& verbs) {
    verbs["sent"] = [](Journey& journey, Step& step) { expectSent(journey.rig(), Pattern(step)); };
    verbs["not-sent"] = [](Journey& journey, Step& step) { expectNotSent(journey.rig(), Pattern(step)); };
    verbs["forget-sent"] = [](Journey& journey, Step&) { journey.rig().sent.clear(); };
    verbs["push"] = [](Journey& journey, Step& step) { push(journey.rig(), step); };
    verbs["has"] = [](Journey& journey, Step& step) { expectRow(journey.rig(), step, true); };
    verbs["not-has"] = [](Journey& journey, Step& step) { expectRow(journey.rig(), step, false); };
}

}  // namespace qelt::drive
