#pragma once

#include <random>

// The die's sources of chance. The program uses the real time of day and a good generator;
// tests substitute fixed ones.
class Clock {
public:
    virtual ~Clock() = default;
    // Local time of day in seconds since midnight, with its fraction.
    virtual float secondsSinceMidnight() = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(float seed) = 0;
    // Uniform in [0, 1): never 1.
    virtual float next() = 0;
};

class SystemClock final : public Clock {
public:
    float secondsSinceMidnight() override;
};

class MersenneRandomSource final : public RandomSource {
public:
    void seed(float seed) override;
    float next() override;

private:
    std::mt19937 generator_;
};
