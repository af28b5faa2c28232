#!/usr/bin/python3
"""Writes tests/data/gmp-checksums.txt: the results that GmpResultsTest.cpp asks of GMP, computed
with Python's own integers (no GMP in them), each as the checksum the test forms of GMP's result.

The operands are those the test makes: `BITS:SEED` is the number of exactly BITS bits whose
64-bit words, least significant first, are splitmix64's outputs from SEED, the top word cut to
BITS and its top bit set; a leading `-` negates it; a plain decimal number stands for itself. A
checksum is `+` or `-`, the magnitude's length in bytes and the FNV-1a hash (64 bits) of its bytes,
most significant first (`+0:` and the hash of nothing for zero); a text's checksum is its length
and the hash of its characters.

Usage: /usr/bin/python3 tests/gmp/make-gmp-checksums.py > tests/data/gmp-checksums.txt
(a minute or two: Python's long division is quadratic).
"""

import math
import sys

MASK64 = (1 << 64) - 1
DIGITS = "0123456789abcdefghijklmnopqrstuvwxyz"
DIGITS62 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"


class SplitMix64:
    def __init__(self, seed):
        self.state = seed & MASK64

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK64
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK64
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK64
        return z ^ (z >> 31)


def operand(written):
    if ":" not in written:
        return int(written)
    negative = written.startswith("-")
    bits, seed = (int(part) for part in written.lstrip("-").split(":"))
    generator = SplitMix64(seed)
    words = [generator.next() for _ in range((bits + 63) // 64)]
    value = sum(word << (64 * i) for i, word in enumerate(words))
    value = value & ((1 << bits) - 1) | (1 << (bits - 1))
    return -value if negative else value


def digit_text(seed, base, count):
    """The text of `count` digits in `base` that the test reads: digits from splitmix64 modulo
    the base, the first one never 0."""
    generator = SplitMix64(int(seed))
    symbols = DIGITS62 if base > 36 else DIGITS
    digits = [generator.next() % base for _ in range(count)]
    if digits[0] == 0:
        digits[0] = 1
    return "".join(symbols[d] for d in digits)


def fnv1a(data):
    h = 0xCBF29CE484222325
    for byte in data:
        h = ((h ^ byte) * 0x100000001B3) & MASK64
    return h


def value_checksum(value):
    magnitude = abs(value)
    data = magnitude.to_bytes((magnitude.bit_length() + 7) // 8, "big")
    return "%s%d:%016x" % ("-" if value < 0 else "+", len(data), fnv1a(data))


def text_checksum(text):
    return "%d:%016x" % (len(text), fnv1a(text.encode("ascii")))


def to_text(value, base):
    """Digits of value in base by halving the number of digits: high and low halves by one
    division by a power of the base."""
    symbols = DIGITS62 if base > 36 else DIGITS
    powers = [base]  # base^(2^k)
    while powers[-1].bit_length() * 2 <= value.bit_length() + 1:
        powers.append(powers[-1] * powers[-1])

    def convert(x, level, pad):
        if level < 0:
            return symbols[x].rjust(pad, "0") if pad else symbols[x]
        high, low = divmod(x, powers[level])
        width = 1 << level
        if not pad and high == 0:
            return convert(low, level - 1, 0)
        return convert(high, level - 1, pad - width if pad else 0) + convert(low, level - 1, width)

    if value == 0:
        return "0"
    sign = "-" if value < 0 else ""
    return sign + convert(abs(value), len(powers) - 1, 0)


def from_text(text, base):
    if base <= 36:
        return int(text, base)
    # Halves again, for the bases Python does not read.
    if len(text) <= 32:
        value = 0
        for c in text:
            value = value * base + DIGITS62.index(c)
        return value
    half = len(text) // 2
    return from_text(text[:half], base) * base ** (len(text) - half) + from_text(text[half:], base)


def integer_root(n, k):
    if n < 2:
        return n
    x = 1 << -(-n.bit_length() // k)  # above the root
    while True:
        y = ((k - 1) * x + n // x ** (k - 1)) // k
        if y >= x:
            return x
        x = y


def truncated_division(n, d):
    q = abs(n) // abs(d)
    if (n < 0) != (d < 0):
        q = -q
    return q, n - q * d


# The cases: each operation's operands across GMP's algorithms, from the schoolbook loops through
# Toom-Cook and the FFT, up to numbers of 300,000 decimal digits (996,579 bits).
CASES = [
    ("mul", "64:1", "64:2"),
    ("mul", "200:3", "130:4"),
    ("mul", "1500:5", "1500:6"),
    ("mul", "5000:7", "3000:8"),
    ("mul", "-20000:9", "20000:10"),
    ("mul", "60000:11", "9000:12"),
    ("mul", "150000:13", "-150000:14"),
    ("mul", "400000:15", "300000:16"),
    ("mul", "996579:17", "996579:18"),
    ("mul", "996579:19", "200000:20"),
    ("sqr", "1500:21"),
    ("sqr", "30000:22"),
    ("sqr", "200000:23"),
    ("sqr", "996579:24"),
    ("tdiv_qr", "128:25", "64:26"),
    ("tdiv_qr", "3000:27", "1000:28"),
    ("tdiv_qr", "30000:29", "10000:30"),
    ("tdiv_qr", "-30000:31", "10000:32"),
    ("tdiv_qr", "30000:33", "-10000:34"),
    ("tdiv_qr", "200000:35", "100000:36"),
    ("tdiv_qr", "996579:37", "300000:38"),
    ("tdiv_qr", "996579:39", "700000:40"),
    ("tdiv_qr", "996579:41", "64:42"),
    ("gcd", "1000:43", "900:44"),
    ("gcd", "20000:45", "20000:46"),
    ("gcd", "300000:47", "290000:48"),
    ("sqrtrem", "100:49"),
    ("sqrtrem", "10000:50"),
    ("sqrtrem", "200000:51"),
    ("sqrtrem", "996579:52"),
    ("root", "30000:53", "3"),
    ("root", "600000:54", "3"),
    ("root", "100000:55", "7"),
    ("pow", "64:56", "1000"),
    ("pow", "1000:57", "300"),
    ("pow", "7", "300000"),
    ("powm", "2000:58", "2000:59", "2000:60"),
    ("powm", "3000:61", "500:62", "-1000:63"),
    ("get_str", "64:64", "10"),
    ("get_str", "10000:65", "2"),
    ("get_str", "10000:66", "62"),
    ("get_str", "300000:67", "16"),
    ("get_str", "300000:68", "36"),
    ("get_str", "-300000:69", "7"),
    ("get_str", "996579:70", "10"),
    ("get_str", "996579:71", "7"),
    ("set_str", "72", "10", "300000"),
    ("set_str", "73", "7", "100000"),
    ("set_str", "74", "2", "100000"),
    ("set_str", "75", "16", "75000"),
    ("set_str", "76", "36", "50000"),
    ("set_str", "77", "62", "30000"),
]


def results(case):
    op, args = case[0], case[1:]
    if op == "mul":
        return [value_checksum(operand(args[0]) * operand(args[1]))]
    if op == "sqr":
        return [value_checksum(operand(args[0]) ** 2)]
    if op == "tdiv_qr":
        return [value_checksum(v) for v in truncated_division(operand(args[0]), operand(args[1]))]
    if op == "gcd":
        return [value_checksum(math.gcd(operand(args[0]), operand(args[1])))]
    if op == "sqrtrem":
        n = operand(args[0])
        s = math.isqrt(n)
        return [value_checksum(s), value_checksum(n - s * s)]
    if op == "root":
        return [value_checksum(integer_root(operand(args[0]), int(args[1])))]
    if op == "pow":
        return [value_checksum(operand(args[0]) ** int(args[1]))]
    if op == "powm":
        modulus = abs(operand(args[2]))
        return [value_checksum(pow(operand(args[0]), operand(args[1]), modulus))]
    if op == "get_str":
        return [text_checksum(to_text(operand(args[0]), int(args[1])))]
    if op == "set_str":
        base = int(args[1])
        return [value_checksum(from_text(digit_text(args[0], base, int(args[2])), base))]
    raise ValueError(op)


def main():
    sys.set_int_max_str_digits(0)
    print("# The results that tests/gmp/GmpResultsTest.cpp asks of GMP, computed with Python's own")
    print("# integers (no GMP in them) by /usr/bin/python3 tests/gmp/make-gmp-checksums.py, whose")
    print("# header says how the operands and the checksums are formed.")
    print("# Lines: OPERATION OPERANDS... => CHECKSUMS...")
    for case in CASES:
        print(" ".join(case), "=>", " ".join(results(case)))
        sys.stdout.flush()


if __name__ == "__main__":
    main()
