#pragma once

// How many single characters must be inserted, removed or replaced to turn one text into another:
// how far a recognizer's reading of a fixed word lies from the word.

#include <QStringView>

#include <algorithm>
#include <utility>
#include <vector>

inline int editDistance(QStringView a, QStringView b)
{
    std::vector<int> previous(size_t(b.size()) + 1), current(size_t(b.size()) + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        previous[size_t(j)] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j)
            current[size_t(j)] = std::min({previous[size_t(j)] + 1, current[size_t(j - 1)] + 1,
                                           previous[size_t(j - 1)] + (a.at(i - 1) == b.at(j - 1) ? 0 : 1)});
        std::swap(previous, current);
    }
    return previous[size_t(b.size())];
}
