#pragma once
// The game's pseudo-random generator: 15-bit draws from a linear congruential generator.
#include <cstdint>
#include <deque>

namespace lambert {

class Rng {
public:
    virtual ~Rng() = default;
    virtual void Seed(uint32_t seed) = 0;
    // One draw, 0..32767.
    virtual int Next() = 0;
};

// state = state * 214013 + 2531011 (mod 2^32); draw = (state >> 16) & 0x7FFF.
class LcgRng : public Rng {
public:
    explicit LcgRng(uint32_t seed = 1) : state_(seed) {}
    void Seed(uint32_t seed) override { state_ = seed; }
    int Next() override {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFF);
    }

private:
    uint32_t state_;
};

// For tests: hands out the given draws in order, then 0; counts the draws taken.
class ScriptedRng : public Rng {
public:
    ScriptedRng() = default;
    explicit ScriptedRng(std::initializer_list<int> draws) : draws_(draws) {}
    void Push(int draw) { draws_.push_back(draw); }
    void Seed(uint32_t) override {}
    int Next() override {
        ++taken_;
        if (draws_.empty()) return 0;
        int d = draws_.front();
        draws_.pop_front();
        return d;
    }
    int Taken() const { return taken_; }
    std::size_t Left() const { return draws_.size(); }

private:
    std::deque<int> draws_;
    int taken_ = 0;
};

}  // namespace lambert
