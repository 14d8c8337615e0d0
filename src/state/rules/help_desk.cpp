/*
 * Joins the asker's fields into one line of comma-separated pairs, with a bar between key and
 * value.
 */
#include "state/rules/help_desk.h"

#include <fmt/format.h>

namespace qelt {
namespace {

// Drops the separators instead of escaping them, so "a,b|c" becomes "abc".
std::string plain(std::string_view value) {
    std::string kept;
    for (const char c : value) {
        if (c != ',' && c != '|') kept += c;
    }
    return kept;
}

}  // namespace

std::string helpDeskText(const HelpDeskAsker& asker) {
    std::string text = fmt::format("UID|{},Server|{},tags|{}{},name|{}", asker.uid, asker.server,
                                   asker.paid ? "paid user^" : "", plain(asker.topic), plain(asker.name));
    if (!asker.mail.empty()) text += ",mail|" + plain(asker.mail);
    return text;
}

}  // namespace qelt
