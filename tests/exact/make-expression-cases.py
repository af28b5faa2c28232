#!/usr/bin/env python3
# Writes tests/data/expression-cases.txt: seeded random expression trees over exact rationals,
# printed as texts in an input base with literals of many forms (digits of the input base with a
# point and a period, 0x / 0o / 0b prefixes, # colours, B#digits in bases 2 to 68, '_' separators,
# spaces, tabs and the pasted spaces U+00A0, U+2009, U+202F), and each tree's value computed with
# Python's fractions.Fraction, independently of the engine.
#
# Each line: INPUT_BASE TEXT_HEX NUMERATOR DENOMINATOR OUTPUT_BASE (the text's UTF-8 bytes in hex,
# the value in lowest terms with its sign on the numerator, a base to write the value in and read
# it back). Run with Debian's /usr/bin/python3: tests/exact/make-expression-cases.py > FILE
import random
import sys
from fractions import Fraction

SYMBOLS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz"
FIRST_BASE_WITH_LOWER_CASE = 43
SPACES = [" ", " ", " ", "\t", "\u00a0", "\u2009", "\u202f"]
ATOM, POWER, UNARY, PRODUCT, SUM = 5, 4, 3, 2, 1

rng = random.Random(20260101)


def value_of(symbol, base):
    """The digit value a character reads as in a literal of `base`, or None."""
    if base < FIRST_BASE_WITH_LOWER_CASE and "a" <= symbol <= "z":
        symbol = symbol.upper()
    v = SYMBOLS.find(symbol)
    return v if 0 <= v < base else None


def symbol(v, base):
    s = SYMBOLS[v]
    if base < FIRST_BASE_WITH_LOWER_CASE and "A" <= s <= "Z" and rng.random() < 0.3:
        s = s.lower()
    return s


def write_digits(values, base, separators):
    """Digits of a literal, with '_' between some of them where '_' is no digit."""
    out = []
    for i, v in enumerate(values):
        if i and separators and base <= 40 and rng.random() < 0.2:
            out.append("_")
        out.append(symbol(v, base))
    return "".join(out)


def spaced(text, chance):
    """Spaces between the characters of a literal's digits: they are ignored."""
    out = []
    for i, c in enumerate(text):
        # never next to a '_', which must touch its digits
        if i and chance and rng.random() < chance and c != "_" and text[i - 1] != "_":
            out.append(rng.choice(SPACES))
        out.append(c)
    return "".join(out)


def random_digits(base, count):
    return [rng.randrange(base) for _ in range(count)]


def literal_value(integer, fraction, period, base):
    """integer.fraction(period) in `base`, from its digit values."""
    value = Fraction(0)
    for d in integer:
        value = value * base + d
    scale = Fraction(1)
    for d in fraction:
        scale /= base
        value += d * scale
    if period:
        repeat = 0
        for d in period:
            repeat = repeat * base + d
        value += Fraction(repeat, base ** len(period) - 1) * scale
    return value


def literal_body(base, separators=True):
    """The digits of a literal of `base`, with its point and period: (text, value)."""
    integer = random_digits(base, rng.choice([0, 1, 1, 2, 3, 5, 12]))
    has_point = not integer or rng.random() < 0.4
    fraction = random_digits(base, rng.choice([0, 1, 2, 4])) if has_point else []
    period = random_digits(base, rng.choice([1, 1, 2, 3])) if has_point and rng.random() < 0.4 else []
    if not integer and not fraction and not period:
        integer = random_digits(base, 1)
    text = write_digits(integer, base, separators)
    if has_point:
        text += "." + write_digits(fraction, base, separators)
        if period:
            text += "(" + write_digits(period, base, separators) + ")"
    return spaced(text, 0.1), literal_value(integer, fraction, period, base)


def literal(input_base):
    """A literal of one of the forms: (text, value, the base its digits are in)."""
    form = rng.random()
    if form < 0.5:
        text, value = literal_body(input_base)
        return text, value, input_base
    if form < 0.7:
        letter, base = rng.choice([("x", 16), ("X", 16), ("o", 8), ("O", 8), ("b", 2), ("B", 2)])
        if value_of(letter, input_base) is None:
            text, value = literal_body(base)
            return "0" + letter + text, value, base
        text, value = literal_body(input_base)
        return text, value, input_base
    if form < 0.8:
        text, value = literal_body(16)
        return "#" + text, value, 16
    base = rng.randrange(2, 69)
    text, value = literal_body(base)
    return str(base) + "#" + text, value, base


def whole_literal(n, input_base):
    """The whole number n >= 0 in the input base."""
    digits = []
    while True:
        digits.append(n % input_base)
        n //= input_base
        if n == 0:
            break
    return write_digits(digits[::-1], input_base, False), input_base


class Node:
    def __init__(self, text, value, precedence, literal_base=None):
        self.text = text
        self.value = value
        self.precedence = precedence
        self.literal_base = literal_base  # a bare literal's base: '^' after it may be a digit


def grouped(node):
    inner = node.text
    if rng.random() < 0.3:
        inner = rng.choice(SPACES) + inner + rng.choice(SPACES)
    return Node("(" + inner + ")", node.value, ATOM)


def operand(node, at_least):
    return node if node.precedence >= at_least else grouped(node)


def around(op):
    """An operator with or without spaces around it."""
    left = rng.choice(SPACES) if rng.random() < 0.3 else ""
    right = rng.choice(SPACES) if rng.random() < 0.3 else ""
    return left + op + right


def small(value):
    return abs(value.numerator) < 10 ** 40 and value.denominator < 10 ** 40


def tree(depth, input_base):
    kind = rng.random()
    if depth == 0 or kind < 0.3:
        text, value, base = literal(input_base)
        node = Node(text, value, ATOM, base)
    elif kind < 0.42:
        child = tree(depth - 1, input_base)
        sign = rng.choice("-+")
        child = operand(child, UNARY)
        node = Node(sign + child.text, -child.value if sign == "-" else child.value, UNARY)
    elif kind < 0.55:
        base_node = operand(tree(depth - 1, input_base), ATOM)
        exponent = rng.randrange(0, 5)
        negative = rng.random() < 0.3
        if base_node.value == 0 and negative:
            negative = False
        if not small(base_node.value ** exponent):
            exponent = 1
        digits, _ = whole_literal(exponent, input_base)
        # A literal whose base has the digit '^' would take it: there only '**' is the power.
        takes_caret = base_node.literal_base is not None and base_node.literal_base >= 40
        op = "**" if takes_caret or rng.random() < 0.3 else "^"
        power_text = ("-" if negative else "") + digits
        value = base_node.value ** (-exponent if negative else exponent)
        node = Node(base_node.text + around(op) + power_text, value, POWER)
    else:
        op = rng.choice("+-*/")
        precedence = SUM if op in "+-" else PRODUCT
        left = operand(tree(depth - 1, input_base), precedence)
        right = tree(depth - 1, input_base)
        if op == "/" and right.value == 0:
            right = Node("1", Fraction(1), ATOM, input_base) if value_of("1", input_base) else right
            if right.value == 0:
                return tree(depth, input_base)
        # The right operand groups unless it binds tighter; a sign may stand there unparenthesised.
        right = operand(right, precedence + 1)
        value = {"+": left.value + right.value, "-": left.value - right.value,
                 "*": left.value * right.value}.get(op)
        if op == "/":
            value = left.value / right.value
        node = Node(left.text + around(op) + right.text, value, precedence)
    if not small(node.value):
        return tree(depth - 1, input_base) if depth > 0 else node
    if rng.random() < 0.1:
        node = grouped(node)
    return node


def main():
    bases = [2, 3, 8, 10, 10, 10, 12, 16, 16, 36, 40, 41, 42, 43, 60, 66, 68]
    out = sys.stdout
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 2000
    for _ in range(count):
        input_base = rng.choice(bases) if rng.random() < 0.7 else rng.randrange(2, 69)
        node = tree(rng.choice([0, 1, 2, 3, 4]), input_base)
        value = node.value
        out.write("%d %s %d %d %d\n" % (input_base, node.text.encode("utf-8").hex(),
                                         value.numerator, value.denominator,
                                         rng.randrange(2, 69)))


if __name__ == "__main__":
    main()
