#include "engine/text/line_breaks.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "engine/text/utf8.h"

namespace qelt {
namespace {

constexpr float kTolerance = 0.5F;  // of a width, in units

std::string joined(const TextBlock& block) {
    std::string text;
    for (const TextRun& run : block.runs) text += utf8::wellFormed(run.text);
    return text;
}

// About how wide a character is, in type sizes: an ideograph or a full-width mark one, any other less. Only a word's
// neighbours that may not part from it are measured so, and a guess that errs wide only lets a word break sooner.
float widthOf(gunichar c) {
    constexpr float kNarrow = 0.6F;
    return g_unichar_iswide(c) ? 1 : kNarrow;
}

bool endsAlone(std::string_view line) {
    int letters = 0;
    gunichar last = 0;
    for (const char* at = line.data(); at < line.data() + line.size(); at = g_utf8_next_char(at)) {
        const gunichar c = g_utf8_get_char(at);
        if (g_unichar_isspace(c) || g_unichar_ispunct(c)) continue;
        ++letters;
        last = c;
    }
    return letters == 1 && g_unichar_iswide(last);
}

}  // namespace

std::vector<TextSpan> wordsKeptWhole(const TextBlock& block, PangoLanguage* language) {
    if (block.wrapWidth <= 0 ||
        std::ranges::all_of(block.runs, [](const TextRun& run) { return utf8::isPlain(run.text); }))
        return {};
    const WordList& words = wholeWords();
    if (words.empty()) return {};
    const std::string text = joined(block);
    std::vector<TextSpan> found = words.find(text);
    if (found.empty()) return {};

    // By character: where each begins, and whether a line may break before it.
    std::vector<std::size_t> starts;
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at))
        starts.push_back(std::size_t(at - text.data()));
    starts.push_back(text.size());
    std::vector<PangoLogAttr> breaks(starts.size());
    pango_get_log_attrs(text.data(), int(text.size()), -1, language, breaks.data(), int(breaks.size()));
    const auto characterAt = [&](std::size_t offset) {
        return std::size_t(std::ranges::lower_bound(starts, offset) - starts.begin());
    };
    const auto onlyMarks = [&](std::size_t from, std::size_t to) {
        for (std::size_t c = from; c < to; ++c) {
            if (g_unichar_isalnum(g_utf8_get_char(text.data() + starts[c]))) return false;
        }
        return true;
    };
    const std::size_t last = starts.size() - 1;
    const float line = block.wrapWidth / block.style.size + kTolerance / block.style.size;

    std::vector<TextSpan> kept;
    for (const TextSpan& word : found) {
        const std::size_t first = characterAt(word.begin), end = characterAt(word.end);
        if (!onlyMarks(0, first) || !onlyMarks(end, last)) {
            std::size_t from = first, to = end;
            while (from > 0 && !breaks[from].is_line_break) --from;
            while (to < last && !breaks[to].is_line_break) ++to;
            float wide = 0;
            for (std::size_t c = from; c < to; ++c) wide += widthOf(g_utf8_get_char(text.data() + starts[c]));
            if (wide > line) continue;
        }
        for (std::size_t c = first + 1; c < end; ++c) breaks[c].is_line_break = false;
        kept.push_back(word);
    }
    return kept;
}

void keepLastWordsCompany(PangoLayout* layout) {
    const char* text = pango_layout_get_text(layout);
    PangoAttrList* glued = nullptr;
    const PangoLayoutLine* above = nullptr;
    for (GSList* at = pango_layout_get_lines_readonly(layout); at; at = at->next) {
        const PangoLayoutLine* line = static_cast<const PangoLayoutLine*>(at->data);
        const bool endsParagraph = !at->next || static_cast<const PangoLayoutLine*>(at->next->data)->is_paragraph_start;
        const PangoLayoutLine* before = std::exchange(above, line);
        if (line->is_paragraph_start || !endsParagraph || !before) continue;
        // In a box a few characters wide the pair could not fit on a line of its own.
        if (g_utf8_strlen(text + before->start_index, before->length) < 4) continue;
        if (!endsAlone({text + line->start_index, std::size_t(line->length)})) continue;
        if (!glued) glued = pango_attr_list_copy(pango_layout_get_attributes(layout));
        PangoAttribute* whole = pango_attr_allow_breaks_new(false);
        whole->start_index = g_utf8_prev_char(text + line->start_index) - text;
        whole->end_index = line->start_index + line->length;
        pango_attr_list_insert(glued, whole);
    }
    if (!glued) return;
    pango_layout_set_attributes(layout, glued);
    pango_attr_list_unref(glued);
}

}  // namespace qelt
