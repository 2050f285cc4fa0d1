#pragma once

#include <QList>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

// Histories of the shapes a trend takes, built deterministically for any length.
struct TrendShape
{
    const char *name;
    std::function<QList<double>(qsizetype)> make;
};

inline std::vector<TrendShape> trendShapes()
{
    return {
        {"noise", [](qsizetype n) {
             std::mt19937 random(1);
             std::normal_distribution<double> noise(12.0, 0.05);
             QList<double> values;
             for (qsizetype i = 0; i < n; ++i)
                 values.append(noise(random));
             return values;
         }},
        // A flat line with rare single-value spikes both ways: the spikes are
        // what a careless reduction drops.
        {"spikes", [](qsizetype n) {
             std::mt19937 random(2);
             std::uniform_int_distribution<int> dice(0, 499);
             QList<double> values;
             for (qsizetype i = 0; i < n; ++i) {
                 const int roll = dice(random);
                 values.append(roll == 0 ? 9.0 : roll == 1 ? -9.0 : 1.0);
             }
             return values;
         }},
        {"rising ramp", [](qsizetype n) {
             QList<double> values;
             for (qsizetype i = 0; i < n; ++i)
                 values.append(0.001 * double(i));
             return values;
         }},
        {"falling ramp", [](qsizetype n) {
             QList<double> values;
             for (qsizetype i = 0; i < n; ++i)
                 values.append(1000.0 - 0.5 * double(i));
             return values;
         }},
        // Equal values everywhere, and few distinct ones: ties at every level.
        {"steps", [](qsizetype n) {
             QList<double> values;
             for (qsizetype i = 0; i < n; ++i)
                 values.append(double((i / 13) % 3));
             return values;
         }},
    };
}

inline QList<double> trendShape(const char *name, qsizetype n)
{
    for (const TrendShape &shape : trendShapes())
        if (qstrcmp(shape.name, name) == 0)
            return shape.make(n);
    qFatal("no trend shape %s", name);
}
