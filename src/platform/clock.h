#pragma once
// Wall-clock time in whole seconds, injected so that timed play can be tested.
#include <cstdint>

namespace lambert {

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t NowSeconds() = 0;
};

class SystemClock : public Clock {
public:
    int64_t NowSeconds() override;
};

// For tests: a clock that stands still until moved.
class ManualClock : public Clock {
public:
    explicit ManualClock(int64_t now = 0) : now_(now) {}
    int64_t NowSeconds() override { return now_; }
    void Advance(int64_t seconds) { now_ += seconds; }
    void Set(int64_t now) { now_ = now; }

private:
    int64_t now_;
};

}  // namespace lambert
