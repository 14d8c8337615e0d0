"""The texts of the game, and the ids that the build gives them."""

import itertools
import re

from config.source import read_lines

FIRST_TABLE_TEXT = 100_001
FIRST_CODE_TEXT = 1_000_001


def unescaped(text):
    return text.replace("\\s", " ").replace("\\t", "\t").replace("\\n", "\n")


def checked_pair(line, source, english):
    if not source or not english:
        raise line.error("a text needs both its source and its English")
    if set(re.findall(r"\{\d+\}", source)) != set(re.findall(r"\{\d+\}", english)):
        raise line.error(f'"{source}" and its English have different placeholders')
    return unescaped(source), unescaped(english)


def wording(line, source, shown):
    """The Chinese is the source text, unless the line has its own: "source | Chinese ~ English"."""
    chinese, parted, english = shown.partition(" ~ ")
    return checked_pair(line, chinese, english) if parted else checked_pair(line, source, shown)


class Texts:
    def __init__(self, paths):
        self.by_id = {}
        self.by_source = {}
        self._by_pair = {}
        self._table_ids = self._free_ids(FIRST_TABLE_TEXT)

        unpinned = {}
        for line in itertools.chain.from_iterable(map(read_lines, paths)):
            cells = line.cells()
            if len(cells) == 2:
                source, pair = unescaped(cells[0]), wording(line, *cells)
                if unpinned.setdefault(source, pair) != pair:
                    raise line.error(f'"{source}" already reads "{unpinned[source][1]}"')
            elif len(cells) == 3 and cells[0].isdecimal():
                self._pin(line, int(cells[0]), checked_pair(line, *cells[1:]))
            else:
                raise line.error('expected "source | English" or "id | source | English"')

        code_ids = self._free_ids(FIRST_CODE_TEXT)
        for source, pair in unpinned.items():
            if source not in self.by_source:
                self.by_source[source] = next(code_ids)
                self._add(self.by_source[source], pair)

    def id_of_cell(self, line, cell):
        """A table's cell is "source ~ English", a pinned id, or empty."""
        if cell in ("", "0"):
            return 0
        if cell.isdecimal():
            if int(cell) not in self.by_id:
                raise line.error(f"no text is pinned to {cell}")
            return int(cell)
        source, _, english = cell.partition(" ~ ")
        pair = checked_pair(line, source.strip(), english.strip())
        if pair not in self._by_pair:
            self._add(next(self._table_ids), pair)
        return self._by_pair[pair]

    def _free_ids(self, first):
        return (id for id in itertools.count(first) if id not in self.by_id)

    def _pin(self, line, id, pair):
        if id not in self.by_id:
            self._add(id, pair)
        elif self.by_id[id][0] != pair[0]:
            raise line.error(f'{id} is already pinned to "{self.by_id[id][0]}"')

    def _add(self, id, pair):
        self.by_id[id] = pair
        self._by_pair.setdefault(pair, id)
        self.by_source.setdefault(pair[0], id)
        # Code and layouts may write a line break as a backslash and an "n".
        self.by_source.setdefault(pair[0].replace("\n", "\\n"), id)
