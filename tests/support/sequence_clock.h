#pragma once
// A clock for timed play: each reading takes the next queued time, the last one stays.
#include <cstdint>
#include <deque>

#include "platform/clock.h"

namespace lambert::testing {

class SequenceClock : public Clock {
public:
    void Queue(int64_t seconds) { times_.push_back(seconds); }
    int Readings() const { return readings_; }
    int64_t NowSeconds() override {
        ++readings_;
        if (!times_.empty()) {
            last_ = times_.front();
            times_.pop_front();
        }
        return last_;
    }

private:
    std::deque<int64_t> times_;
    int64_t last_ = 0;
    int readings_ = 0;
};

}  // namespace lambert::testing
