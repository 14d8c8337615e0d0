"""What table files and text files share: lines that know their place, and cells parted by bars."""

import re
from dataclasses import dataclass
from pathlib import Path


class SourceError(Exception):
    pass


@dataclass
class Line:
    path: Path
    number: int
    text: str

    def error(self, message):
        return SourceError(f"{self.path}:{self.number}: error: {message}")

    def cells(self):
        return [cell.strip().replace("\\|", "|") for cell in re.split(r"(?<!\\)\|", self.text)]


def read_lines(path):
    """Without comments and blank lines; an indented line is joined to the one before."""
    lines = []
    for number, text in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not text.strip() or text.lstrip().startswith("#"):
            continue
        if text[0] == " " and lines:
            lines[-1].text += " " + text.strip()
        else:
            lines.append(Line(path, number, text.strip()))
    return lines
