// Dragging the options dialog's sound bar while 200 sounds play: one change
// event of the bar (its "Value" property, "On change value", the dialog's
// handler, the sound manager's volume handed to every playing sound that is
// not a voice-over; no profile manager, so no profile value), against the
// baseline of setting one float. No audio device: the instances are made
// and set, nothing sounds.
//
// Release build, this machine (shared with other builds), medians of five:
// 3.3 us per change event against 0.001 us for the float, about 16 ns per
// playing sound.

#include "Benchmarks/Support/BenchObjects.h"
#include "Benchmarks/Support/SilentWave.h"
#include "Benchmarks/Support/SoundBenchWorld.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/Dialogs/OptionsDialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Widgets/ScrollBar.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace zk;

constexpr int kOptionsBarBenchSounds = 200;

// A game folder with one sound script, the engine root over it with a sound
// manager playing 200 instances, and the options dialog with its sound bar
// (let go before the world's teardown).
struct SOptionsBarBenchScene : benchguard::SSoundBenchWorld {
    SOptionsBarBenchScene() : SSoundBenchWorld("zarnel-optionsbar-bench") {
        data.Write("optionsbar.wav", benchguard::SilentWave(22050));
        // One script per sound: the manager caps the plays of one sound.
        for (int i = 0; i < kOptionsBarBenchSounds; ++i)
            data.Write(ScriptName(i), "<Sound><CSample><CSampleFile FileName=\"optionsbar.wav\"/></CSample></Sound>");
        Start();
        for (int i = 0; sounds && i < kOptionsBarBenchSounds; ++i) sounds->Play(ScriptName(i), false);
        HierarchyObjectPtr top = hierarchy->CreateObject("CHierarchyRoot", "Bench", {});
        options = benchguard::MakeObject<COptionsDialog>(*hierarchy, "Options", top);
        if (options) {
            bar = benchguard::MakeObject<CScrollBar>(*hierarchy, "SoundBar", options->GetObjectSelf());
            options->m_SoundVolumeScrollbar = bar;
            options->OnLoad();
        }
    }
    static std::string ScriptName(int i) { return "optionsbar" + std::to_string(i) + ".snd"; }
    bool Ready() const {
        return sounds && options && bar && sounds->GetPlayingCount() == size_t(kOptionsBarBenchSounds);
    }

    std::shared_ptr<COptionsDialog> options;
    std::shared_ptr<CScrollBar> bar;
};

void BM_OptionsSoundBarChange(benchmark::State& state) {
    SOptionsBarBenchScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("no options dialog over 200 playing sounds");
        return;
    }
    // The bar moves between two of its tenths, as a drag does.
    const float values[2] = {0.25f, 0.75f};
    scene.bar->SetValue(values[0]);
    if (scene.sounds->GetMasterVolume() != scene.bar->GetValue()) {
        state.SkipWithError("the bar did not reach the sound manager");
        return;
    }
    size_t turn = 0;
    for (auto _ : state) {
        scene.bar->SetValue(values[++turn & 1]);
        benchmark::DoNotOptimize(scene.sounds->GetMasterVolume());
    }
    if (scene.sounds->GetMasterVolume() != scene.bar->GetValue())
        state.SkipWithError("the last change did not reach the sound manager");
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_OptionsSoundBarChange)->Unit(benchmark::kMicrosecond);

// Baseline: the one float a change event ends in.
void BM_OptionsSoundBarBaselineFloat(benchmark::State& state) {
    float volume = 0.0f;
    const float values[2] = {0.25f, 0.75f};
    size_t turn = 0;
    for (auto _ : state) {
        volume = values[++turn & 1];
        benchmark::DoNotOptimize(volume);
        benchmark::ClobberMemory();
    }
    if (volume != values[turn & 1]) state.SkipWithError("the float was not set");
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_OptionsSoundBarBaselineFloat)->Unit(benchmark::kMicrosecond);

}  // namespace
