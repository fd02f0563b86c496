// Scenario playback against plain C++: 1,000 looping scenarios of 4 float
// tracks with 64 linear keys each, stepped at 60 Hz through the hierarchy's
// update, once with the keys as key objects and once as the compact key
// stores a binary save makes of them, against a raw loop that finds each
// segment with std::upper_bound over a sorted float array and writes the
// lerp into a float array.
//
// Every application looks the target property up anew by name and sets it
// through the reflection system, as tracks do, so that a renamed or
// replaced target is picked up at once; that and the walk over the tree,
// not the key search, are most of a track's cost.
//
// Release build, this machine (shared with other builds), medians of five in
// one run: a frame of the 4,000 tracks about 8.7 ms with key objects and
// 8.3 ms with key stores (about 2 us a track: the hierarchy walk over 7,000
// objects, the reference lock, the property made and set, the 2D object's
// change notice), against 47 us for the raw loop.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// A named namespace: the unity batches put other benchmarks' helpers of the
// same names beside these.
namespace scenarioplaybackbench {

using namespace zk;

constexpr int kScenarios = 1000;
constexpr int kTracks = 4;
constexpr int kKeys = 64;
constexpr float kKeySpacing = 0.25f;
constexpr float kFrame = 1.0f / 60.0f;

float KeyValue(int scenario, int track, int key) {
    return static_cast<float>((scenario * 7 + track * 13 + key * 29) % 101);
}

template <class T>
std::shared_ptr<T> Make(CHierarchy& map, const std::string& name, const HierarchyObjectPtr& parent) {
    CHierarchyObject* object = CHierarchyObject::From(map.CreateObject(T::GetStaticTypeInfo(), name, parent));
    return object ? rtti_pointer_cast<T>(object->GetSelf()) : nullptr;
}

// Each scenario drives the width and height of two 2D objects.
struct PlaybackScene {
    explicit PlaybackScene(bool keyStores) {
        map = root.CreateHierarchy(false, false);
        const HierarchyObjectPtr top = map->GetRoot();
        for (int s = 0; s < kScenarios; ++s) {
            auto scenario = Make<CScenario>(*map, "Scenario" + std::to_string(s), top);
            scenario->SetLooped(true);
            std::shared_ptr<CHierarchyObject2D> sprites[2] = {
                Make<CHierarchyObject2D>(*map, "A" + std::to_string(s), top),
                Make<CHierarchyObject2D>(*map, "B" + std::to_string(s), top)};
            for (int t = 0; t < kTracks; ++t) {
                auto track = Make<CTrack>(*map, "Track" + std::to_string(t), scenario->GetObjectSelf());
                track->SetObject(*sprites[t / 2]->GetGuid());
                track->SetProperty(t % 2 ? "Height" : "Width", "");
                for (int k = 0; k < kKeys; ++k) {
                    auto key = Make<CKeyFloat>(*map, "Key" + std::to_string(k), track->GetObjectSelf());
                    key->SetTimeOffset(kKeySpacing * static_cast<float>(k));
                    key->SetBlendMode(1);
                    key->SetValue(KeyValue(s, t, k));
                }
            }
            scenarios.push_back(scenario);
        }
        // A binary save turns the key objects into stores.
        if (keyStores) map->SaveToStream(StreamWriter::Create(MemoryStream::Create("twin"), false));
        for (const auto& scenario : scenarios) scenario->Play();
    }
    ~PlaybackScene() {
        scenarios.clear();
        map->Finalize();
    }
    bool HoldsKeyStores() const {
        std::shared_ptr<CTrack> track = scenarios.front()->GetTrack(0);
        return track && track->GetKeyData() && track->GetKeyObjects().empty();
    }

    CMorl root;
    std::shared_ptr<CHierarchy> map;
    std::vector<std::shared_ptr<CScenario>> scenarios;
};

void RunFrames(benchmark::State& state, bool keyStores) {
    PlaybackScene scene(keyStores);
    if (scene.HoldsKeyStores() != keyStores) {
        state.SkipWithError("the keys are not in the form asked for");
        return;
    }
    for (auto _ : state) scene.map->Update(kFrame);
    state.SetItemsProcessed(state.iterations() * kScenarios * kTracks);
}

void BM_ScenarioFrameKeyObjects(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_ScenarioFrameKeyObjects)->Unit(benchmark::kMicrosecond);

void BM_ScenarioFrameKeyStores(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_ScenarioFrameKeyStores)->Unit(benchmark::kMicrosecond);

// The baseline: the same 4,000 tracks as sorted time arrays and value
// arrays, each frame a segment search and a lerp into an output array.
void BM_RawUpperBoundLerp(benchmark::State& state) {
    const int tracks = kScenarios * kTracks;
    std::vector<float> times(kKeys);
    for (int k = 0; k < kKeys; ++k) times[static_cast<size_t>(k)] = kKeySpacing * static_cast<float>(k);
    std::vector<float> values(static_cast<size_t>(tracks) * kKeys);
    for (int s = 0; s < kScenarios; ++s)
        for (int t = 0; t < kTracks; ++t)
            for (int k = 0; k < kKeys; ++k)
                values[static_cast<size_t>((s * kTracks + t) * kKeys + k)] = KeyValue(s, t, k);
    std::vector<float> out(static_cast<size_t>(tracks));
    const float duration = times.back();
    float time = 0.0f;
    for (auto _ : state) {
        time += kFrame;
        if (time > duration) time = 0.0f;
        for (int track = 0; track < tracks; ++track) {
            const float* v = values.data() + static_cast<size_t>(track) * kKeys;
            const size_t next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
            if (next == 0 || next >= times.size()) {
                out[static_cast<size_t>(track)] = next == 0 ? v[0] : v[kKeys - 1];
                continue;
            }
            const float t0 = times[next - 1];
            const float progress = (time - t0) / (times[next] - t0);
            out[static_cast<size_t>(track)] = v[next - 1] + (v[next] - v[next - 1]) * progress;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * tracks);
}
BENCHMARK(BM_RawUpperBoundLerp)->Unit(benchmark::kMicrosecond);

}  // namespace scenarioplaybackbench
