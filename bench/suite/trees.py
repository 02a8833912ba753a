# Allocation and collection: complete binary trees built and walked.
import sys
def make(d):
    return [make(d - 1), make(d - 1)] if d > 0 else [None, None]
def check(t):
    return 1 if t[0] is None else 1 + check(t[0]) + check(t[1])
n = int(sys.argv[1]) if len(sys.argv) > 1 else 14
long = make(n)
for d in range(4, n + 1, 2):
    iters = 2 ** (n - d)
    s = 0
    for i in range(iters):
        s += check(make(d))
    print(iters, d, s)
print(check(long))
