"""Small deterministic random source for the demo generator.

Python's own random module is stable in practice, but its algorithms are an
implementation detail; a tiny splitmix64 keeps the demo byte-identical on every
platform and every Python 3 release.
"""

MASK64 = (1 << 64) - 1


class Rng:
    def __init__(self, seed):
        self.state = seed & MASK64

    def next64(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK64
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK64
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK64
        return z ^ (z >> 31)

    def below(self, n):
        """Uniform integer 0..n-1 (n > 0); rejection keeps it unbiased."""
        if n <= 0:
            raise ValueError("below() needs n > 0")
        limit = (1 << 64) - ((1 << 64) % n)
        while True:
            v = self.next64()
            if v < limit:
                return v % n

    def between(self, lo, hi):
        """Uniform integer lo..hi, both included."""
        return lo + self.below(hi - lo + 1)

    def uniform(self):
        """Float in [0, 1) built from 53 random bits."""
        return (self.next64() >> 11) / 9007199254740992.0

    def chance(self, p):
        return self.uniform() < p

    def pick(self, seq):
        return seq[self.below(len(seq))]

    def shuffle(self, items):
        for i in range(len(items) - 1, 0, -1):
            j = self.below(i + 1)
            items[i], items[j] = items[j], items[i]

    def weighted(self, weights):
        """Index drawn with probability proportional to the (integer) weights."""
        total = sum(w for w in weights if w > 0)
        if total <= 0:
            raise ValueError("weighted() needs a positive weight")
        r = self.below(total)
        for i, w in enumerate(weights):
            if w <= 0:
                continue
            if r < w:
                return i
            r -= w
        raise AssertionError("unreachable")
