// System names, language codes, identifiers and the SDL-backed services,
// run headless.
#include "ZarnelKernel/Source/Platform/SystemInfo.h"

#include "Tests/ZarnelKernel/Paths/Sandbox.h"
#include "Tests/ZarnelKernel/Support/TestHost.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

using namespace ZarnelTest;

namespace {

TEST(SystemNames, ReportTheRealSystem) {
    utsname names{};
    ASSERT_EQ(uname(&names), 0);
    const std::string version = zk::GetOSVersionName();
    const size_t dot = version.find('.');
    ASSERT_NE(dot, std::string::npos) << version;
    EXPECT_EQ(version.find_first_not_of("0123456789"), dot) << version;
    EXPECT_EQ(version.find_first_not_of("0123456789", dot + 1), std::string::npos) << version;
    EXPECT_GT(dot, 0u);
    EXPECT_LT(dot + 1, version.size());
    EXPECT_EQ(std::string(names.release).rfind(version + ".", 0), 0u)
        << version << " must be the start of " << names.release;
    EXPECT_EQ(zk::GetArchitectureName(), names.machine);
    EXPECT_EQ(zk::GetPlatformName(), "Linux");
}

TEST(NormalizeLanguageCode, MapsTagsToTheEnginesCodes) {
    const std::pair<const char*, const char*> cases[] = {
        {"pt-PT", "pp"},   {"pt_PT", "pp"}, {"pt-BR", "pt"}, {"PT-pt", "pt"},  {"zh-Hant-TW", "zt"},
        {"zh_Hant", "zt"}, {"zh_TW", "zt"}, {"zh-TW", "zt"}, {"zh-CN", "zh"},  {"zh-hant", "zh"},
        {"EN-us", "en"},   {"DE", "de"},    {"fr", "fr"},    {"es_419", "es"}, {"", ""},
    };
    for (const auto& [tag, code] : cases) {
        std::string text = tag;
        zk::NormalizeLanguageCode(text);
        EXPECT_EQ(text, code) << tag;
    }
}

TEST(CreateGuid, HundredThousandDistinctVersion4Identifiers) {
    std::set<std::array<uint8_t, 16>> seen;
    const std::array<uint8_t, 16> zeros{};
    std::array<uint8_t, 16> ones;
    ones.fill(0xFF);
    for (int i = 0; i < 100000; ++i) {
        uint8_t guid[16];
        ASSERT_TRUE(zk::CreateGuid(guid));
        std::array<uint8_t, 16> bytes;
        std::copy(std::begin(guid), std::end(guid), bytes.begin());
        ASSERT_NE(bytes, zeros);
        ASSERT_NE(bytes, ones);
        ASSERT_EQ(bytes[6] >> 4, 4) << "version nibble";
        ASSERT_EQ(bytes[8] >> 6, 2) << "variant bits";
        ASSERT_TRUE(seen.insert(bytes).second) << "repeated identifier at " << i;
    }
}

// A forked child must not repeat the identifiers its parent makes next, nor
// threads each other's.
TEST(CreateGuid, ForkedChildrenAndThreadsMakeTheirOwn) {
    uint8_t first[16];
    ASSERT_TRUE(zk::CreateGuid(first));
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        uint8_t made[16] = {};
        const bool ok = zk::CreateGuid(made);
        const bool sent = write(channel[1], made, sizeof(made)) == static_cast<ssize_t>(sizeof(made));
        _exit(ok && sent ? 0 : 1);
    }
    close(channel[1]);
    uint8_t fromChild[16] = {};
    const ssize_t got = read(channel[0], fromChild, sizeof(fromChild));
    close(channel[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(got, 16);
    uint8_t next[16];
    ASSERT_TRUE(zk::CreateGuid(next));
    EXPECT_NE(std::memcmp(fromChild, next, 16), 0);
    EXPECT_NE(std::memcmp(fromChild, first, 16), 0);

    std::array<std::array<uint8_t, 16>, 4> fromThreads{};
    std::vector<std::thread> threads;
    for (auto& slot : fromThreads)
        threads.emplace_back([&slot] { zk::CreateGuid(*reinterpret_cast<uint8_t(*)[16]>(slot.data())); });
    for (std::thread& thread : threads) thread.join();
    std::set<std::array<uint8_t, 16>> seen(fromThreads.begin(), fromThreads.end());
    seen.insert(std::to_array(next));
    EXPECT_EQ(seen.size(), 5u);
}

TEST(ShowMessage, WithoutDisplayLogsInsteadOfWaiting) {
    struct Case {
        const char* name;
        const char* headless;
        const char* display;
    };
    const Case cases[] = {
        {"headless switch set", "1", ":0"},
        {"no display at all", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        ScopedEnvironment headless("ZARNEL_HEADLESS", c.headless);
        ScopedEnvironment display("DISPLAY", c.display);
        ScopedEnvironment wayland("WAYLAND_DISPLAY", nullptr);
        LogCapture log;
        zk::ShowMessage("The saved game could not be read.", "Zarnel");
        const auto entries = log.Entries();
        ASSERT_EQ(entries.size(), 1u) << c.name;
        EXPECT_EQ(entries[0].kind, 'e');
        EXPECT_EQ(entries[0].message, "[Zarnel] The saved game could not be read.") << c.name;
    }
}

TEST(ScreenMetrics, QueriesTheDisplayAndLeavesVideoAsItWas) {
    {
        ScopedEnvironment driver("SDL_VIDEODRIVER", "offscreen");
        int screenWidth = -1, screenHeight = -1, usableWidth = -1, usableHeight = -1;
        zk::GetScreenMetrics(nullptr, screenWidth, screenHeight, usableWidth, usableHeight);
        EXPECT_GT(screenWidth, 0);
        EXPECT_GT(screenHeight, 0);
        EXPECT_GT(usableWidth, 0);
        EXPECT_GT(usableHeight, 0);
        EXPECT_LE(usableWidth, screenWidth);
        EXPECT_LE(usableHeight, screenHeight);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    }
    {
        ScopedEnvironment driver("SDL_VIDEODRIVER", "zarnel-no-such-driver");
        int values[4] = {-1, -1, -1, -1};
        zk::GetScreenMetrics(nullptr, values[0], values[1], values[2], values[3]);
        EXPECT_EQ(values[0], 0);
        EXPECT_EQ(values[1], 0);
        EXPECT_EQ(values[2], 0);
        EXPECT_EQ(values[3], 0);
    }
}

TEST(ScreenMetrics, HostWindowOnARunningDisplay) {
    ScopedEnvironment driver("SDL_VIDEODRIVER", "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("metrics", 0, 0, 320, 200, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    TestHost host;
    host.windowHandle = window;
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;

    int screenWidth = 0, screenHeight = 0, usableWidth = 0, usableHeight = 0;
    zk::GetScreenMetrics(&host, screenWidth, screenHeight, usableWidth, usableHeight);
    EXPECT_EQ(usableWidth, usable.x + usable.w - left - right);
    EXPECT_EQ(usableHeight, usable.y + usable.h - top - bottom);
    EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "a running video subsystem stays running";
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(QuitApplication, PostsAQuitEventToARunningLoop) {
    TestHost host;
    ASSERT_EQ(SDL_WasInit(SDL_INIT_EVENTS), 0u);
    EXPECT_FALSE(zk::QuitApplication(&host)) << "no event loop to receive it";

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    EXPECT_TRUE(zk::QuitApplication(&host));
    SDL_Event event{};
    bool quit = false;
    while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT) quit = true;
    EXPECT_TRUE(quit);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
