# Sorting: quicksort of n pseudo-random integers, then a checksum.
import sys
sys.setrecursionlimit(10000)
def quick(a, lo, hi):
    while lo < hi:
        p, i, j = a[(lo + hi) // 2], lo, hi
        while True:
            while a[i] < p: i += 1
            while a[j] > p: j -= 1
            if i <= j:
                a[i], a[j] = a[j], a[i]; i += 1; j -= 1
            if i > j: break
        if j - lo < hi - i:
            quick(a, lo, j); lo = i
        else:
            quick(a, i, hi); hi = j
def main(n):
    seed, check = 7, 0
    a = [0] * n
    for i in range(n):
        seed = (seed * 8121 + 28411) % 134456
        a[i] = seed * 1000 + i % 1000
    quick(a, 0, n - 1)
    for i in range(1, n):
        if a[i - 1] > a[i]: check = 999999
        check = (check + a[i] % 1000 * (i % 7 + 1)) % 1000003
    print(check)
main(int(sys.argv[1]) if len(sys.argv) > 1 else 300000)
