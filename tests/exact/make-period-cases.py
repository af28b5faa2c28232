#!/usr/bin/env python3
# Made the large-prime cases of ExpansionTest.cpp once: a 40-digit prime p whose p - 1 is a
# product of small primes, and the orders of 2, 10 and 68 modulo p and of 10 modulo p^2, from
# Python's own integers and pow. Run with Debian's /usr/bin/python3.
import random
def is_prime(n):
    if n < 2: return False
    for p in [2,3,5,7,11,13,17,19,23,29,31,37]:
        if n % p == 0: return n == p
    d, s = n-1, 0
    while d % 2 == 0: d//=2; s+=1
    for a in [2,3,5,7,11,13,17,19,23,29,31,37,41,43,47,53,59,61,67,71]:
        x = pow(a,d,n)
        if x in (1,n-1): continue
        for _ in range(s-1):
            x = x*x % n
            if x == n-1: break
        else: return False
    return True
def factor_small(n):
    f = {}
    p = 2
    while p*p <= n:
        while n % p == 0: f[p] = f.get(p,0)+1; n//=p
        p += 1
    if n > 1: f[n] = f.get(n,0)+1
    return f
def order(b, n, fac):   # fac: factorization of a multiple e of the order (dict)
    e = 1
    for p,k in fac.items(): e *= p**k
    assert pow(b, e, n) == 1
    for p,k in fac.items():
        for _ in range(k):
            if pow(b, e//p, n) == 1: e //= p
            else: break
    return e
random.seed(2024)
small = [2,3,5,7,11,13,17,19,23,29,31,37,41,43,47,53,59,61,67,71,73,79,83,89,97,101,103,107,109,113]
while True:
    m = 2
    while m < 10**39: m *= random.choice(small)
    p = m + 1
    if is_prime(p) and len(str(p)) in (40,41): break
fp = factor_small(p-1)
print("p =", p, "digits", len(str(p)), "p-1 =", fp)
for b in [2, 10, 68]:
    print("ord", b, order(b, p, fp))
# p^2
f2 = dict(fp); f2[p] = 1
print("ord10 p^2", order(10, p*p, f2))

# A 40-digit prime p with p - 1 = 2 * q1 * q2, q1 and q2 primes of 20 digits: p - 1 resists
# factoring, so the order modulo p stays undecided.
def next_prime(n):
    while not is_prime(n): n += 1
    return n
random.seed(7)
while True:
    q1 = next_prime(random.randrange(10**19, 10**20))
    q2 = next_prime(random.randrange(10**19, 10**20))
    r = 2*q1*q2 + 1
    if is_prime(r): break
print("resisting p - 1:", r, "=", "2 *", q1, "*", q2, "+ 1")
