// The demo's main menu tried as a new player tries it, in the real
// application beside this program: the title, the caption and the button's
// caption are drawn in their fonts (read back from the presented frame), the
// "PLAY" button lights up under the pointer with its "over" sound, and its
// click plays the click sound and switches to the courtyard, where the
// courtyard's logic logs its first visit and, a second later, fades in the
// welcome line. (The first start's name dialog: DemoNameTest.cpp; the
// in-game menu: DemoInGameMenuTest.cpp.)
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/Support/Host/HostTestSupport.h"
#include "Tests/Support/LogCapture.h"

#include "Audio/Source/Audio2/SfxBase.h"
#include "Core/Source/Audio/MechanicsSound.h"
#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Button.h"
#include "Core/Source/Widgets/Label.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"
#include "platform/shell/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace demomenu {
namespace {

using HostTest::kPlayX;
using HostTest::kPlayY;

constexpr int kStepLimit = 300;

// The menu's widgets, as its map places them on the 1024 x 768 picture.
struct Area {
    int left, top, right, bottom;
};
constexpr Area kTitleArea{0, 70, 1024, 196};
constexpr Area kCaptionArea{0, 222, 1024, 262};
constexpr Area kWelcomeArea{0, 100, 1024, 140};  // the courtyard's welcome line, under its title
constexpr Area kButtonFill{400, 428, 624, 504};  // inside the pictures' frames
// A point of the button's fill left of its caption.
constexpr int kFillX = 404, kFillY = 466;

int Channel(uint32_t colour, int shift) { return int((colour >> shift) & 0xFFu); }

bool Near(uint32_t colour, int red, int green, int blue, int tolerance = 12) {
    return std::abs(Channel(colour, 16) - red) <= tolerance && std::abs(Channel(colour, 8) - green) <= tolerance &&
           std::abs(Channel(colour, 0) - blue) <= tolerance;
}

bool IsLight(uint32_t colour) {
    return Channel(colour, 16) > 200 && Channel(colour, 8) > 200 && Channel(colour, 0) > 200;
}

template <class Test>
int Count(const HostTest::PresentedFrame& frame, const Area& area, Test test) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) count += frame.Has(x, y) && test(frame.At(x, y));
    return count;
}

// Text pixels of the frame in each area: the title's dark brown on the gold
// band, light caption pixels on the sky, the button caption's light green on
// its fill.
struct TextPixels {
    bool read = false;
    int title = 0;
    int caption = 0;
    int button = 0;
    uint32_t fill = 0;
};

TextPixels ReadTextPixels() {
    TextPixels pixels;
    HostTest::PresentedFrame frame;
    if (!HostTest::ReadPresentedFrame(frame) || frame.width != 1024 || frame.height != 768) return pixels;
    pixels.read = true;
    pixels.title = Count(frame, kTitleArea, [](uint32_t c) { return Near(c, 70, 30, 20, 24); });
    pixels.caption = Count(frame, kCaptionArea, IsLight);
    pixels.button = Count(frame, kButtonFill, [](uint32_t c) { return Near(c, 236, 246, 236, 16); });
    pixels.fill = frame.At(kFillX, kFillY) & 0xFFFFFFu;
    return pixels;
}

template <class T>
std::shared_ptr<T> FindInCurrentMap(const std::shared_ptr<zk::CProject>& project, const std::string& name) {
    auto map = project ? std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy()) : nullptr;
    if (!map) return nullptr;
    std::vector<zk::HierarchyObjectPtr> all;
    map->GetAllObjects(all);
    for (const zk::HierarchyObjectPtr& object : all)
        if (zk::CHierarchyObject* held = zk::CHierarchyObject::From(object); held && held->GetName() == name)
            return zk::rtti_pointer_cast<T>(held->GetSelf());
    return nullptr;
}

std::string CurrentNodeName(const std::shared_ptr<zk::CProject>& project) {
    std::shared_ptr<zk::CProject_Hierarchy> node = project ? project->GetCurrentNode() : nullptr;
    return node ? node->GetName() : std::string();
}

struct Seen {
    bool gaveUp = false;
    TextPixels menu;
    TextPixels over;
    bool pointerOver = false;
    bool overSoundPlayed = false;
    // The click sound: the entry kept the instance the sound manager played,
    // whose sample was loaded with the WAV's length.
    bool clickSoundPlayed = false;
    float clickSeconds = 0.0f;
    bool enteredCourtyard = false;
    // The welcome line: hidden on entry, shown and faded in after its delay.
    bool welcomeHiddenOnEntry = false;
    bool welcomeShown = false;
    float welcomeAlpha = 0.0f;
    int welcomePixels = 0;
};

class MenuScript : public HostTest::DemoScript {
public:
    MenuScript(Application& application, Seen& seen)
        : HostTest::DemoScript(application, kStepLimit, seen.gaveUp), m_Seen(seen) {}

private:
    enum class State { Menu, Hover, Switching, Courtyard, Closing };

    void PushMotion(int x, int y) const { HostTest::PushMouseMotion(WindowId(), x, y, false); }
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
                // The fonts are made on the first frames; a player looks a while.
                if (Passes() < 30 || CurrentNodeName(project) != "MainMenu") return true;
                m_Seen.menu = ReadTextPixels();
                PushMotion(kPlayX, kPlayY);
                Enter(State::Hover);
                return true;
            case State::Hover: {
                if (Passes() < 10) return true;
                std::shared_ptr<zk::CButton> button = FindInCurrentMap<zk::CButton>(project, "PlayButton");
                m_Seen.pointerOver = button && button->IsPointerOver();
                m_Seen.over = ReadTextPixels();
                HostTest::PushLeftClick(WindowId(), kPlayX, kPlayY);
                Enter(State::Switching);
                return true;
            }
            case State::Switching:
                if (CurrentNodeName(project) != "Courtyard" || project->IsSwitchingMap()) return true;
                m_Seen.enteredCourtyard = true;
                RecordClickSound();
                if (auto welcome = FindInCurrentMap<zk::CLabel>(project, "Welcome"))
                    m_Seen.welcomeHiddenOnEntry = !welcome->IsVisible();
                Enter(State::Courtyard);
                return true;
            case State::Courtyard: {
                // A second's delay and half a second's fade, at 16 ms a frame.
                if (Passes() < 110) return true;
                if (auto welcome = FindInCurrentMap<zk::CLabel>(project, "Welcome")) {
                    m_Seen.welcomeShown = welcome->IsVisible();
                    m_Seen.welcomeAlpha = welcome->GetColor().a;
                }
                HostTest::PresentedFrame frame;
                if (HostTest::ReadPresentedFrame(frame) && frame.width == 1024 && frame.height == 768)
                    m_Seen.welcomePixels =
                        Count(frame, kWelcomeArea, [](uint32_t c) { return Near(c, 40, 50, 90, 24); });
                Close();
                return false;
            }
            case State::Closing:
                return false;
        }
        return false;
    }

    void RecordClickSound() {
        std::shared_ptr<zk::CProject_MechanicsSounds> sounds = zk::CProject_MechanicsSounds::GetInstance();
        std::shared_ptr<zk::CMechanicsSound> click = sounds ? sounds->FindSound("Button_Click") : nullptr;
        if (!click || !click->GetStoredSound()) return;
        m_Seen.clickSoundPlayed = true;
        std::vector<std::shared_ptr<zk::ISoundLow>> samples;
        click->GetStoredSound()->CollectLowSounds(samples);
        if (samples.size() == 1 && samples[0]->IsLoaded()) m_Seen.clickSeconds = samples[0]->GetDuration();
    }

    Seen& m_Seen;
    State m_State = State::Menu;
};

size_t PlayLines(const zk::TestSupport::LogCapture& log, const std::string& name) {
    return log.Count("Playing mechanics sound " + name);
}

TEST(DemoMenu, CaptionsShowAndPlayLightsUpSoundsAndSwitches) {
    HostTest::PrivateFolders folders;
    zk::TestSupport::LogCapture log;
    Seen seen;
    const int exitCode = HostTest::RunDemoWith<MenuScript>(seen);
    ASSERT_NE(exitCode, HostTest::kDemoDidNotStart) << "the demo game beside this program did not start";
    EXPECT_EQ(exitCode, 0);
    ASSERT_FALSE(seen.gaveUp) << "the script did not get through its steps";

    // The captions are drawn: text pixels where the labels and the button
    // write.
    ASSERT_TRUE(seen.menu.read && seen.over.read) << "the renderer read its window back";
    EXPECT_GT(seen.menu.title, 3000) << "the title \"DEMO\" in its dark brown on the band";
    EXPECT_GT(seen.menu.caption, 800) << "the caption line under the band";
    EXPECT_GT(seen.menu.button, 600) << "\"PLAY\" on the button";

    // Under the pointer the button shows its "over" picture and plays its
    // "over" sound; the click plays the click sound and switches.
    EXPECT_TRUE(seen.pointerOver);
    EXPECT_TRUE(Near(seen.menu.fill, 40, 150, 70)) << std::hex << seen.menu.fill << ": the button's up picture";
    EXPECT_TRUE(Near(seen.over.fill, 70, 188, 100)) << std::hex << seen.over.fill << ": the button's over picture";
    EXPECT_GE(PlayLines(log, "Button_Over"), 1u);
    EXPECT_EQ(PlayLines(log, "Button_Click"), 1u);
    EXPECT_TRUE(seen.clickSoundPlayed);
    EXPECT_NEAR(seen.clickSeconds, 0.12f, 0.01f) << "button_click.wav on the audio device";
    EXPECT_TRUE(seen.enteredCourtyard);

    // The courtyard's logic object: its first-enter list logged once, its
    // enter list's delay showed the welcome line with a fade.
    EXPECT_EQ(log.Count("Courtyard: first visit"), 1u);
    EXPECT_TRUE(seen.welcomeHiddenOnEntry);
    EXPECT_TRUE(seen.welcomeShown);
    EXPECT_NEAR(seen.welcomeAlpha, 1.0f, 0.01f);
    EXPECT_GT(seen.welcomePixels, 800) << "the welcome line in dark blue on the sky";
}

}  // namespace
}  // namespace demomenu
