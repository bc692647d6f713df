// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one source of random numbers. Seeded once at start, so a seed replays a series.
#include <QtGlobal>
#include <random>

class Random {
public:
    explicit Random(quint64 seed) : engine_(seed) {}
    double uniform();          // in [0, 1)
    int below(int n);          // in [0, n); 0 when n <= 0
    bool coin();               // true or false with equal chance

private:
    std::mt19937_64 engine_;
};
