// Curve sampling as particles do it every frame: exact Catmull-Rom sampling
// against the lookup table. Baseline: linear interpolation over a plain
// std::vector<float> of the same size.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/Curves/CatmullRomSpline.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

std::shared_ptr<zk::CCatmulRomSpline> MakeCurve(int knots) {
    auto curve = std::make_shared<zk::CCatmulRomSpline>("bench", "curve");
    for (int k = 0; k < knots; ++k) curve->AddKnot({static_cast<float>(k), static_cast<float>((k * 7919) % 13)});
    curve->Refine(true);
    return curve;
}

// Inputs spread over the curve's range, in an order that defeats prediction.
std::vector<float> Inputs(float maxX) {
    std::vector<float> inputs(4096);
    for (size_t i = 0; i < inputs.size(); ++i)
        inputs[i] = maxX * static_cast<float>((i * 2654435761u) % 4096) / 4096.0f;
    return inputs;
}

// The largest rise between neighbouring entries of the curve's table: how
// far the exact curve and the table may part between two entries.
float CurveTableStep(const zk::CCatmulRomSpline& curve) {
    const std::vector<float>& table = curve.GetLookupTable();
    float step = 0.0f;
    for (size_t k = 1; k < table.size(); ++k) step = std::max(step, std::fabs(table[k] - table[k - 1]));
    return step;
}

// The last sample taken agrees with the curve's other form at its input.
bool CurveSampleAgrees(benchmark::State& state, float sample, float other, float tolerance, size_t taken) {
    return taken == static_cast<size_t>(state.iterations()) && std::isfinite(sample) &&
           std::fabs(sample - other) <= tolerance + 1e-3f;
}

void BM_CurveSampleExact(benchmark::State& state) {
    auto curve = MakeCurve(static_cast<int>(state.range(0)));
    const std::vector<float> inputs = Inputs(curve->GetMaxX());
    size_t i = 0;
    float last = 0.0f;
    for (auto _ : state) benchmark::DoNotOptimize(last = curve->Sample(inputs[i++ & 4095]));
    const float x = inputs[(i - 1) & 4095];
    benchguard::BenchExpect(state, CurveSampleAgrees(state, last, curve->SampleFast(x), CurveTableStep(*curve), i),
                            "the exact samples do not follow the curve");
}
BENCHMARK(BM_CurveSampleExact)->Arg(4)->Arg(16)->Arg(64);

void BM_CurveSampleTable(benchmark::State& state) {
    auto curve = MakeCurve(static_cast<int>(state.range(0)));
    const std::vector<float> inputs = Inputs(curve->GetMaxX());
    size_t i = 0;
    float last = 0.0f;
    for (auto _ : state) benchmark::DoNotOptimize(last = curve->SampleFast(inputs[i++ & 4095]));
    const float x = inputs[(i - 1) & 4095];
    benchguard::BenchExpect(
        state,
        !curve->GetLookupTable().empty() && CurveSampleAgrees(state, last, curve->Sample(x), CurveTableStep(*curve), i),
        "the table samples do not follow the curve");
    state.counters["table"] = static_cast<double>(curve->GetLookupTable().size());
}
BENCHMARK(BM_CurveSampleTable)->Arg(4)->Arg(16)->Arg(64);

void BM_VectorLerpBaseline(benchmark::State& state) {
    auto curve = MakeCurve(static_cast<int>(state.range(0)));
    const std::vector<float> table = curve->GetLookupTable();
    const float minX = curve->GetMinX();
    const float perUnit = curve->GetSamplesPerUnit();
    const std::vector<float> inputs = Inputs(curve->GetMaxX());
    if (!benchguard::BenchExpect(state, table.size() >= 2, "the curve has no lookup table")) return;
    size_t i = 0;
    float last = 0.0f;
    for (auto _ : state) {
        const float f = perUnit * (inputs[i++ & 4095] - minX);
        size_t j = static_cast<size_t>(f);
        if (j + 1 >= table.size()) j = table.size() - 2;
        const float u = f - static_cast<float>(j);
        benchmark::DoNotOptimize(last = (1.0f - u) * table[j] + u * table[j + 1]);
    }
    const float x = inputs[(i - 1) & 4095];
    benchguard::BenchExpect(state, CurveSampleAgrees(state, last, curve->SampleFast(x), 0.0f, i),
                            "the interpolation does not agree with the curve's table");
}
BENCHMARK(BM_VectorLerpBaseline)->Arg(4)->Arg(16)->Arg(64);

}  // namespace
