#pragma once

#include <functional>
#include <vector>

/// What a scripted service answers some frames after it was asked.
class DueAnswers {
public:
    void Add(int frames, std::function<void()> answer) { _due.push_back({frames, std::move(answer)}); }

    /// A frame gone by: the answers whose time has come are given, in the order they were asked for. One may ask
    /// again while it is answered.
    void Step() {
        std::vector<std::function<void()>> now;
        for (auto due = _due.begin(); due != _due.end();) {
            if (--due->Frames <= 0) {
                now.push_back(std::move(due->Answer));
                due = _due.erase(due);
            } else {
                ++due;
            }
        }
        for (const auto& answer : now) answer();
    }

private:
    struct Due {
        int Frames;
        std::function<void()> Answer;
    };

    std::vector<Due> _due;
};
