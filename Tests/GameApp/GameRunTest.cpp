// The game's executable on a small game folder of the test's own, run as a
// player runs it: under the offscreen video driver, dummy audio and Mesa's
// software GL, from another working folder.
#include "Tests/GameApp/GameProcess.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using HostTest::GameProcess;
using HostTest::GameRun;
using HostTest::LogLine;
using HostTest::ParseLog;
using HostTest::RunGame;

constexpr const char* kProject = R"(<?xml version="1.0"?>
<HIERARCHY>
  <OBJECT CLASSNAME="CProject" GUID="1701147236:1:2:0:0:0:0:0:0:0:1" NAME="Fixture">
    <SCHEMA>
      <PROPERTY NAME="StartUp Hierarchy">1701147236:1:2:0:0:0:0:0:0:0:2</PROPERTY>
      <PROPERTY NAME="Game name">fixture</PROPERTY>
      <PROPERTY NAME="Company name">FixtureWorks</PROPERTY>
    </SCHEMA>
    <OBJECT CLASSNAME="CProject_Hierarchy" GUID="1701147236:1:2:0:0:0:0:0:0:0:2" NAME="Start">
      <SCHEMA>
        <PROPERTY NAME="Filename">start.morlmap</PROPERTY>
        <PROPERTY NAME="Is Main Menu">1</PROPERTY>
      </SCHEMA>
    </OBJECT>
    <OBJECT CLASSNAME="CProject_GameContent" GUID="1701147236:1:2:0:0:0:0:0:0:0:3" NAME="Content_SE">
      <SCHEMA>
        <PROPERTY NAME="Startup Hierarchy">1701147236:1:2:0:0:0:0:0:0:0:2</PROPERTY>
      </SCHEMA>
    </OBJECT>
  </OBJECT>
</HIERARCHY>
)";

constexpr const char* kStartMap = R"(<?xml version="1.0"?>
<HIERARCHY>
  <OBJECT CLASSNAME="CHierarchyRoot" GUID="1701147236:1:2:0:0:0:0:0:0:0:16" NAME="Root">
    <OBJECT CLASSNAME="CHierarchyObject2D" GUID="1701147236:1:2:0:0:0:0:0:0:0:17" NAME="Thing"/>
  </OBJECT>
</HIERARCHY>
)";

std::string Dictionary(const std::string& rows) {
    return R"(<?xml version="1.0"?>
<?mso-application progid="Excel.Sheet"?>
<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" xmlns:x="urn:schemas-microsoft-com:office:excel" xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet">
<Worksheet ss:Name="Texts">
<Table ss:ExpandedColumnCount="2" x:FullColumns="1" x:FullRows="1">
)" + rows + R"(</Table>
</Worksheet>
</Workbook>
)";
}

std::string OptionFile(const std::string& startupProject, bool noPacks) {
    std::string text = "<?xml version=\"1.0\"?>\n<CONFIG>\n";
    text += "  <OPTION NAME=\"STARTUP_PROJECT\">" + startupProject + "</OPTION>\n";
    if (noPacks) text += "  <OPTION NAME=\"FileSystem\">\n    <OPTION NAME=\"NoPacks\">1</OPTION>\n  </OPTION>\n";
    return text + "</CONFIG>\n";
}

// A game folder: the executable (a hard link of the built one), its option
// file, "game.json" and "Game/"; plus a working folder elsewhere and private
// runtime and data folders.
class GameFolder {
public:
    explicit GameFolder(const std::string& startupProject = "fixture.morlproject", bool noPacks = true)
        : m_Temp("game-run", ZARNEL_GAME_TEST_ROOT) {
        m_Temp.MakeFolder("game/Game");
        m_Temp.MakeFolder("elsewhere");
        m_Temp.MakeFolder("run");
        ::chmod(m_Temp.Path("run").c_str(), 0700);
        m_Program = m_Temp.Path("game/fixture");
        std::error_code error;
        fs::create_hard_link(ZARNEL_GAME_EXECUTABLE, m_Program, error);
        if (error) fs::copy_file(ZARNEL_GAME_EXECUTABLE, m_Program, error);
        m_Temp.Write("game/fixture.morl", OptionFile(startupProject, noPacks));
        m_Temp.Write("game/game.json", "{ \"SALES_MODEL\": \"Full\" }\n");
        m_Temp.Write("game/Game/fixture.morlproject", kProject);
        m_Temp.Write("game/Game/start.morlmap", kStartMap);
        m_Temp.Write("game/Game/text.xml",
                     Dictionary("<Row><Cell><Data ss:Type=\"String\">GAME_TITLE</Data></Cell>"
                                "<Cell><Data ss:Type=\"String\">Fixture Quest</Data></Cell></Row>\n"));
        m_Temp.Write("game/Game/text_CreditsMiddleware.xml", Dictionary(""));
    }

    std::vector<std::pair<std::string, std::string>> Environment(
        std::vector<std::pair<std::string, std::string>> extra) const {
        extra.emplace_back("XDG_RUNTIME_DIR", m_Temp.Path("run"));
        extra.emplace_back("XDG_DATA_HOME", m_Temp.Path("data"));
        extra.emplace_back("HOME", m_Temp.Path("data"));
        return extra;
    }
    GameRun Run(std::vector<std::pair<std::string, std::string>> extra, const std::string& logName = "log.txt") {
        return RunGame(m_Program, m_Temp.Path("elsewhere"), m_Temp.Path(logName), Environment(std::move(extra)));
    }
    const std::string& Program() const { return m_Program; }
    std::string Path(const std::string& relative) const { return m_Temp.Path(relative); }
    void Write(const std::string& relative, std::string_view bytes) const { m_Temp.Write(relative, bytes); }

private:
    ZarnelTest::TempFolder m_Temp;
    std::string m_Program;
};

// The engine's start-up logs its device profile first; a build whose root
// does not start its services yet ends right after creating the root.
bool SkipWithoutEngineStartUp(const GameRun& run) {
    return run.log.find("Configuring for") == std::string::npos &&
           run.log.find("Device is not set.") != std::string::npos;
}

#define REQUIRE_ENGINE_START_UP(run)                      \
    if (SkipWithoutEngineStartUp(run))                    \
    GTEST_SKIP() << "the engine root of this build does " \
                    "not start its services"

// The index of the first line at or after `from` whose message holds the
// text; -1 when none.
long Find(const std::vector<LogLine>& lines, const std::string& text, long from = 0) {
    for (size_t i = size_t(std::max(from, 0L)); i < lines.size(); ++i)
        if (lines[i].message.find(text) != std::string::npos) return long(i);
    return -1;
}

// Error lines of other parts of the engine that a start of this game
// folder still writes; each is a fault of its own part, not of the host.
const char* const kKnownEngineErrors[] = {
    "ProfileManager: Failed to create global configuration file.",
    // The device back end logs its read-back surface as an error.
    "Renderer: Creating new mem surface",
    // The project finalises its start-up node's hierarchy twice at load.
    "Attempt to finalize already finalized hierarchy!",
};

std::vector<std::string> UnexpectedErrors(const std::vector<LogLine>& lines) {
    std::vector<std::string> errors;
    for (const LogLine& line : lines) {
        if (line.kind != 'E') continue;
        bool known = false;
        for (const char* text : kKnownEngineErrors) known = known || line.message.find(text) == 0;
        if (!known) errors.push_back(line.message);
    }
    return errors;
}

// Whether some process holds a lock on a file of the folder (the game's
// single-instance lock is the only file of its private runtime folder).
bool FolderHoldsLockedFile(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        struct stat info {};
        if (::stat(entry.path().c_str(), &info) != 0) continue;
        std::ifstream locks("/proc/locks");
        std::string line;
        const std::string inode = ":" + std::to_string(info.st_ino) + " ";
        while (std::getline(locks, line))
            if (line.find("FLOCK") != std::string::npos && line.find(inode) != std::string::npos) return true;
    }
    return false;
}

TEST(GameRun, ThreeHundredFramesThenAnOrderlyShutDown) {
    GameFolder folder;
    const std::string picture = folder.Path("frame.png");
    const GameRun run = folder.Run({{"ZARNEL_HOST_FRAMES", "300"}, {"ZARNEL_HOST_PICTURE", picture}});
    REQUIRE_ENGINE_START_UP(run);
    EXPECT_EQ(run.exitCode, 0) << run.log;
    const auto lines = ParseLog(run.log);
    // The 768-line offscreen screen chooses the plain profile.
    const long profile = Find(lines, "Configuring for \"windows\" device.");
    const long core = Find(lines, "Core was successfully initialized.", profile);
    const long loaded = Find(lines, "Project file \"fixture.morlproject\" was loaded successfully.", core);
    const long reset = Find(lines, "Timer was reseted.", loaded);
    const long limit = Find(lines, "Frame limit 300 reached.", reset);
    const long written = Find(lines, "Presented frame written to", limit);
    const long closing = Find(lines, "Closing the game window.", written);
    EXPECT_GE(profile, 0) << run.log;
    EXPECT_GT(core, profile);
    EXPECT_GT(loaded, core);
    EXPECT_GT(reset, loaded);
    EXPECT_GT(limit, reset);
    EXPECT_GT(written, limit);
    EXPECT_GT(closing, written);
    EXPECT_TRUE(UnexpectedErrors(lines).empty()) << ::testing::PrintToString(UnexpectedErrors(lines));
    EXPECT_TRUE(fs::exists(picture));
    EXPECT_GT(fs::file_size(picture), 0u);
}

TEST(GameRun, WithoutOpenGLTheNullBackEndStillRuns) {
    GameFolder folder;
    const GameRun run = folder.Run({{"SDL_VIDEODRIVER", "dummy"}, {"ZARNEL_HOST_FRAMES", "60"}});
    REQUIRE_ENGINE_START_UP(run);
    EXPECT_EQ(run.exitCode, 0) << run.log;
    const auto lines = ParseLog(run.log);
    EXPECT_GE(Find(lines, "Window without OpenGL"), 0) << run.log;
    EXPECT_GT(Find(lines, "Closing the game window.", Find(lines, "Frame limit 60 reached.")), 0) << run.log;
}

TEST(GameRun, WithoutAnAudioDeviceTheGameRunsSilent) {
    GameFolder folder;
    const GameRun run = folder.Run({{"SDL_AUDIODRIVER", "no-such-driver"}, {"ZARNEL_HOST_FRAMES", "60"}});
    REQUIRE_ENGINE_START_UP(run);
    EXPECT_EQ(run.exitCode, 0) << run.log;
    const auto lines = ParseLog(run.log);
    EXPECT_GT(Find(lines, "Closing the game window.", Find(lines, "Frame limit 60 reached.")), 0) << run.log;
}

TEST(GameRun, AMissingProjectEndsStartUp) {
    GameFolder folder("missing.morlproject");
    const GameRun run = folder.Run({{"ZARNEL_HOST_FRAMES", "10"}});
    REQUIRE_ENGINE_START_UP(run);
    EXPECT_EQ(run.exitCode, 255) << run.log;  // -1
    const auto lines = ParseLog(run.log);
    EXPECT_GE(Find(lines, "Failed to load project \"missing.morlproject\"."), 0) << run.log;
    EXPECT_LT(Find(lines, "Timer was reseted."), 0);
}

TEST(GameRun, APacksOnlyStartWithoutPackagesLogsTheMessage) {
    // Without the option that allows a loose "Game" folder, the game wants
    // its packages and finds none.
    GameFolder folder("fixture.morlproject", false);
    const GameRun run = folder.Run({{"ZARNEL_HOST_FRAMES", "10"}});
    REQUIRE_ENGINE_START_UP(run);
    EXPECT_EQ(run.exitCode, 255) << run.log;
    EXPECT_NE(run.log.find("Data corrupted. Please reinstall the application."), std::string::npos) << run.log;
}

TEST(GameRun, ASecondInstanceIsRefusedAndSigtermEndsTheFirstInOrder) {
    GameFolder folder;
    GameProcess first(folder.Program(), folder.Path("elsewhere"), folder.Path("first.txt"), folder.Environment({}));
    ASSERT_TRUE(first.Started());
    // The log reaches its file only at the end; the lock shows that the
    // first copy has started its game.
    bool running = false;
    for (int i = 0; i < 3000 && !running && !first.HasEnded(); ++i) {
        running = FolderHoldsLockedFile(folder.Path("run"));
        if (!running) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!running) {
        GameRun ended = first.Finish(10000);
        REQUIRE_ENGINE_START_UP(ended);
        FAIL() << ended.log;
    }
    const GameRun second = folder.Run({{"ZARNEL_HOST_FRAMES", "10"}}, "second.txt");
    EXPECT_EQ(second.exitCode, 255) << second.log;
    const auto secondLines = ParseLog(second.log);
    EXPECT_GE(Find(secondLines, "Another instance of an application is already running. Application will be closed."),
              0)
        << second.log;
    EXPECT_LT(Find(secondLines, "Timer was reseted."), 0);

    first.Signal(SIGTERM);
    const GameRun firstRun = first.Finish(60000);
    EXPECT_EQ(firstRun.exitCode, 0) << firstRun.log;
    const auto lines = ParseLog(firstRun.log);
    EXPECT_GT(Find(lines, "Closing the game window.", Find(lines, "Timer was reseted.")), 0) << firstRun.log;
}

// An X server of the test's own (Xvfb on a display number it chooses);
// Started() is false without one.
class XServer {
public:
    XServer() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        const std::string fd = std::to_string(fds[1]);
        m_Pid = ::fork();
        if (m_Pid == 0) {
            ::close(fds[0]);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string number;
        char c = 0;
        while (m_Pid > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (!number.empty()) m_Display = ":" + number;
    }
    ~XServer() {
        if (m_Pid <= 0) return;
        ::kill(m_Pid, SIGTERM);
        ::waitpid(m_Pid, nullptr, 0);
    }
    bool Started() const { return !m_Display.empty(); }
    const std::string& Display() const { return m_Display; }

private:
    pid_t m_Pid = -1;
    std::string m_Display;
};

// The processes descending from the one given, from /proc.
std::vector<pid_t> Descendants(pid_t ancestor) {
    std::vector<std::pair<pid_t, pid_t>> parents;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string text;
        if (!std::getline(stat, text)) continue;
        const size_t close = text.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(text.substr(close + 2));
        char state = 0;
        pid_t parent = 0;
        rest >> state >> parent;
        if (state != 'Z') parents.emplace_back(pid_t(std::stol(name)), parent);
    }
    std::vector<pid_t> found{ancestor};
    for (size_t i = 0; i < found.size(); ++i)
        for (const auto& [pid, parent] : parents)
            if (parent == found[i]) found.push_back(pid);
    found.erase(found.begin());
    return found;
}

bool IsRunning(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return false;
    const size_t close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
}

// A second copy refused on a real display shows its box ("Another instance
// of application is running!"): SIGTERM and SIGINT end the copy within a
// second, without the click, and neither they nor SIGKILL leave a process of
// the box (SDL's X11 box forks a helper) behind.
TEST(GameRun, TheRefusedSecondCopysBoxNeitherBlocksNorOutlivesItsEnd) {
    XServer x;
    if (!x.Started()) GTEST_SKIP() << "no X server (Xvfb) to show the box on";
    GameFolder folder;
    GameProcess first(folder.Program(), folder.Path("elsewhere"), folder.Path("first.txt"), folder.Environment({}));
    ASSERT_TRUE(first.Started());
    bool running = false;
    for (int i = 0; i < 3000 && !running && !first.HasEnded(); ++i) {
        running = FolderHoldsLockedFile(folder.Path("run"));
        if (!running) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!running) {
        GameRun ended = first.Finish(10000);
        REQUIRE_ENGINE_START_UP(ended);
        FAIL() << ended.log;
    }
    for (int signal : {SIGTERM, SIGINT, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        const std::string logName = "second-" + std::to_string(signal) + ".txt";
        // SDL's X11 video keeps an allocation of the session bus to the end
        // of the process: leak checks would end the copy before its log is
        // written out.
        GameProcess second(folder.Program(), folder.Path("elsewhere"), folder.Path(logName),
                           folder.Environment({{"DISPLAY", x.Display()},
                                               {"SDL_VIDEODRIVER", "x11"},
                                               {"ZARNEL_HEADLESS", ""},
                                               {"ZARNEL_HOST_FRAMES", "10"},
                                               {"ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1"}}));
        ASSERT_TRUE(second.Started());
        // The box's processes appear once the copy has been refused; half a
        // second later the box is up.
        for (int i = 0; i < 1500 && Descendants(second.Pid()).empty() && !second.HasEnded(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        // On a loaded machine the first child seen may be a passing helper of
        // the box's start: look again until the box's own process is there.
        std::vector<pid_t> box = Descendants(second.Pid());
        for (int i = 0; i < 500 && box.empty() && !second.HasEnded(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            box = Descendants(second.Pid());
        }
        ASSERT_FALSE(box.empty()) << second.Log();
        ASSERT_FALSE(second.HasEnded()) << "the box waits for its click";

        // A sanitized copy on a loaded two-core machine takes more than a
        // second to wind down; a box that blocked the end would hold it for
        // good, so three seconds still tell the two apart.
        const auto sent = std::chrono::steady_clock::now();
        const auto bound = std::chrono::seconds(3);
        second.Signal(signal);
        while (!second.HasEnded() && std::chrono::steady_clock::now() - sent < bound)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_TRUE(second.HasEnded()) << "still running three seconds after the signal";
        while (std::chrono::steady_clock::now() - sent < bound) {
            bool any = false;
            for (pid_t pid : box) any = any || IsRunning(pid);
            if (!any) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (pid_t pid : box) {
            EXPECT_FALSE(IsRunning(pid)) << "process " << pid << " of the box is left";
            if (IsRunning(pid)) ::kill(pid, SIGKILL);
        }
        const GameRun run = second.Finish(5000);
        if (signal != SIGKILL)
            EXPECT_NE(run.log.find("Another instance of application is running!"), std::string::npos) << run.log;
    }
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Finish(60000).exitCode, 0);
}

// A project whose view is wider than the offscreen screen: the 1024 x 768
// window shows a 1280 x 768 view letterboxed (its narrowest aspect is 5:3).
constexpr const char* kWideViewProject = R"(<?xml version="1.0"?>
<HIERARCHY>
  <OBJECT CLASSNAME="CProject" GUID="1701147236:1:2:0:0:0:0:0:0:0:1" NAME="Fixture">
    <SCHEMA>
      <PROPERTY NAME="StartUp Hierarchy">1701147236:1:2:0:0:0:0:0:0:0:2</PROPERTY>
      <PROPERTY NAME="Game name">fixture</PROPERTY>
      <PROPERTY NAME="Native Resolution">1</PROPERTY>
      <PROPERTY NAME="Min Clip Aspect">1.66667</PROPERTY>
    </SCHEMA>
    <OBJECT CLASSNAME="CProject_Hierarchy" GUID="1701147236:1:2:0:0:0:0:0:0:0:2" NAME="Start">
      <SCHEMA>
        <PROPERTY NAME="Filename">start.morlmap</PROPERTY>
        <PROPERTY NAME="Is Main Menu">1</PROPERTY>
      </SCHEMA>
    </OBJECT>
  </OBJECT>
</HIERARCHY>
)";

// A scene whose visible rectangle is the whole 1280 x 768 view (it may
// take the view's aspect), filled with one picture of that size.
constexpr const char* kPictureMap = R"(<?xml version="1.0"?>
<HIERARCHY>
  <OBJECT CLASSNAME="CHierarchyRoot" GUID="1701147236:1:2:0:0:0:0:0:0:0:16" NAME="Root">
    <OBJECT CLASSNAME="CNonWideScene2D" GUID="1701147236:1:2:0:0:0:0:0:0:0:17" NAME="Scene">
      <SCHEMA>
        <PROPERTY NAME="Visible rect.Top left">0:0</PROPERTY>
        <PROPERTY NAME="Visible rect.Bottom right">1280:768</PROPERTY>
        <PROPERTY NAME="Visible rect.Allow deformation">1</PROPERTY>
      </SCHEMA>
      <OBJECT CLASSNAME="CPanel" GUID="1701147236:1:2:0:0:0:0:0:0:0:18" NAME="Picture">
        <SCHEMA>
          <PROPERTY NAME="Texture Name">edges.png</PROPERTY>
          <PROPERTY NAME="Width">1280</PROPERTY>
          <PROPERTY NAME="Height">768</PROPERTY>
        </SCHEMA>
      </OBJECT>
    </OBJECT>
  </OBJECT>
</HIERARCHY>
)";

// 1280 x 768: a red band down the left edge, a blue one down the right and
// green between, so that a crop loses a band and a wrong scale changes one.
std::string EdgesPicture() {
    constexpr int kWidth = 1280, kHeight = 768, kBand = 128;
    std::vector<unsigned char> rgb(size_t(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            unsigned char* p = rgb.data() + (size_t(y) * kWidth + x) * 3;
            p[0] = x < kBand ? 255 : 0;
            p[1] = x >= kBand && x < kWidth - kBand ? 255 : 0;
            p[2] = x >= kWidth - kBand ? 255 : 0;
        }
    std::string png;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
        },
        &png, kWidth, kHeight, 3, rgb.data(), kWidth * 3);
    return png;
}

// The smallest rectangle holding every pixel the test asks about.
struct PixelBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    void Add(int x, int y) {
        left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
    }
    bool Empty() const { return right < 0; }
};

TEST(GameRun, AWindowSmallerThanTheViewShowsTheWholeViewLetterboxed) {
    GameFolder folder;
    folder.Write("game/Game/fixture.morlproject", kWideViewProject);
    folder.Write("game/Game/start.morlmap", kPictureMap);
    folder.Write("game/Game/edges.png", EdgesPicture());
    const std::string picture = folder.Path("frame.png");
    const GameRun run = folder.Run({{"ZARNEL_HOST_FRAMES", "20"}, {"ZARNEL_HOST_PICTURE", picture}});
    REQUIRE_ENGINE_START_UP(run);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("    intermTexSize: 1280,768"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("    intermTexFitToWindow: 0"), std::string::npos) << run.log;
    // The view's target changes every frame; none of them is refused.
    EXPECT_EQ(run.log.find("DoSetRenderTarget"), std::string::npos) << run.log;

    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(picture.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << picture;
    ASSERT_EQ(width, 1024);
    ASSERT_EQ(height, 768);
    PixelBox drawn, red, green, blue;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = pixels + (size_t(y) * width + x) * 4;
            const bool r = p[0] > 160, g = p[1] > 160, b = p[2] > 160;
            if (r || g || b) drawn.Add(x, y);
            if (r && !g && !b) red.Add(x, y);
            if (g && !r && !b) green.Add(x, y);
            if (b && !r && !g) blue.Add(x, y);
        }
    stbi_image_free(pixels);
    ASSERT_FALSE(red.Empty());
    ASSERT_FALSE(green.Empty());
    ASSERT_FALSE(blue.Empty());
    // The whole view, scaled by 0.8 to 1024 x 614 between bars of 77 lines:
    // each band keeps its 102 scaled columns at its own edge.
    const int tolerance = 3;
    EXPECT_NEAR(drawn.top, 77, tolerance);
    EXPECT_NEAR(drawn.bottom, 690, tolerance);
    EXPECT_EQ(drawn.left, 0);
    EXPECT_EQ(drawn.right, 1023);
    EXPECT_EQ(red.left, 0);
    EXPECT_NEAR(red.right + 1, 102, tolerance);
    EXPECT_EQ(blue.right, 1023);
    EXPECT_NEAR(blue.right - blue.left + 1, 102, tolerance);
    EXPECT_NEAR(green.bottom - green.top, 613, tolerance);
}

// The demo game beside the built executable (its option file is there when
// the demo's data was copied): its first frames show the main menu.
TEST(GameRun, TheDemoShowsItsMainMenuPicture) {
    const std::string program = ZARNEL_GAME_EXECUTABLE;
    if (!fs::exists(program + ".morl")) GTEST_SKIP() << "no demo data beside " << program;
    ZarnelTest::TempFolder temp("demo-run", ZARNEL_GAME_TEST_ROOT);
    temp.MakeFolder("run");
    ::chmod(temp.Path("run").c_str(), 0700);
    const std::string picture = temp.Path("frame.png");
    const GameRun run = RunGame(program, temp.Root(), temp.Path("log.txt"),
                                {{"ZARNEL_HOST_FRAMES", "30"},
                                 {"ZARNEL_HOST_PICTURE", picture},
                                 {"XDG_RUNTIME_DIR", temp.Path("run")},
                                 {"XDG_DATA_HOME", temp.Path("data")},
                                 {"HOME", temp.Path("data")}});
    REQUIRE_ENGINE_START_UP(run);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(picture.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << picture;
    // A drawn picture, not a cleared window: many colours, few black pixels.
    std::set<uint32_t> colours;
    size_t black = 0;
    for (int i = 0; i < width * height; ++i) {
        const unsigned char* p = pixels + size_t(i) * 4;
        colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
        black += p[0] < 8 && p[1] < 8 && p[2] < 8;
    }
    stbi_image_free(pixels);
    EXPECT_GT(width, 0);
    EXPECT_GT(colours.size(), 16u);
    EXPECT_LT(black, size_t(width) * size_t(height) / 10);
}

// A 4:3 screen gives the wide demo project a 4:3 view (its narrowest clip
// aspect allows it), so the 1024 x 768 menu fills the window at 1:1 (with
// the first start's name dialog over its middle, half a second after the
// start: the run lasts a few seconds): the read-back must be the menu
// picture itself, not a widened left part of it.
TEST(GameRun, TheDemoMenuFillsAFourToThreeWindowWhole) {
    const std::string program = ZARNEL_GAME_EXECUTABLE;
    if (!fs::exists(program + ".morl")) GTEST_SKIP() << "no demo data beside " << program;
    ZarnelTest::TempFolder temp("demo-whole", ZARNEL_GAME_TEST_ROOT);
    temp.MakeFolder("run");
    ::chmod(temp.Path("run").c_str(), 0700);
    const std::string picture = temp.Path("frame.png");
    const GameRun run = RunGame(program, temp.Root(), temp.Path("log.txt"),
                                {{"ZARNEL_HOST_FRAMES", "400"},
                                 {"ZARNEL_HOST_PICTURE", picture},
                                 {"XDG_RUNTIME_DIR", temp.Path("run")},
                                 {"XDG_DATA_HOME", temp.Path("data")},
                                 {"HOME", temp.Path("data")}});
    REQUIRE_ENGINE_START_UP(run);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("    window size: 1024,768"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("    intermTexSize: 1024,768"), std::string::npos) << run.log;

    const std::string menuPath = (fs::path(program).parent_path() / "Game" / "mainmenu.png").string();
    int menuWidth = 0, menuHeight = 0, width = 0, height = 0, channels = 0;
    unsigned char* menu = stbi_load(menuPath.c_str(), &menuWidth, &menuHeight, &channels, 4);
    ASSERT_NE(menu, nullptr) << menuPath;
    unsigned char* pixels = stbi_load(picture.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << picture;
    ASSERT_EQ(width, 1024);
    ASSERT_EQ(height, 768);
    ASSERT_EQ(menuWidth, width);
    ASSERT_EQ(menuHeight, height);
    auto at = [](const unsigned char* image, int x, int y) {
        const unsigned char* p = image + (size_t(y) * 1024 + size_t(x)) * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    auto near = [](std::array<int, 3> a, std::array<int, 3> b) {
        return std::abs(a[0] - b[0]) <= 8 && std::abs(a[1] - b[1]) <= 8 && std::abs(a[2] - b[2]) <= 8;
    };
    // Points that a crop or a widened copy moves: the moon's centre and its
    // left and right rims, the window's right edge beside it (sky, not moon),
    // the top band, the title band's left end and the hills at the corners.
    const int points[][2] = {{860, 300}, {795, 300}, {925, 300}, {1020, 300}, {1023, 10},
                             {512, 5},   {20, 130},  {20, 199},  {0, 767},    {1023, 767}};
    for (const auto& point : points)
        EXPECT_TRUE(near(at(pixels, point[0], point[1]), at(menu, point[0], point[1])))
            << "at " << point[0] << "," << point[1];
    // And the whole picture outside the menu's widgets (the title and caption
    // lines, the three buttons, and the name dialog of a first start with its
    // frame, which draw over it): almost every pixel as in the menu picture.
    const int widgets[][4] = {{0, 70, 1024, 196},   {0, 222, 1024, 262},  {392, 420, 632, 512},
                              {392, 540, 632, 632}, {392, 660, 632, 752}, {300, 222, 724, 546}};
    auto covered = [&widgets](int x, int y) {
        for (const auto& w : widgets)
            if (x >= w[0] && x < w[2] && y >= w[1] && y < w[3]) return true;
        return false;
    };
    size_t compared = 0, differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (covered(x, y)) continue;
            ++compared;
            differing += !near(at(pixels, x, y), at(menu, x, y));
        }
    EXPECT_GT(compared, size_t(width) * size_t(height) / 2);
    EXPECT_LT(differing, compared / 100);
    // A first start: the name dialog stands over the menu, its dark body
    // where the sky was.
    EXPECT_NE(run.log.find("ShowDialog: NewPlayer"), std::string::npos) << run.log;
    const std::array<int, 3> body = at(pixels, 332, 284), sky = at(menu, 332, 284);
    EXPECT_LT(body[0] + body[1] + body[2] + 60, sky[0] + sky[1] + sky[2]) << "the dialog's body over the sky";
    stbi_image_free(pixels);
    stbi_image_free(menu);
}

}  // namespace
