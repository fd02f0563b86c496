// The spring physics: 1,000 physics objects in a ring, each body tied to
// its two neighbours by spring joints (two joints a body) and pulled by a
// constant force so that none falls asleep, run for 600 steps (ten seconds
// of play) per iteration, through the hierarchy's update (the game's path)
// and through the bodies' steps alone. The baseline is the same springs and
// force as a plain struct-of-arrays Euler loop over floats.
//
// Figures (Release, CPU time, one shared machine, medians of 3), per 600
// steps of the 1,000 bodies: the hierarchy update about 356 ms, the bodies'
// steps alone about 302 ms, against about 36 ms for the array loop (about
// 500 ns against 60 ns a body step). A body's step is dominated by what
// each joint asks of the scene graph: locking both ends by reference, the
// absolute positions, and placing the owner, which reports the change of
// "Position" and marks its subtree, once per joint and once for the forces.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Physics/PhysicsBodyPoint2D.h"
#include "Core/Source/Physics/PhysicsObject2D.h"
#include "Core/Source/Physics/SpringJoint2D.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kSpringBodies = 1000;
constexpr int kSpringSteps = 600;
constexpr float kSpringStep = 1.0f / 60.0f;
// A soft spring with strong damping: ten seconds stay finite.
constexpr float kSpringK = 0.05f;
constexpr float kSpringB = 2.0f;
constexpr vec2 kSpringPull{0.0f, 1.0f};

// The ring's start: points on a circle of radius 300, 1.88 units apart.
vec2 SpringBenchStart(int i) {
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(kSpringBodies);
    return vec2{512.0f + 300.0f * std::cos(angle), 384.0f + 300.0f * std::sin(angle)};
}

float SpringBenchRest(int i) {
    const vec2 a = SpringBenchStart(i);
    const vec2 b = SpringBenchStart((i + 1) % kSpringBodies);
    // Rest lengths a little short, so that the springs work from the start.
    return 0.9f * std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

struct SSpringRing {
    SSpringRing() {
        hierarchy = root.CreateHierarchy(false, false);
        hierarchy->SetName("SpringBench");
        for (int i = 0; i < kSpringBodies; ++i) {
            const std::string index = std::to_string(i);
            auto ball = Make<CPhysicsObject2D>("Ball" + index, nullptr);
            auto body = Make<CPhysicsBodyPoint2D>("PhysicsBody_Point", ball);
            body->SetOwner(ball);
            ball->SetPhysicsBody(body);
            ball->AddConstantForce(kSpringPull);
            balls.push_back(ball);
            bodies.push_back(body);
        }
        for (int i = 0; i < kSpringBodies; ++i) {
            auto joint = Make<CSpringJoint2D>("Spring" + std::to_string(i), nullptr);
            const int next = (i + 1) % kSpringBodies;
            joint->SetNodes(balls[i], balls[next]);
            joint->SetSpring(kSpringK, kSpringB, SpringBenchRest(i));
            balls[i]->AddJoint(joint);
            balls[next]->AddJoint(joint);
            joints.push_back(joint);
        }
        Reset();
    }
    ~SSpringRing() { hierarchy->Finalize(); }

    template <class T>
    std::shared_ptr<T> Make(const std::string& name, const std::shared_ptr<CHierarchyObject>& parent) {
        HierarchyObjectPtr made =
            hierarchy->CreateObject(T::GetStaticTypeInfo(), name, parent ? parent->GetObjectSelf() : nullptr);
        return rtti_pointer_cast<T>(CHierarchyObject::From(made)->GetSelf());
    }

    void Reset() {
        for (int i = 0; i < kSpringBodies; ++i) {
            balls[i]->SetPositionAbsolute(SpringBenchStart(i));
            bodies[i]->SetVelocity(vec2{0.0f, 0.0f});
            bodies[i]->WakeUp();
        }
    }

    CMorl root;  // the classes were registered at start-up
    std::shared_ptr<CHierarchy> hierarchy;
    std::vector<std::shared_ptr<CPhysicsObject2D>> balls;
    std::vector<std::shared_ptr<CPhysicsBodyPoint2D>> bodies;
    std::vector<std::shared_ptr<CSpringJoint2D>> joints;
};

// Whether ten seconds of the pull moved a body down from its start (and left
// it finite): the steps ran.
bool SpringBenchPulled(const vec2& start, float x, float y) {
    return std::isfinite(x) && std::isfinite(y) && y - start.y > 1.0f;
}

// The frame as the game runs it: the hierarchy update, in which every
// physics object steps its body once.
void BM_SpringPhysicsHierarchyUpdate(benchmark::State& state) {
    SSpringRing ring;
    for (auto _ : state) {
        state.PauseTiming();
        ring.Reset();
        state.ResumeTiming();
        for (int step = 0; step < kSpringSteps; ++step) ring.hierarchy->Update(kSpringStep);
        benchmark::DoNotOptimize(ring.balls.back()->GetPositionAbsolute().x);
    }
    const vec2 last = ring.balls.back()->GetPositionAbsolute();
    benchguard::BenchExpect(state, SpringBenchPulled(SpringBenchStart(kSpringBodies - 1), last.x, last.y),
                            "the bodies did not move under the pull");
    state.SetItemsProcessed(state.iterations() * kSpringBodies * kSpringSteps);
}
BENCHMARK(BM_SpringPhysicsHierarchyUpdate)->Unit(benchmark::kMillisecond);

// The bodies' steps alone, as the physics objects call them.
void BM_SpringPhysicsBodySteps(benchmark::State& state) {
    SSpringRing ring;
    for (auto _ : state) {
        state.PauseTiming();
        ring.Reset();
        state.ResumeTiming();
        for (int step = 0; step < kSpringSteps; ++step)
            for (const auto& body : ring.bodies) body->Step(kSpringStep, 60.0f, 0.0f);
        benchmark::DoNotOptimize(ring.balls.back()->GetPositionAbsolute().x);
    }
    const vec2 last = ring.balls.back()->GetPositionAbsolute();
    benchguard::BenchExpect(state, SpringBenchPulled(SpringBenchStart(kSpringBodies - 1), last.x, last.y),
                            "the bodies did not move under the pull");
    state.SetItemsProcessed(state.iterations() * kSpringBodies * kSpringSteps);
}
BENCHMARK(BM_SpringPhysicsBodySteps)->Unit(benchmark::kMillisecond);

// Baseline: the same ring as arrays, the same step (springs one after
// another, then the force) in plain float loops.
struct SSpringArrays {
    std::vector<float> x, y, vx, vy, rest;
    std::vector<int> jointA, jointB;
    // The two joints of each body, in the order the ring ties them.
    std::vector<int> first, second;

    SSpringArrays()
        : x(kSpringBodies),
          y(kSpringBodies),
          vx(kSpringBodies),
          vy(kSpringBodies),
          rest(kSpringBodies),
          jointA(kSpringBodies),
          jointB(kSpringBodies),
          first(kSpringBodies),
          second(kSpringBodies) {
        for (int i = 0; i < kSpringBodies; ++i) {
            jointA[i] = i;
            jointB[i] = (i + 1) % kSpringBodies;
            rest[i] = SpringBenchRest(i);
            first[i] = (i + kSpringBodies - 1) % kSpringBodies;
            second[i] = i;
        }
        first[0] = 0;
        second[0] = kSpringBodies - 1;
        Reset();
    }

    void Reset() {
        for (int i = 0; i < kSpringBodies; ++i) {
            const vec2 start = SpringBenchStart(i);
            x[i] = start.x;
            y[i] = start.y;
            vx[i] = vy[i] = 0.0f;
        }
    }

    void Spring(int body, int joint) {
        const int a = jointA[joint];
        const int b = jointB[joint];
        const float dx = x[b] - x[a];
        const float dy = y[b] - y[a];
        const float squared = dx * dx + dy * dy;
        const float length = static_cast<float>(std::sqrt(static_cast<double>(squared)));
        const float ux = squared != 0.0f ? dx / length : dx;
        const float uy = squared != 0.0f ? dy / length : dy;
        const float s = vx[body] * ux + vy[body] * uy;
        const float acceleration = -(length - rest[joint]) * kSpringK - kSpringB * s;
        const float sign = body == b ? -1.0f : 1.0f;
        x[body] += sign * ux * (s * kSpringStep);
        y[body] += sign * uy * (s * kSpringStep);
        vx[body] += sign * ux * (acceleration * kSpringStep);
        vy[body] += sign * uy * (acceleration * kSpringStep);
    }

    void Step() {
        for (int i = 0; i < kSpringBodies; ++i) {
            Spring(i, first[i]);
            Spring(i, second[i]);
            x[i] += vx[i] * kSpringStep;
            y[i] += vy[i] * kSpringStep;
            vx[i] += kSpringPull.x * kSpringStep;
            vy[i] += kSpringPull.y * kSpringStep;
        }
    }
};

void BM_SpringPhysicsArrayBaseline(benchmark::State& state) {
    SSpringArrays ring;
    for (auto _ : state) {
        state.PauseTiming();
        ring.Reset();
        state.ResumeTiming();
        for (int step = 0; step < kSpringSteps; ++step) ring.Step();
        benchmark::DoNotOptimize(ring.x.data());
        benchmark::ClobberMemory();
    }
    benchguard::BenchExpect(state, SpringBenchPulled(SpringBenchStart(kSpringBodies - 1), ring.x.back(), ring.y.back()),
                            "the array bodies did not move under the pull");
    state.SetItemsProcessed(state.iterations() * kSpringBodies * kSpringSteps);
}
BENCHMARK(BM_SpringPhysicsArrayBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
