// Events per second through the shell's PeekMessage and dispatch, against
// SDL_PollEvent alone, for the same batches pushed into SDL's queue
// (offscreen driver unless SDL_VIDEODRIVER says otherwise).
#include "Benchmarks/Support/BenchGuard.h"
#include "platform/shell/MessageQueue.h"
#include "platform/shell/Window.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

using namespace plat::shell;

namespace {

constexpr int kBatch = 1000;

// Messages the window procedure was given, for the benchmarks' checks.
int64_t g_ProcedureCalls = 0;

intptr_t CountingProc(const Msg& msg) {
    static intptr_t seen = 0;
    seen += static_cast<intptr_t>(msg.kind);
    ++g_ProcedureCalls;
    return seen;
}

Window* BenchWindow() {
    static Window* window = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        RegisterWindowClass({"Bench", &CountingProc});
        CreateParams params;
        params.className = "Bench";
        params.width = 640;
        params.height = 480;
        Window* created = CreateWindow(params);
        ShowWindow(created, ShowCommand::Normal);
        Msg msg;
        while (PeekMessage(msg)) DispatchMessage(msg);
        return created;
    }();
    return window;
}

enum class Mix { MouseMotion, KeysAndText };

void PushBatch(Mix mix) {
    const uint32_t id = SDL_GetWindowID(static_cast<SDL_Window*>(GetNativeHandle(BenchWindow())));
    for (int i = 0; i < kBatch; ++i) {
        SDL_Event event{};
        if (mix == Mix::MouseMotion || i % 4 == 3) {
            event.type = SDL_MOUSEMOTION;
            event.motion.windowID = id;
            event.motion.x = i % 640;
            event.motion.y = i % 480;
        } else if (i % 4 == 2) {
            event.type = SDL_TEXTINPUT;
            event.text.windowID = id;
            std::strcpy(event.text.text, "\xC3\xA9");
        } else {
            event.type = i % 4 == 0 ? SDL_KEYDOWN : SDL_KEYUP;
            event.key.windowID = id;
            event.key.keysym.sym = SDLK_a + i % 26;
            event.key.keysym.scancode = static_cast<SDL_Scancode>(SDL_SCANCODE_A + i % 26);
        }
        SDL_PushEvent(&event);
    }
}

void BM_SdlPollEvent(benchmark::State& state, Mix mix) {
    BenchWindow();
    int64_t events = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PushBatch(mix);
        state.ResumeTiming();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            benchmark::DoNotOptimize(event.type);
            ++events;
        }
    }
    benchguard::BenchExpect(state, events >= state.iterations() * kBatch,
                            "SDL gave back fewer events than were pushed");
    state.SetItemsProcessed(events);
}

void BM_ShellPeekAndDispatch(benchmark::State& state, Mix mix) {
    BenchWindow();
    int64_t events = 0;
    int64_t messages = 0;
    const int64_t callsBefore = g_ProcedureCalls;
    for (auto _ : state) {
        state.PauseTiming();
        PushBatch(mix);
        state.ResumeTiming();
        Msg msg;
        while (PeekMessage(msg)) {
            benchmark::DoNotOptimize(DispatchMessage(msg));
            ++messages;
        }
        events += kBatch;
    }
    benchguard::BenchExpect(state, messages >= state.iterations() * kBatch,
                            "the shell gave fewer messages than events were pushed");
    benchguard::BenchExpect(state, g_ProcedureCalls - callsBefore >= state.iterations() * kBatch,
                            "the window procedure was not given every event's message");
    state.SetItemsProcessed(events);
}

}  // namespace

BENCHMARK_CAPTURE(BM_SdlPollEvent, MouseMotion, Mix::MouseMotion);
BENCHMARK_CAPTURE(BM_ShellPeekAndDispatch, MouseMotion, Mix::MouseMotion);
BENCHMARK_CAPTURE(BM_SdlPollEvent, KeysAndText, Mix::KeysAndText);
BENCHMARK_CAPTURE(BM_ShellPeekAndDispatch, KeysAndText, Mix::KeysAndText);
