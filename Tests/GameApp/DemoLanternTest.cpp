// The courtyard's lantern seen as a new player sees it, in the real
// application beside this program: "PLAY" into the courtyard, where the
// lantern's looping scenario (started by the location's entry) pulses its
// alpha between 1 and 0.55 over 2.4 s and swings it a few hundredths of a
// radian about its ring; "Back" to the main menu and "PLAY" again, and the
// lantern still pulses. The alpha and the turn are read from the object each
// frame, the glass's pixels from the presented frames.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/Support/Host/HostTestSupport.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"
#include "platform/shell/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace demolantern {
namespace {

using HostTest::kPlayX;
using HostTest::kPlayY;

constexpr int kStepLimit = 400;
// Frames watched on each visit: a little over two runs of the 2.4 s
// scenario at 16 ms a frame, so that a dip and a rise are seen whatever
// time the scenario has reached when the courtyard is entered again.
constexpr int kVisitPasses = 330;
// Frames of a visit before its pixels count: the switch's fade runs out.
constexpr int kFadePasses = 40;
// Every how many frames the presented frame is read back.
constexpr int kPixelEvery = 3;
constexpr int kPassesPerRun = 150;  // 2.4 s at 16 ms

// The "Back" button's middle (the courtyard's map puts it at 32, 672,
// 160 x 64).
constexpr int kBackX = 112, kBackY = 704;
// A point of the lantern's glass above the flame, on the screen: the ring
// (its pivot) hangs at 206, 237; the glass spans 22 pixels across, so the
// swing of at most 0.06 rad moves this point 47 pixels under the ring less
// than 3 pixels sideways.
constexpr int kGlassX = 206, kGlassY = 284;
// The glass's green in lantern.png and the wall's behind it in
// courtyard.png.
constexpr double kGlassGreen = 204.0;
constexpr double kWallGreen = 92.0;

// The glow track's keys: alpha 1 at 0 s, 0.55 at 1.2 s, 1 at 2.4 s, linear.
double GlowAt(double time) {
    const double t = std::clamp(time, 0.0, 2.4);
    return t <= 1.2 ? 1.0 - 0.45 * t / 1.2 : 0.55 + 0.45 * (t - 1.2) / 1.2;
}

struct Sample {
    int visit = 0;
    int pass = 0;
    bool playing = false;
    float time = 0.0f;
    float alpha = 0.0f;
    float rotation = 0.0f;
    int green = -1;  // the glass's green in the presented frame; -1 unread
};

struct Visit {
    bool entered = false;
    bool lanternFound = false;
    std::string texture;
    bool hasImage = false;
    bool playingOnEntry = false;
    std::vector<Sample> samples;
};

struct Seen {
    bool gaveUp = false;
    Visit visits[2];
    bool backInMenu = false;
};

std::shared_ptr<zk::CHierarchy> CurrentMap(const std::shared_ptr<zk::CProject>& project) {
    return project ? std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy()) : nullptr;
}

std::string CurrentNodeName(const std::shared_ptr<zk::CProject>& project) {
    std::shared_ptr<zk::CProject_Hierarchy> node = project ? project->GetCurrentNode() : nullptr;
    return node ? node->GetName() : std::string();
}

template <class T>
std::shared_ptr<T> FindInCurrentMap(const std::shared_ptr<zk::CProject>& project, const std::string& name) {
    std::shared_ptr<zk::CHierarchy> map = CurrentMap(project);
    if (!map) return nullptr;
    std::vector<zk::HierarchyObjectPtr> all;
    map->GetAllObjects(all);
    for (const zk::HierarchyObjectPtr& object : all)
        if (zk::CHierarchyObject* held = zk::CHierarchyObject::From(object); held && held->GetName() == name)
            return zk::rtti_pointer_cast<T>(held->GetSelf());
    return nullptr;
}

int GlassGreen() {
    HostTest::PresentedFrame frame;
    if (!HostTest::ReadPresentedFrame(frame) || frame.width != 1024 || frame.height != 768) return -1;
    return int((frame.At(kGlassX, kGlassY) >> 8) & 0xFFu);
}

class LanternScript : public HostTest::DemoScript {
public:
    LanternScript(Application& application, Seen& seen)
        : HostTest::DemoScript(application, kStepLimit, seen.gaveUp), m_Seen(seen) {}

private:
    enum class State { Menu, Switching, Watching, Leaving, MenuAgain, Closing };

    void Close() {
        DemoScript::Close();
        m_State = State::Closing;
    }
    void Enter(State state) {
        m_State = state;
        RestartPasses();
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (m_State) {
            case State::Menu:
            case State::MenuAgain:
                if (Passes() < 10 || CurrentNodeName(project) != "MainMenu" || project->IsSwitchingMap()) return true;
                if (m_State == State::MenuAgain) m_Seen.backInMenu = true;
                HostTest::PushLeftClick(WindowId(), kPlayX, kPlayY);
                Enter(State::Switching);
                return true;
            case State::Switching:
                if (CurrentNodeName(project) != "Courtyard" || project->IsSwitchingMap()) return true;
                EnterCourtyard(project);
                Enter(State::Watching);
                return true;
            case State::Watching:
                Watch(project);
                if (Passes() < kVisitPasses) return true;
                if (++m_Visit == 2) {
                    Close();
                    return false;
                }
                HostTest::PushLeftClick(WindowId(), kBackX, kBackY);
                Enter(State::Leaving);
                return true;
            case State::Leaving:
                if (CurrentNodeName(project) != "MainMenu" || project->IsSwitchingMap()) return true;
                Enter(State::MenuAgain);
                return true;
            case State::Closing:
                return false;
        }
        return false;
    }

    void EnterCourtyard(const std::shared_ptr<zk::CProject>& project) {
        Visit& visit = m_Seen.visits[m_Visit];
        visit.entered = true;
        std::shared_ptr<zk::CPanel> lantern = FindInCurrentMap<zk::CPanel>(project, "Lantern");
        visit.lanternFound = lantern != nullptr;
        if (lantern) {
            visit.texture = lantern->GetTextureName();
            visit.hasImage = lantern->GetImage() && lantern->GetImage()->GetTextureName() == "lantern.png";
        }
        std::shared_ptr<zk::CScenario> glow = FindInCurrentMap<zk::CScenario>(project, "LanternGlow");
        visit.playingOnEntry = glow && glow->IsPlaying();
    }

    void Watch(const std::shared_ptr<zk::CProject>& project) {
        std::shared_ptr<zk::CPanel> lantern = FindInCurrentMap<zk::CPanel>(project, "Lantern");
        std::shared_ptr<zk::CScenario> glow = FindInCurrentMap<zk::CScenario>(project, "LanternGlow");
        if (!lantern || !glow) return;
        Sample sample;
        sample.visit = m_Visit;
        sample.pass = Passes();
        sample.playing = glow->IsPlaying();
        sample.time = glow->GetCurrentTime();
        sample.alpha = lantern->GetColor().a;
        sample.rotation = lantern->GetRotation();
        if (Passes() > kFadePasses && Passes() % kPixelEvery == 0) sample.green = GlassGreen();
        m_Seen.visits[m_Visit].samples.push_back(sample);
    }

    Seen& m_Seen;
    State m_State = State::Menu;
    int m_Visit = 0;
};

// The passes at which the scenario's time went back to the start: each is
// the end of a run and the start of the next.
std::vector<int> Restarts(const std::vector<Sample>& samples) {
    std::vector<int> passes;
    for (size_t i = 1; i < samples.size(); ++i)
        if (samples[i].time < samples[i - 1].time) passes.push_back(samples[i].pass);
    return passes;
}

// How often the alpha fell from near 1 to near 0.55 and came back.
int DipsAndRises(const std::vector<Sample>& samples) {
    int count = 0;
    bool high = false, low = false;
    for (const Sample& sample : samples) {
        if (sample.alpha >= 0.98f) {
            if (high && low) ++count;
            high = true;
            low = false;
        } else if (high && sample.alpha <= 0.57f) {
            low = true;
        }
    }
    return count;
}

void ExpectThePulse(const Visit& visit, int wantedDips) {
    ASSERT_TRUE(visit.entered);
    ASSERT_TRUE(visit.lanternFound);
    EXPECT_EQ(visit.texture, "lantern.png");
    EXPECT_TRUE(visit.hasImage) << "the lantern's picture is drawn";
    EXPECT_TRUE(visit.playingOnEntry) << "the scenario is playing as the courtyard is entered";
    ASSERT_FALSE(visit.samples.empty());

    float lowest = 1.0f, highest = 0.0f, left = 0.0f, right = 0.0f;
    int lowestGreen = 255, highestGreen = 0, pixels = 0;
    for (const Sample& sample : visit.samples) {
        SCOPED_TRACE("visit " + std::to_string(sample.visit + 1) + ", frame " + std::to_string(sample.pass));
        EXPECT_TRUE(sample.playing);
        // The glow track's linear blend at the scenario's time.
        EXPECT_NEAR(sample.alpha, GlowAt(sample.time), 0.01);
        lowest = std::min(lowest, sample.alpha);
        highest = std::max(highest, sample.alpha);
        left = std::max(left, sample.rotation);
        right = std::min(right, sample.rotation);
        if (sample.green < 0) continue;
        // What the screen shows: the glass over the wall at the alpha.
        EXPECT_NEAR(sample.green, kWallGreen + sample.alpha * (kGlassGreen - kWallGreen), 14.0);
        lowestGreen = std::min(lowestGreen, sample.green);
        highestGreen = std::max(highestGreen, sample.green);
        ++pixels;
    }
    EXPECT_NEAR(lowest, 0.55f, 0.01f);
    EXPECT_NEAR(highest, 1.0f, 0.01f);
    EXPECT_GE(DipsAndRises(visit.samples), wantedDips) << "the alpha goes down and up again";
    // The swing: 0.06 rad each way at its keys, never much past them.
    EXPECT_NEAR(left, 0.06f, 0.006f);
    EXPECT_NEAR(right, -0.06f, 0.006f);
    EXPECT_GT(pixels, 30) << "the renderer read its window back";
    EXPECT_GT(highestGreen - lowestGreen, 35) << "the pulse shows on the screen";
}

TEST(DemoLantern, TheLanternPulsesInALoopAndStillDoesAfterAReturn) {
    HostTest::PrivateFolders folders;
    zk::TestSupport::LogCapture log;
    Seen seen;
    const int exitCode = HostTest::RunDemoWith<LanternScript>(seen);
    ASSERT_NE(exitCode, HostTest::kDemoDidNotStart) << "the demo game beside this program did not start";
    EXPECT_EQ(exitCode, 0);
    ASSERT_FALSE(seen.gaveUp) << "the script did not get through its steps";

    {
        SCOPED_TRACE("first visit");
        ExpectThePulse(seen.visits[0], 2);
        // Two ends of a run, one run apart: the scenario loops.
        const std::vector<int> restarts = Restarts(seen.visits[0].samples);
        ASSERT_EQ(restarts.size(), 2u);
        EXPECT_NEAR(restarts[1] - restarts[0], kPassesPerRun, 2);
    }
    EXPECT_TRUE(seen.backInMenu) << "\"Back\" led to the main menu";
    {
        SCOPED_TRACE("second visit");
        ExpectThePulse(seen.visits[1], 1);
        EXPECT_GE(Restarts(seen.visits[1].samples).size(), 1u);
    }
    // The lantern's data loads and plays without a word: no warning or error
    // names its objects, its picture or a scenario.
    for (char kind : {'w', 'e'})
        for (const std::string& line : log.Messages(kind))
            for (const char* word : {"antern", "cenario", "Track", "Glow", "Swing"})
                EXPECT_EQ(line.find(word), std::string::npos) << kind << ": " << line;
}

}  // namespace
}  // namespace demolantern
