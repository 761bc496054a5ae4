// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <random>

// The one source of random numbers: uniform in [0, 1). Draws are written as
// the games describe them: a whole number 0 .. n-1 is floor(next() * n).
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
    int below(int n) { return static_cast<int>(next() * n); }
};

// The program's source, seeded from the clock at start.
class SeededRandom : public Random {
public:
    explicit SeededRandom(quint64 seed) : engine_(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};
