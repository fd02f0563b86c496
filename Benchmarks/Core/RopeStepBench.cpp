// One step of a rope at the clamp maximum (500 joints, 50 relaxation
// passes, all four constraint families): the rope simulation's Step, with
// its allocations per step counted (the target is none), against the same
// arithmetic over flat float arrays, checked to give the same joints.

#include "Core/Source/GameObjects/Rope/RopeSimulation.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <vector>

// The heap allocations the work makes (RttiBench.cpp counts every operator
// new of the program).
long long CountHeapAllocationsDuring(const std::function<void()>& work);

namespace {

using zk::CRopeSimulation;
using zk::vec2;

constexpr int kRopeBenchJoints = 500;
constexpr int kRopeBenchIterations = 50;
constexpr int kRopeBenchType = 4;
constexpr float kRopeBenchLength = 4990.0f;
constexpr float kRopeBenchStep = 0.35f;
constexpr int kRopeBenchCounted = 100;
const vec2 kRopeBenchFirst{0.0f, 0.0f};
const vec2 kRopeBenchLast{3000.0f, 0.0f};

CRopeSimulation MakeBenchRope() {
    return CRopeSimulation(vec2{0.0f, 0.0f}, kRopeBenchLength, 20.0f, kRopeBenchJoints, kRopeBenchIterations,
                           kRopeBenchType, 30.0f, 20.0f);
}

// The same chain as parallel arrays, built from the simulation's own
// joints and constraints so that both start alike.
struct FlatRope {
    explicit FlatRope(const CRopeSimulation& rope) {
        for (const zk::SRopeJoint& joint : rope.GetJoints()) {
            x.push_back(joint.Position.x);
            y.push_back(joint.Position.y);
            px.push_back(joint.PreviousPosition.x);
            py.push_back(joint.PreviousPosition.y);
            ax = joint.Acceleration.x;
            ay = joint.Acceleration.y;
        }
        for (const zk::SRopeConstraint& c : rope.GetConstraints()) {
            first.push_back(c.First);
            second.push_back(c.Second);
            rest.push_back(c.RestLength);
        }
        width = rope.GetWidth();
        ea.resize(2 * x.size());
        eb.resize(2 * x.size());
    }

    void Relax(size_t c) {
        const int a = first[c];
        const int b = second[c];
        const float dx = x[b] - x[a];
        const float dy = y[b] - y[a];
        const float length = std::sqrt(dx * dx + dy * dy);
        if (length == 0.0f) return;
        const float share = (1.0f - rest[c] / length) * 0.5f;
        const int last = static_cast<int>(x.size()) - 1;
        if (a != 0 && a != last) {
            x[a] += dx * share;
            y[a] += dy * share;
        }
        if (b != 0 && b != last) {
            x[b] -= dx * share;
            y[b] -= dy * share;
        }
    }

    void Step(const vec2& p, const vec2& q, float dt) {
        const size_t n = x.size();
        x[0] = p.x;
        y[0] = p.y;
        x[n - 1] = q.x;
        y[n - 1] = q.y;
        const size_t count = rest.size();
        for (int pass = 0; pass < kRopeBenchIterations; ++pass) {
            if (pass % 2 == 0) {
                for (size_t c = 0; c < count; ++c) Relax(c);
            } else {
                for (size_t c = count; c-- > 0;) Relax(c);
            }
        }
        for (size_t i = 1; i + 1 < n; ++i) {
            const float nx = x[i] + (x[i] - px[i]) * 0.8f + ax * dt;
            const float ny = y[i] + (y[i] - py[i]) * 0.8f + ay * dt;
            px[i] = x[i];
            py[i] = y[i];
            x[i] = nx;
            y[i] = ny;
        }
        const float half = width * 0.5f;
        float priorX = 0.0f, priorY = 0.0f;
        for (size_t i = 0; i < n; ++i) {
            const size_t from = i + 1 < n ? i : i - 1;
            float dx = x[from + 1] - x[from];
            float dy = y[from + 1] - y[from];
            const float squared = dx * dx + dy * dy;
            if (squared != 0.0f) {
                const float length = std::sqrt(squared);
                dx /= length;
                dy /= length;
            } else {
                dx = dy = 0.0f;
            }
            const float nx = -dy * half;
            const float ny = dx * half;
            if (i == 0) {
                priorX = nx;
                priorY = ny;
            }
            const float mx = (priorX + nx) * 0.5f;
            const float my = (priorY + ny) * 0.5f;
            priorX = nx;
            priorY = ny;
            eb[2 * i] = x[i] + mx;
            eb[2 * i + 1] = y[i] + my;
            ea[2 * i] = x[i] - mx;
            ea[2 * i + 1] = y[i] - my;
        }
    }

    std::vector<float> x, y, px, py, ea, eb, rest;
    std::vector<int> first, second;
    float ax = 0.0f, ay = 0.0f, width = 0.0f;
};

void BM_RopeStep(benchmark::State& state) {
    CRopeSimulation rope = MakeBenchRope();
    const long long allocations = CountHeapAllocationsDuring([&rope] {
        for (int i = 0; i < kRopeBenchCounted; ++i)
            rope.Step(kRopeBenchFirst, kRopeBenchLast.x, kRopeBenchLast.y, kRopeBenchStep);
    });
    for (auto _ : state) {
        rope.Step(kRopeBenchFirst, kRopeBenchLast.x, kRopeBenchLast.y, kRopeBenchStep);
        benchmark::DoNotOptimize(rope.GetJoints().data());
    }
    state.counters["allocs/step"] = static_cast<double>(allocations) / kRopeBenchCounted;
    state.counters["constraints"] = static_cast<double>(rope.GetConstraints().size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RopeStep)->Unit(benchmark::kMicrosecond);

// Baseline: the same chain and passes over flat float arrays.
void BM_RopeStepFlatArrays(benchmark::State& state) {
    CRopeSimulation rope = MakeBenchRope();
    FlatRope flat(rope);
    // Both forms agree joint for joint before the timing starts.
    for (int i = 0; i < 10; ++i) {
        rope.Step(kRopeBenchFirst, kRopeBenchLast.x, kRopeBenchLast.y, kRopeBenchStep);
        flat.Step(kRopeBenchFirst, kRopeBenchLast, kRopeBenchStep);
    }
    for (size_t j = 0; j < flat.x.size(); ++j) {
        const vec2& p = rope.GetJoints()[j].Position;
        if (std::fabs(p.x - flat.x[j]) > 1e-3f * (1.0f + std::fabs(p.x)) ||
            std::fabs(p.y - flat.y[j]) > 1e-3f * (1.0f + std::fabs(p.y))) {
            state.SkipWithError("the flat arrays and the simulation disagree");
            return;
        }
    }
    for (auto _ : state) {
        flat.Step(kRopeBenchFirst, kRopeBenchLast, kRopeBenchStep);
        benchmark::DoNotOptimize(flat.x.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RopeStepFlatArrays)->Unit(benchmark::kMicrosecond);

}  // namespace
