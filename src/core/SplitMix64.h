#pragma once

// The SplitMix64 generator: small, fast and fully determined by its seed, so that the made-up text
// of a cover comes out the same every time it is drawn.

#include <QtGlobal>

class SplitMix64
{
public:
    // The state starts with the seed's bit pattern.
    explicit SplitMix64(qint64 seed) : m_state(quint64(seed)) {}

    quint64 next()
    {
        m_state += 0x9E3779B97F4A7C15ull;
        quint64 z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The next draw modulo `k` (k > 0).
    quint64 next(quint64 k) { return next() % k; }

private:
    quint64 m_state;
};
