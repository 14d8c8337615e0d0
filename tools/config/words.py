"""Words of the source language that wrapping keeps whole though no text holds them alone (docs/config.md)."""

import re

from config.source import read_lines
from config.tables import Table

WORDS_FILE = "words.txt"
# As the engine counts ideographs, and no longer than the longest word that it looks for.
WORD = re.compile("[\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff\u3007\U00020000-\U0003134f]{2,8}")


def words_table(path, texts):
    """The game's own words in a table of one column; each is used by a text and is no text of its own."""
    words = {}
    sources = [source for source, _ in texts.by_id.values()]
    for line in read_lines(path) if path.exists() else []:
        cells = line.cells()
        if len(cells) != 2 or not cells[1]:
            raise line.error('expected "word | what it names"')
        word = cells[0]
        if not WORD.fullmatch(word):
            raise line.error(f'"{word}" is not a word of two to eight ideographs')
        if word in words:
            raise line.error(f'"{word}" is already a word')
        if word in texts.by_source:
            raise line.error(f'"{word}" is a text of its own, which wrapping keeps whole already')
        if not any(word in source for source in sources):
            raise line.error(f'no text uses "{word}"')
        words[word] = line
    table = Table("text_words", {"word": "text"})
    table.rows = [{"word": word} for word in sorted(words)]
    return table
