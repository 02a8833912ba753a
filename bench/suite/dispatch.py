# Type-bound procedure dispatch over a heterogeneous list of three kinds
# of items, walked n times.
import sys
class Item:
    __slots__ = ("next", "v")
class Add(Item):
    __slots__ = ()
    def apply(self, acc): return (acc + self.v) % 1000003
class Mul(Item):
    __slots__ = ()
    def apply(self, acc): return acc * self.v % 1000003
class Xor(Item):
    __slots__ = ("k",)
    def apply(self, acc): return (acc + self.k * self.v) % 1000003
def main(n):
    lst = None
    for i in range(1, 1001):
        m = i % 3
        if m == 0: p = Add()
        elif m == 1: p = Mul()
        else: p = Xor(); p.k = i % 10
        p.v = i % 17 + 1; p.next = lst; lst = p
    acc = 1
    for i in range(n):
        p = lst
        while p is not None:
            acc = p.apply(acc); p = p.next
    print(acc)
main(int(sys.argv[1]) if len(sys.argv) > 1 else 3000)
