# CHAR arrays and hashing: n pseudo-random words made of syllables,
# counted in an open-addressed hash table of character arrays.
import sys
SLOTS, LEN = 16384, 16
keys = bytearray(SLOTS * LEN)
counts = [0] * SLOTS
word = bytearray(LEN)
syll = [s.encode() for s in ("ka", "lo", "mi", "nu", "re", "sa", "to", "vi")]
seed = 42
distinct = 0
def next_():
    global seed
    seed = (seed * 8121 + 28411) % 134456
    return seed
def equal(slot):
    base, i = slot * LEN, 0
    while word[i] != 0 and keys[base + i] == word[i]:
        i += 1
    return keys[base + i] == word[i]
def count():
    global distinct
    h = i = 0
    while word[i] != 0:
        h = (h * 31 + word[i]) % 1000003
        i += 1
    h = h % SLOTS
    while counts[h] != 0 and not equal(h):
        h = (h + 1) % SLOTS
    if counts[h] == 0:
        base, i = h * LEN, 0
        while True:
            keys[base + i] = word[i]
            i += 1
            if word[i - 1] == 0:
                break
        distinct += 1
    counts[h] += 1
n = int(sys.argv[1]) if len(sys.argv) > 1 else 300000
for i in range(n):
    w = 0
    for k in range(next_() % 4 + 1):
        s = syll[next_() // 7 % 8]
        word[w] = s[0]; word[w + 1] = s[1]; w += 2
    word[w] = 0
    count()
check = 0
for i in range(SLOTS):
    check = (check * 7 + counts[i]) % 1000003
print(distinct, check)
