/*
 * Parses a whole script before its first step runs, then looks up each step's verb, calls it and
 * checks the state of the game after it. play() reports a failed step and returns false, while
 * playUntil() throws, so that the journey which called it can report the failure. Verbs reach the
 * game through rig(), which throws until setUp() has made one.
 */
#include "tools/driver/journey.h"

#include "engine/gfx/bitmap.h"
#include "state/fixed_lists.h"
#include "state/qz.h"

namespace qelt::drive {
namespace {

const Verbs& allVerbs() {
    static const Verbs all = [] {
        Verbs verbs;
// The header expands the same list into declarations, so a group named in verbs.inc is both
// declared and added here.
#define VERB_GROUP(function) function(verbs);
#include "tools/driver/verbs.inc"
#undef VERB_GROUP
        return verbs;
    }();
    return all;
}

std::vector<Step> parse(const std::string& name, std::string_view script) {
    std::vector<Step> steps;
    for (int line = 1; !script.empty(); ++line) {
        const auto end = std::min(script.find('\n'), script.size());
        try {
            if (Step step(line, script.substr(0, end)); !step.isBlank()) steps.push_back(std::move(step));
        } catch (const Error& error) {
            throw Error("{}:{}: {}", name, line, error.what());
        }
        // The last line may have no newline; `end + 1` would then lie past the end, which
        // remove_prefix() does not allow.
        script.remove_prefix(std::min(end + 1, script.size()));
    }
    if (steps.empty()) throw Error("{} has no steps", name);
    return steps;
}

}  // namespace

bool Journey::play(const std::string& name, const std::string& script) {
    // Stands outside the try block: a script that does not parse throws to the caller instead of
    // returning false.
    std::vector<Step> steps = parse(name, script);
    if (_options.sentLog) *_options.sentLog << "# " << name << '\n';
    for (auto step = steps.begin(); step != steps.end(); ++step) {
        try {
            // Looks one step ahead, because a complaint from the game is no failure when the next
            // step is `expect-report`.
            run(*step, step + 1 != steps.end() && (step + 1)->verb() == "expect-report");
        } catch (const std::exception& error) {
            fmt::print("{}:{}: {}\n  {}\n", name, step->line(), step->source(), error.what());
            leaveEvidence(name);
            return false;
        }
    }
    return true;
}

void Journey::playUntil(const std::string& name, const std::string& script, const std::function<bool()>& done) {
    std::vector<Step> steps = parse(name, script);
    for (auto step = steps.begin(); step != steps.end(); ++step) {
        try {
            run(*step, step + 1 != steps.end() && (step + 1)->verb() == "expect-report");
        } catch (const std::exception& error) {
            throw Error("{}:{}: {}: {}", name, step->line(), step->source(), error.what());
        }
        if (done()) return;
    }
    throw Error("{} ends before it gets there", name);
}

void Journey::run(Step& step, bool complaintIsNext) {
    const auto verb = allVerbs().find(step.verb());
    if (verb == allVerbs().end()) throw Error("there is no verb `{}`", step.verb());
    verb->second(*this, step);
    // Words left over mean a misspelt or surplus argument, which would otherwise go unnoticed.
    if (!step.atEnd()) throw Error("`{}` has no use for: {}", step.verb(), step.rest());

    if (!complaintIsNext && !rig().complaints.empty()) throw Error("the game complained");
    // The step may have left the game not running, and then there is no screen to look at.
    if (!rig().isRunning()) return;
    const Sight sight = rig().look();
    if (const auto spills = sight.spills(); !spills.empty()) throw Error("{}", fmt::join(spills, "\n  "));
    if (const auto strays = sight.strays(); !strays.empty()) throw Error("{}", fmt::join(strays, "\n  "));
    if (const auto formulas = sight.formulas(); !formulas.empty()) throw Error("{}", fmt::join(formulas, "\n  "));
    if (qz.lang != kEnglish) {
        if (const auto broken = sight.brokenWords(qz.texts.words()); !broken.empty())
            throw Error("{}", fmt::join(broken, "\n  "));
        // Outside English the check is for broken words, and glues() is left to the English run.
        return;
    }
    if (const auto glues = sight.glues(); !glues.empty()) throw Error("{}", fmt::join(glues, "\n  "));
}

void Journey::perform(std::string_view source) {
    Step step(0, source);
    // There is no next step to look at here, so a complaint fails at once, even if the calling
    // script has `expect-report` next.
    run(step, false);
}

void Journey::leaveEvidence(const std::string& name) {
    if (!_rig) return;
    // The same complaint can come many times; each text is printed once.
    std::set<std::string> told;
    for (const std::string& complaint : _rig->complaints) {
        if (told.insert(complaint).second) fmt::print("  {}\n", complaint);
    }
    if (!_rig->isRunning()) return;
    const Path file(name);
    // For "journeys/city/build.txt" the name is "failed-city-build.png": the last folder and the
    // file without its extension.
    Path shot = shoot(fmt::format("failed-{}-{}.png", file.parent_path().filename().string(), file.stem().string()));
    fmt::print("  screenshot: {}\n", shot.string());
    // replace_extension() changes `shot` itself, so the line printed below names the text file.
    writeFileAtomically(shot.replace_extension("txt"), _rig->look().tree());
    fmt::print("  widget tree: {}\n", shot.string());
}

Verb asInput(Verb verb) {
    return [verb = std::move(verb)](Journey& journey, Step& step) { journey.rig().act([&] { verb(journey, step); }); };
}

Rig& Journey::rig() {
    if (!_rig) throw Error("a journey begins with `start`, `launch` or `setup`");
    return *_rig;
}

Rig& Journey::setUp(Step& step) {
    // A later call starts from the options in force, so a step changes only those it names.
    RigOptions options = _rig ? _rig->options : RigOptions();
    while (!step.atEnd()) {
        const auto [name, value] = step.option();
        options.set(name, value);
    }
    for (const auto& [name, value] : _options.overrides) options.set(name, value);
    options.screenTimes = _options.screenTimes;
    options.sentLog = _options.sentLog;
    // The rig is made once and kept; after that only its options are replaced.
    if (!_rig) _rig = std::make_unique<Rig>(options);
    _rig->options = options;
    return *_rig;
}

Path Journey::shoot(const std::string& file) {
    rig().client();
    std::filesystem::create_directories(_options.shots);
    const Path path = _options.shots / file;
    savePng(director().screenshot(), path);
    return path;
}

}  // namespace qelt::drive
