"""Formulas in table cells: Python expressions, with a few helpers for game numbers."""

import functools
import math


def nice(number):
    """Rounded to two significant digits."""
    if abs(number) < 100:
        return round(number)
    return int(round(number, 1 - int(math.log10(abs(number)))))


def curve(x, points):
    """Grows by a steady factor from each of the points to the next; 0 before the first."""
    xs = sorted(points)
    if x < xs[0]:
        return 0
    for left, right in zip(xs, xs[1:]):
        if x <= right:
            return points[left] * (points[right] / points[left]) ** ((x - left) / (right - left))
    return points[xs[-1]]


HELPERS = {"nice": nice, "curve": curve, "ceil": math.ceil, "floor": math.floor}


@functools.cache
def compiled(formula):
    return compile(formula, "<formula>", "eval")


@functools.cache
def template_pieces(text):
    """The text cut at each $(formula): plain pieces at the even places, formulas at the odd ones."""
    # Typed among Chinese words, the bracket comes out full width, and the formula would be shown as it stands.
    if "$\uff08" in text:
        raise ValueError('"$\uff08" opens no formula: its bracket is a full-width one')
    plain, found, rest = text.partition("$(")
    if not found:
        return (plain,)
    depth = 1
    for end, character in enumerate(rest):
        depth += {"(": 1, ")": -1}.get(character, 0)
        if depth == 0:
            return (plain, rest[:end]) + template_pieces(rest[end + 1:])
    raise ValueError('"$(" is never closed')
