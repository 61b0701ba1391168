#pragma once
// Shared set-up for the tween tests: an engine made current, a value with a counting
// setter, and a clock that advances in exact binary steps.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/tween/tween_engine.h"

namespace engine::testing_tween {

template <class T> struct Prop {
    T value{};
    int sets = 0;
    int gets = 0;
    Getter<T> Get() {
        return [this] {
            ++gets;
            return value;
        };
    }
    Setter<T> Set() {
        return [this](T v) {
            value = v;
            ++sets;
        };
    }
};

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { TweenEngine::SetCurrent(&engine); }
    void TearDown() override { TweenEngine::SetCurrent(nullptr); }

    // Advances both clocks by `seconds` in steps of dt.
    void Run(double seconds, float dt = 0.125f) {
        const int steps = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < steps; ++i) {
            now += dt;
            engine.Update(dt, dt);
        }
    }
    // Records "name@time".
    std::function<void()> Mark(const std::string& name) {
        return [this, name] { events.push_back(name + "@" + Time()); };
    }
    std::string Time() const {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", now);
        return buf;
    }

    TweenEngine engine;
    LogCapture log;
    double now = 0.0;
    std::vector<std::string> events;
};

} // namespace engine::testing_tween
