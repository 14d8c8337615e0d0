// qelt-art: makes the game's pictures, sheets, skeletons and sounds from recipes (docs/art.md).
#include <fstream>
#include <map>

#include "standin/art/contact_sheet.h"
#include "standin/art/cookbook.h"

namespace qelt::art {
namespace {

constexpr std::string_view kUsage = R"(usage: qelt-art make RECIPES.json FOLDER [CONFIG.json [RECEIPT]]
       qelt-art claims RECEIPTS_FOLDER RECEIPT...
       qelt-art contact OUT.png CELL_SIZE PICTURE_OR_FOLDER...
)";

// The receipt lists what was made; beside it goes what was read, in the form that Ninja takes.
void writeReceipt(const std::string& receipt, const Cookbook& book, const Output& output) {
    const auto escaped = [](const std::string& path) {
        std::string text;
        for (const char c : path) text += c == ' ' ? "\\ " : std::string(1, c);
        return text;
    };
    std::filesystem::create_directories(std::filesystem::absolute(receipt).parent_path());
    std::ofstream made(receipt), read(receipt + ".d");
    for (const std::string& name : output.made()) made << name << '\n';
    read << escaped(receipt) << ':';
    for (const Path& source : book.sources()) read << ' ' << escaped(source);
    if (!made.flush() || !(read << '\n').flush()) throw Error("cannot write {}", receipt);
}

// The recipe files run in any order into one folder, so a name that two of them make would hold whichever ran last.
// Each receipt is named for its recipe file within the folder; the stamp beside them says that none shares a name.
void checkClaims(const Path& folder, const std::vector<std::string>& receipts) {
    std::map<std::string, std::vector<std::string>> makers;
    for (const Path receipt : receipts) {
        std::ifstream made(receipt);
        if (!made) throw Error("cannot read {}", receipt.string());
        const std::string recipe = receipt.lexically_relative(folder).replace_extension().string();
        for (std::string name; std::getline(made, name);) makers[name].push_back(recipe);
    }
    std::string shared;
    for (const auto& [name, recipes] : makers) {
        if (recipes.size() > 1) shared += fmt::format("\n  {} is made by {}", name, fmt::join(recipes, " and "));
    }
    if (!shared.empty()) throw Error("a picture may have one recipe only:{}", shared);
    if (!std::ofstream(folder / "claims.stamp").flush()) throw Error("cannot write {}/claims.stamp", folder.string());
}

bool runCommand(const std::vector<std::string>& args) {
    if (args.size() >= 3 && args[0] == "make") {
        Cookbook book(args[1], args.size() > 3 ? args[3] : "");
        Output output(args[2]);
        book.make(output);
        if (args.size() > 4) writeReceipt(args[4], book, output);
        return true;
    }
    if (args.size() >= 2 && args[0] == "claims") {
        checkClaims(args[1], {args.begin() + 2, args.end()});
        return true;
    }
    if (args.size() >= 4 && args[0] == "contact") {
        contactSheet({args.begin() + 3, args.end()}, std::stoi(args[2])).save(args[1]);
        return true;
    }
    return false;
}

}  // namespace
}  // namespace qelt::art

int main(int argc, char** argv) {
    try {
        if (qelt::art::runCommand({argv + 1, argv + argc})) return 0;
        fmt::print(stderr, "{}", qelt::art::kUsage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: error: {}\n", argv[2], error.what());
    }
    return 1;
}
