#!/usr/bin/env python3
# Writes the expression fuzzer's seed corpus, fuzz/corpus-expression/: expressions of the grammar
# (the first cases of tests/data/expression-cases.txt, random trees with literals of every form),
# the same cut short or with a character changed, and texts that reach each message. Each seed is
# the fuzzer's four bytes (input base - 2, the size limit, output base - 2, the checker's cut)
# and the text. Run with Debian's /usr/bin/python3 from the repository's top.
import os
import random

rng = random.Random(7)
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus-expression")

def utf8(text):
    return text.encode("utf-8")


FAULTS = [(10, utf8(t)) for t in [
    "1+", "*2", "(1+2", "1+2)", "()", "(1)(2)", "70#1", "1.5#3", "1/0", "1/(2-2)", "16#G",
    "0x1g", "2^0.5", "0^-1", "2^(10^15)", "10^10^10", "1__0", "_1", "1_", "0.(3", "0.(3)(4)",
    "0.()", "1(3)", "0.(3)4", "2* *3", "2**", "1\u00a0000\u00e9", "1\u202e2", "#FF8800/0xff",
    "(" * 40 + "1" + ")" * 40, "-" * 30 + "1", "2^3^2^-1", "1\t2_3\u2009+\u202f4",
]] + [
    (2, b"13+1"), (2, b"16#FF*10#3"), (40, b"5^2**2"), (43, b"0x10+0X10"), (68, b"zz**-2"),
    # Bytes that are not UTF-8.
    (10, b"1\xc2\xa0000\xe9"), (10, b"\xc3\xa9\xff"), (10, b"\xc3"), (10, b"\xed\xa0\x80"),
]


def seed(name, base, text, data):
    header = bytes([base - 2, rng.randrange(256), rng.randrange(67), rng.randrange(256)])
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(header + data)


def main():
    os.makedirs(OUT, exist_ok=True)
    cases = os.path.join(HERE, "..", "tests", "data", "expression-cases.txt")
    with open(cases) as f:
        lines = f.readlines()[:60]
    for i, line in enumerate(lines):
        base, text = int(line.split()[0]), bytes.fromhex(line.split()[1])
        seed("tree-%02d" % i, base, text, text)
        if len(text) > 2:
            cut = rng.randrange(1, len(text))
            changed = bytearray(text)
            changed[rng.randrange(len(text))] = ord(rng.choice("+-*/^()#._ x"))
            seed("tree-%02d-cut" % i, base, text, text[:cut])
            seed("tree-%02d-changed" % i, base, text, bytes(changed))
    for i, (base, data) in enumerate(FAULTS):
        seed("fault-%02d" % i, base, data, data)

if __name__ == "__main__":
    main()
