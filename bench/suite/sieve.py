# Integer array loops: the primes below 1000000, sieved n times.
import sys
def main(n):
    size = 1000000
    count = 0
    for k in range(n):
        flags = [True] * size
        count = 0
        for i in range(2, size):
            if flags[i]:
                count += 1
                j = i + i
                while j < size:
                    flags[j] = False
                    j += i
    print(count)
main(int(sys.argv[1]) if len(sys.argv) > 1 else 10)
