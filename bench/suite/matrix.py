# 2-D arrays: the product of two n x n integer matrices.
import sys
def main(n):
    a = [[(i * 7 + j * 3) % 100 for j in range(n)] for i in range(n)]
    b = [[(i * 5 + j * 11) % 100 for j in range(n)] for i in range(n)]
    c = [[0] * n for i in range(n)]
    for i in range(n):
        ai, ci = a[i], c[i]
        for j in range(n):
            s = 0
            for k in range(n):
                s += ai[k] * b[k][j]
            ci[j] = s
    check = 0
    for i in range(n):
        for j in range(n):
            check = (check + c[i][j]) % 1000003
    print(check)
main(int(sys.argv[1]) if len(sys.argv) > 1 else 200)
