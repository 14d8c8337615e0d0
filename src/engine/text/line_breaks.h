// Where a wrapped text may not break its lines though its script would allow it: the language's words stay whole where
// they fit, and a paragraph never ends in one ideograph alone on its line. Only the text's shaping asks it.
#pragma once

#include <pango/pango.h>

#include <vector>

#include "engine/text/text.h"
#include "engine/text/words.h"

namespace qelt {

// The language's words that the wrapped `block` keeps on one line, with its breaks placed as `language` places them.
// The script already forbids a break beside some of its characters: before "，" or "。", on either side of a quotation
// mark. So a word kept whole takes its neighbours with it, and where that piece is wider than a line, the layout would
// have to break it wherever it could, at a place the script forbids, or let it stick out: such a word breaks instead,
// as the script allows. A word that is all that the text holds is kept whole at any width, so that its label rather
// shrinks than breaks it.
std::vector<TextSpan> wordsKeptWhole(const TextBlock& block, PangoLanguage* language);

// Ideographs break between any two of them, so a paragraph may end in one alone on its last line ("位。"), which
// reads as a slip. In the shaped `layout`, such a character is glued to the one before it, and both move down.
void keepLastWordsCompany(PangoLayout* layout);

}  // namespace qelt
