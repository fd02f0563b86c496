// The game's cost per frame and its time to the first presented frame, on
// the demo data, against a bare SDL program: a GL window that polls its
// events, clears and swaps. Both run under the offscreen video driver and
// dummy audio (the machine's GL: Mesa's software rasteriser here). The game
// runs as its own process (ZARNEL_HOST_FRAMES ends it after n frames), so
// per-frame figures are the difference of two runs divided by the frames
// between them; start-up figures are process start to exit after one frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Runs a program with extra environment variables; the wall seconds, or a
// negative value when it failed.
double RunSeconds(const std::string& program, const std::vector<std::string>& arguments,
                  const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) env.emplace_back(*entry);
    const char* fixed[] = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ZARNEL_HEADLESS=1"};
    for (const char* value : fixed) env.emplace_back(value);
    for (const std::string& value : extra) env.push_back(value);
    // Later entries win: move the set ones to the front.
    std::vector<std::string> ordered(env.rbegin(), env.rend());
    std::vector<char*> envp;
    for (std::string& text : ordered) envp.push_back(text.data());
    envp.push_back(nullptr);
    std::vector<std::string> args{program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : args) argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1.0;
    int status = 0;
    waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1.0;
}

double RunGame(int frames) {
    return RunSeconds(ZARNEL_GAME_EXECUTABLE, {},
                      {"ZARNEL_HOST_FRAMES=" + std::to_string(frames), "XDG_RUNTIME_DIR=/tmp",
                       "XDG_DATA_HOME=/tmp/zarnel-bench-data"});
}

std::string g_self;

// The bare program: a GL window, then n frames of poll, clear and swap.
int BareProgram(int frames, bool vsync) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1024, 768, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) return 1;
    // The game asks for vertical sync; the second baseline does the same.
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    using ClearColorFn = void (*)(float, float, float, float);
    using ClearFn = void (*)(unsigned);
    auto clearColor = reinterpret_cast<ClearColorFn>(SDL_GL_GetProcAddress("glClearColor"));
    auto clear = reinterpret_cast<ClearFn>(SDL_GL_GetProcAddress("glClear"));
    for (int i = 0; i < frames; ++i) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        clearColor(0.1f, 0.2f, 0.3f, 1.0f);
        clear(0x4000);  // colour buffer
        SDL_GL_SwapWindow(window);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

double RunBare(int frames) { return RunSeconds(g_self, {"--bare-frames=" + std::to_string(frames)}, {}); }
double RunBareVsync(int frames) {
    return RunSeconds(g_self, {"--bare-frames=" + std::to_string(frames), "--vsync"}, {});
}

// The frames between the two runs: enough that the difference stands well
// above the noise of starting a process (the bare loop's frames are cheap).
template <double (*Run)(int), int kFewFrames, int kManyFrames>
void PerFrame(benchmark::State& state) {
    for (auto _ : state) {
        const double few = Run(kFewFrames);
        const double many = Run(kManyFrames);
        if (few < 0.0 || many < 0.0) {
            state.SkipWithError("the program did not run to its end");
            return;
        }
        state.SetIterationTime((many - few) / double(kManyFrames - kFewFrames));
    }
}

template <double (*Run)(int)>
void StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const double seconds = Run(1);
        if (seconds < 0.0) {
            state.SkipWithError("the program did not run to its end");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

BENCHMARK(PerFrame<RunGame, 100, 1100>)
    ->Name("GameLoop/DemoFrame")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(PerFrame<RunBare, 100, 20100>)
    ->Name("GameLoop/BareSdlPollAndSwap")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(PerFrame<RunBareVsync, 100, 1100>)
    ->Name("GameLoop/BareSdlPollAndSwapVsync")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(StartToFirstFrame<RunGame>)
    ->Name("StartToFirstFrame/Demo")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StartToFirstFrame<RunBare>)
    ->Name("StartToFirstFrame/BareSdl")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bool vsync = false;
    for (int i = 1; i < argc; ++i) vsync = vsync || std::strcmp(argv[i], "--vsync") == 0;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--bare-frames=", 14) == 0) return BareProgram(std::atoi(argv[i] + 14), vsync);
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (length > 0) g_self.assign(self, size_t(length));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
