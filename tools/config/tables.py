"""Reads the table files into rows."""

import re
from types import SimpleNamespace

from config.formulas import HELPERS, compiled, template_pieces
from config.source import SourceError, read_lines

KINDS = ("int", "real", "text", "lang")


class Table:
    def __init__(self, name, columns):
        self.name = name
        self.columns = columns  # name to kind
        self.key = list(columns)[:1]
        self.indexes = []
        self.rows = []
        self.lines = []  # where each row came from

    def stored(self, texts):
        """As it goes into the database: without the formula-only columns, and with ids in place of texts."""
        table = Table(self.name, {name: kind for name, kind in self.columns.items() if name[0] != "_"})
        table.key, table.indexes = self.key, self.indexes
        for row, line in zip(self.rows, self.lines):
            table.rows.append({name: texts.id_of_cell(line, row[name]) if kind == "lang" else row[name]
                               for name, kind in table.columns.items()})
        return table


class Tables:
    """Each table is read when it is first asked for, so that formulas can use the rows of another."""

    def __init__(self, folder):
        self._paths = {path.stem: path for path in sorted(folder.glob("*.txt"))}
        self._tables = {}

    def all(self):
        return [self._table(name) for name in self._paths]

    def rows(self, name):
        return [SimpleNamespace(**row) for row in self._table(name).rows]

    def _table(self, name):
        if name not in self._tables:
            self._tables[name] = None
            self._tables[name] = TableReader(self._paths[name], self).read()
        if self._tables[name] is None:
            raise ValueError(f"{name} depends on itself")
        return self._tables[name]


def evaluate(line, formula, names, row_names=None):
    try:
        return eval(compiled(formula), names, row_names)
    except SourceError:
        raise
    except Exception as error:
        raise line.error(f'"{formula}": {type(error).__name__}: {error}') from None


class Row(dict):
    """The names that a row's formulas see. A column is worked out when it is first used."""

    def __init__(self, line, columns, cells, names, variables):
        super().__init__(variables)
        self._line, self._columns, self._cells, self._names = line, columns, cells, names
        self._started = set()

    def __missing__(self, name):
        if name not in self._columns:
            raise KeyError(name)
        if name in self._started:
            raise self._line.error(f"{name} depends on itself")
        self._started.add(name)
        kind, cell = self._columns[name], self._cells.get(name, "")
        self[name] = self._text(cell) if kind in ("text", "lang") else self._number(name, kind, cell)
        return self[name]

    def _text(self, cell):
        try:
            pieces = template_pieces(cell)
        except ValueError as error:
            raise self._line.error(error) from None
        return "".join(str(evaluate(self._line, piece, self._names, self)) if place % 2 else piece
                       for place, piece in enumerate(pieces))

    def _number(self, name, kind, cell):
        value = evaluate(self._line, cell, self._names, self) if cell else 0
        if not isinstance(value, (int, float)) or (kind == "int" and value != int(value)):
            raise self._line.error(f"{name} is {value!r}, which is no {'whole ' if kind == 'int' else ''}number")
        return int(value) if kind == "int" else float(value)


class TableReader:
    def __init__(self, path, tables):
        self._path = path
        self._names = HELPERS | {"rows": tables.rows}
        self._table = Table(path.stem, {})
        self._header = None
        self._defaults = {}
        self._loops = [{}]
        self._pending = []  # rows wait until every column is known

    def read(self):
        for line in read_lines(self._path):
            word, _, rest = line.text.partition(" ")
            directive = None if rest.lstrip().startswith("|") else getattr(self, "_read_" + word, None)
            if directive:
                directive(line, rest.strip())
            elif self._header is None:
                self._header = [self._declare(line, cell) for cell in line.cells()]
            else:
                cells = self._defaults | self._cells_of(line)
                self._pending += [(line, cells, variables) for variables in self._loops]
        if self._header is None:
            raise SourceError(f"{self._path}:1: error: no line names the columns")
        self._table.key = self._table.key or self._header[:1]
        self._make_rows()
        return self._table

    def _declare(self, line, declaration):
        name, _, kind = declaration.partition(":")
        if not name.isidentifier() or (kind and kind not in KINDS):
            raise line.error(f'"{declaration}" is no column')
        self._table.columns.setdefault(name, kind or ("lang" if name.endswith("_lan") else "int"))
        return name

    def _cells_of(self, line):
        cells = {}
        for place, cell in enumerate(line.cells()):
            named = re.fullmatch(r"(\w+) ?=(?!=) *(.*)", cell)
            if named and named[1] in self._table.columns:
                cells[named[1]] = named[2]
            elif named:
                raise line.error(f"there is no column {named[1]}")
            elif place >= len(self._header):
                raise line.error(f"more than {len(self._header)} cells")
            elif cell:
                cells[self._header[place]] = cell
        return cells

    def _make_rows(self):
        table, keys = self._table, set()
        for number, (line, cells, variables) in enumerate(self._pending, 1):
            row = Row(line, table.columns, cells, self._names, variables | {"row": number})
            values = {name: row[name] for name in table.columns}
            key = tuple(values[name] for name in table.key)
            if key in keys:
                raise line.error(f"a second row with the key {', '.join(map(str, key))}")
            keys.add(key)
            table.rows.append(values)
            table.lines.append(line)

    def _known_columns(self, line, text):
        for name in text.split():
            if name not in self._table.columns:
                raise line.error(f"there is no column {name}")
        return text.split()

    def _read_key(self, line, text):
        self._table.key = self._known_columns(line, text)

    def _read_index(self, line, text):
        self._table.indexes.append(self._known_columns(line, text))

    def _read_columns(self, line, text):
        for declaration in text.split():
            self._declare(line, declaration)

    def _read_let(self, line, text):
        name, _, formula = text.partition("=")
        self._names[name.strip()] = evaluate(line, formula.strip(), self._names)

    def _read_default(self, line, text):
        for setting in text.split(";"):
            declaration, _, cell = setting.partition("=")
            self._defaults[self._declare(line, declaration.strip())] = cell.strip().replace("\\|", "|")

    def _read_for(self, line, text):
        self._loops = [{}]
        for loop in text.split(";"):
            name, _, values = loop.strip().partition(" in ")
            values = re.sub(r"^(.+)\.\.(.+)$", r"range(\1, (\2) + 1)", values)
            self._loops = [outer | {name: value} for outer in self._loops
                           for value in evaluate(line, f"list({values})", self._names, outer)]

    def _read_end(self, line, text):
        self._loops = [{}]
