#pragma once

#include <algorithm>
#include <deque>
#include <functional>

namespace sequora {

/// Remembers the last few results of a random draw, so that they do not come again too soon.
template <class T, class Clashes = std::equal_to<T>> class RecentPicks {
public:
    /// After `redraws` more draws a repeat is accepted, so that a short list cannot hang the game.
    explicit RecentPicks(int size, int redraws = 50) : _size(size), _redraws(redraws) {}

    template <class Draw> T Pick(Draw draw) {
        T pick = draw();
        for (int redraw = 0; redraw < _redraws && IsRecent(pick); ++redraw) pick = draw();
        _picks.push_back(pick);
        if (std::ssize(_picks) > _size) _picks.pop_front();
        return pick;
    }

private:
    bool IsRecent(const T& pick) const {
        return std::ranges::any_of(_picks, [&](const T& recent) { return Clashes{}(recent, pick); });
    }

    int _size;
    int _redraws;
    std::deque<T> _picks;
};

} // namespace sequora
