// The courtyard's flickering flame and the in-game menu's border, seen as a
// player sees them in the real application beside this program. "PLAY" into
// the courtyard: the lantern's flame glow (a fader, a child of the lantern)
// wavers between its 0.5 and 0.9 alpha as the fader's three sines say, frame
// by frame, swings with the lantern, and the screen shows its orange over the
// flame at that alpha. Escape then opens the in-game menu, whose nine-part
// frame draws its gold band and corner studs just outside the menu's
// picture. The fader's alpha is read from the object, the colours from the
// presented frames.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/Support/Host/HostTestSupport.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/Dialogs/InGameMenuDialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Fader.h"
#include "Core/Source/Widgets/Frame.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"
#include "platform/shell/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace demoflicker {
namespace {

using HostTest::kPlayX;
using HostTest::kPlayY;

constexpr int kStepLimit = 400;
// Frames the glow is watched: a little over three seconds at 16 ms a frame,
// six periods of the fader's main wave.
constexpr int kWatchPasses = 200;
// Frames a step waits for the switch's or the dialog's fade to run out.
constexpr int kSettlePasses = 40;
constexpr float kFrameStep = 0.016f;

// The glow's fields in the courtyard's map.
constexpr float kMinFade = 0.5f, kMaxFade = 0.9f, kRandomize = 0.6f, kFrequency = 2.0f;
constexpr double kTwoPi = 6.283185307179586;

// The alpha the fader gives after running `elapsed` seconds, from its main
// wave and two slower ones of the random phases it drew on load.
double FaderAlpha(double elapsed, double second, double third, double multiplier) {
    const double e = kTwoPi * elapsed * kFrequency;
    const double waves =
        std::sin(e) + kRandomize * std::sin(0.5 * e + second) + kRandomize * kRandomize * std::sin(0.33333 * e + third);
    return (waves * multiplier + 1.0) * 0.5 * (kMaxFade - kMinFade) + kMinFade;
}

// lantern_glow.png: 29 x 29, its even middle (alpha 210) round the centre of
// pixel (14, 14). A child's position counts from its parent's pivot: at
// -14, 50 from the lantern's ring (28, 5) the glow's corner is at 14, 55 of
// lantern.png, and its middle on the middle of the flame's bright heart,
// pixel (28, 69).
constexpr double kGlowMiddle = 14.5;
constexpr double kGlowMiddleAlpha = 210.0 / 255.0;
constexpr double kGlowBlue = 64.0;
// The blue of the flame's heart in lantern.png and of the wall behind it in
// courtyard.png.
constexpr double kFlameBlue = 226.0;
constexpr double kWallBlue = 70.0;
// Where the flame's heart hangs while the lantern is at rest: the ring (its
// pivot, 28, 5 of the picture) at 206, 237.
constexpr double kRestX = 206.5, kRestY = 301.5;

// The "PAUSED" menu: its picture at 312, 234, 400 x 300; the frame round it
// at 12 units outside, 424 x 324, its band 12 pixels thick.
constexpr int kFrameLeft = 300, kFrameTop = 222, kFrameRight = 724, kFrameBottom = 546;
constexpr int kBand = 12;
constexpr int kMenuMiddleX = 512, kMenuMiddleY = 384;
// The band's colours (make_pictures.py) as 0xRRGGBB, outside in.
constexpr uint32_t kDark = 0x462E14u, kGold = 0xC48C2Cu, kLight = 0xECC460u;
constexpr std::array<uint32_t, kBand> kBandRows = {kDark,  kDark,  kGold, kGold, kLight, kLight,
                                                   kLight, kLight, kGold, kGold, kDark,  kDark};
// A point of the menu picture's own light frame, just inside the border.
constexpr int kPictureFrameX = 315;
constexpr uint32_t kPictureFrameColour = 0xE6DCAAu;

int Channel(uint32_t colour, int shift) { return int((colour >> shift) & 0xFFu); }

bool Near(uint32_t colour, uint32_t wanted, int tolerance = 12) {
    for (int shift : {16, 8, 0})
        if (std::abs(Channel(colour, shift) - Channel(wanted, shift)) > tolerance) return false;
    return true;
}

std::string Hex(uint32_t colour) {
    char text[16];
    std::snprintf(text, sizeof text, "#%06X", unsigned(colour & 0xFFFFFFu));
    return text;
}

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

std::shared_ptr<zk::CDialog> ShownMenu(const std::shared_ptr<zk::CProject>& project) {
    std::shared_ptr<zk::CHierarchy> map = CurrentMap(project);
    std::shared_ptr<zk::CDialog> top = map ? map->GetTopDialog() : nullptr;
    if (!project->IsInGameMenuDialogShown() || !top ||
        !top->IsExactKindOf(zk::CInGameMenuDialog::GetStaticTypeInfo().get()))
        return nullptr;
    return top;
}

struct GlowSample {
    int pass = 0;
    float alpha = 0.0f;
    float absoluteAlpha = 0.0f;
    float elapsed = 0.0f;
    float lanternAlpha = 0.0f;
    double middleX = 0.0, middleY = 0.0;  // the glow's middle on the screen
    int blue = -1;                        // the presented frame's blue there; -1 unread
};

struct GlowSeen {
    bool found = false;
    std::string parent;
    std::string texture;
    bool hasImage = false;
    bool active = false;
    float minFade = 0, maxFade = 0, randomize = 0, frequency = 0;
    float second = 0, third = 0, multiplier = 0;
    std::vector<GlowSample> samples;
};

// The band across each edge and a spot of each corner stud.
struct BorderSeen {
    bool read = false;
    std::array<std::array<uint32_t, kBand>, 4> edges{};  // top, bottom, left, right; outside in
    std::array<uint32_t, 4> corners{};                   // top left, top right, bottom left, bottom right
    uint32_t pictureFrame = 0;
};

BorderSeen ReadBorder() {
    BorderSeen seen;
    HostTest::PresentedFrame frame;
    if (!HostTest::ReadPresentedFrame(frame) || frame.width != 1024 || frame.height != 768) return seen;
    seen.read = true;
    for (int i = 0; i < kBand; ++i) {
        seen.edges[0][i] = frame.At(kMenuMiddleX, kFrameTop + i) & 0xFFFFFFu;
        seen.edges[1][i] = frame.At(kMenuMiddleX, kFrameBottom - 1 - i) & 0xFFFFFFu;
        seen.edges[2][i] = frame.At(kFrameLeft + i, kMenuMiddleY) & 0xFFFFFFu;
        seen.edges[3][i] = frame.At(kFrameRight - 1 - i, kMenuMiddleY) & 0xFFFFFFu;
    }
    // Four pixels in from each outer corner: the stud's gold.
    const int near[2][2] = {{kFrameLeft + 4, kFrameTop + 4}, {kFrameRight - 5, kFrameBottom - 5}};
    for (int corner = 0; corner < 4; ++corner)
        seen.corners[corner] = frame.At(near[corner % 2][0], near[corner / 2][1]) & 0xFFFFFFu;
    seen.pictureFrame = frame.At(kPictureFrameX, kMenuMiddleY) & 0xFFFFFFu;
    return seen;
}

struct FrameSeen {
    bool found = false;
    float width = 0, height = 0;
    float x = 0, y = 0;  // its absolute position
    std::array<std::string, zk::CFrame::kPartCount> textures;
    std::array<bool, zk::CFrame::kPartCount> images{};
};

struct Seen {
    bool gaveUp = false;
    GlowSeen glow;
    BorderSeen beforeMenu;
    BorderSeen inMenu;
    FrameSeen frame;
};

class FlickerScript : public HostTest::DemoScript {
public:
    FlickerScript(Application& application, Seen& seen, bool openMenu)
        : HostTest::DemoScript(application, kStepLimit, seen.gaveUp), m_Seen(seen), m_OpenMenu(openMenu) {}

private:
    enum class State { Menu, Switching, Watching, Opening, Closing };

    void Close() {
        DemoScript::Close();
        m_State = State::Closing;
    }
    void Enter(State state) {
        m_State = state;
        RestartPasses();
    }
    void PushEscape() const {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = WindowId();
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = SDLK_ESCAPE;
        event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        SDL_PushEvent(&event);
        event.type = SDL_KEYUP;
        event.key.state = SDL_RELEASED;
        SDL_PushEvent(&event);
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (m_State) {
            case State::Menu:
                if (Passes() < 10 || CurrentNodeName(project) != "MainMenu" || project->IsSwitchingMap()) return true;
                HostTest::PushLeftClick(WindowId(), kPlayX, kPlayY);
                Enter(State::Switching);
                return true;
            case State::Switching:
                if (CurrentNodeName(project) != "Courtyard" || project->IsSwitchingMap()) return true;
                LookAtTheGlow(project);
                Enter(State::Watching);
                return true;
            case State::Watching:
                Watch(project);
                if (Passes() < (m_OpenMenu ? kSettlePasses : kWatchPasses)) return true;
                if (!m_OpenMenu) {
                    Close();
                    return false;
                }
                m_Seen.beforeMenu = ReadBorder();
                PushEscape();
                Enter(State::Opening);
                return true;
            case State::Opening: {
                std::shared_ptr<zk::CDialog> menu = ShownMenu(project);
                if (!menu || Passes() < kSettlePasses) return true;
                LookAtTheFrame(menu);
                m_Seen.inMenu = ReadBorder();
                Close();
                return false;
            }
            case State::Closing:
                return false;
        }
        return false;
    }

    void LookAtTheGlow(const std::shared_ptr<zk::CProject>& project) {
        GlowSeen& glow = m_Seen.glow;
        std::shared_ptr<zk::CFader> fader = FindInCurrentMap<zk::CFader>(project, "FlameGlow");
        glow.found = fader && fader->IsExactKindOf(zk::CFader::GetStaticTypeInfo().get());
        if (!fader) return;
        zk::CHierarchyObject* parent = fader->GetParentRaw();
        glow.parent = parent ? parent->GetName() : std::string();
        glow.texture = fader->GetTextureName();
        glow.hasImage = fader->GetImage() && fader->GetImage()->GetTextureName() == "lantern_glow.png";
        glow.active = fader->IsActive();
        glow.minFade = fader->GetMinFade();
        glow.maxFade = fader->GetMaxFade();
        glow.randomize = fader->GetRandomize();
        glow.frequency = fader->GetFrequency();
        glow.second = fader->GetSecondPhase();
        glow.third = fader->GetThirdPhase();
        glow.multiplier = fader->GetAmplitudeMultiplier();
    }

    void Watch(const std::shared_ptr<zk::CProject>& project) {
        std::shared_ptr<zk::CFader> fader = FindInCurrentMap<zk::CFader>(project, "FlameGlow");
        std::shared_ptr<zk::CPanel> lantern = FindInCurrentMap<zk::CPanel>(project, "Lantern");
        if (!fader || !lantern) return;
        GlowSample sample;
        sample.pass = Passes();
        sample.alpha = fader->GetColor().a;
        sample.absoluteAlpha = fader->GetColorAbsolute().a;
        sample.elapsed = fader->GetElapsed();
        sample.lanternAlpha = lantern->GetColorAbsolute().a;
        const zk::vec2 middle = fader->LocalToGlobal({float(kGlowMiddle), float(kGlowMiddle)}, true);
        sample.middleX = middle.x;
        sample.middleY = middle.y;
        HostTest::PresentedFrame frame;
        if (Passes() > kSettlePasses && HostTest::ReadPresentedFrame(frame) && frame.width == 1024 &&
            frame.height == 768)
            sample.blue = Channel(frame.At(int(std::floor(middle.x)), int(std::floor(middle.y))), 0);
        m_Seen.glow.samples.push_back(sample);
    }

    void LookAtTheFrame(const std::shared_ptr<zk::CDialog>& menu) {
        zk::CHierarchyObject* held = zk::CHierarchyObject::From(menu->FindChild("MenuFrame"));
        std::shared_ptr<zk::CFrame> frame = held ? zk::rtti_pointer_cast<zk::CFrame>(held->GetSelf()) : nullptr;
        FrameSeen& seen = m_Seen.frame;
        seen.found = frame && frame->IsExactKindOf(zk::CFrame::GetStaticTypeInfo().get());
        if (!frame) return;
        seen.width = frame->GetWidth();
        seen.height = frame->GetHeight();
        seen.x = frame->GetPositionAbsolute().x;
        seen.y = frame->GetPositionAbsolute().y;
        for (size_t part = 0; part < zk::CFrame::kPartCount; ++part) {
            seen.textures[part] = frame->GetPartTexture(part);
            const std::shared_ptr<zk::IGfxImage2D>& image = frame->GetPartImage(part);
            seen.images[part] = image && image->GetTextureName() == seen.textures[part];
        }
    }

    Seen& m_Seen;
    const bool m_OpenMenu;
    State m_State = State::Menu;
};

Seen RunTheDemo(bool openMenu, int& exitCode) {
    Seen seen;
    exitCode = HostTest::RunDemoWith<FlickerScript>(seen, openMenu);
    return seen;
}

// No warning or error names the glow, the frame or their pictures.
void ExpectQuietLog(const zk::TestSupport::LogCapture& log) {
    for (char kind : {'w', 'e'})
        for (const std::string& line : log.Messages(kind))
            for (const char* word :
                 {"Fader", "FlameGlow", "lantern_glow", "CFrame", "MenuFrame", "menu_corner", "menu_edge"})
                EXPECT_EQ(line.find(word), std::string::npos) << kind << ": " << line;
}

TEST(DemoFlicker, TheFlameGlowWaversWithinItsRangeOnTheSwingingLantern) {
    HostTest::PrivateFolders folders;
    zk::TestSupport::LogCapture log;
    int exitCode = 0;
    const Seen seen = RunTheDemo(false, exitCode);
    ASSERT_NE(exitCode, HostTest::kDemoDidNotStart) << "the demo game beside this program did not start";
    EXPECT_EQ(exitCode, 0);
    ASSERT_FALSE(seen.gaveUp) << "the script did not get through its steps";

    const GlowSeen& glow = seen.glow;
    ASSERT_TRUE(glow.found) << "the courtyard holds the fader \"FlameGlow\"";
    EXPECT_EQ(glow.parent, "Lantern");
    EXPECT_EQ(glow.texture, "lantern_glow.png");
    EXPECT_TRUE(glow.hasImage) << "the glow's picture is drawn";
    EXPECT_TRUE(glow.active);
    EXPECT_FLOAT_EQ(glow.minFade, kMinFade);
    EXPECT_FLOAT_EQ(glow.maxFade, kMaxFade);
    EXPECT_FLOAT_EQ(glow.randomize, kRandomize);
    EXPECT_FLOAT_EQ(glow.frequency, kFrequency);
    EXPECT_NEAR(glow.multiplier, 1.0 / (kRandomize * kRandomize + kRandomize + 1.0), 1e-6);
    ASSERT_EQ(glow.samples.size(), size_t(kWatchPasses));

    float lowest = 1.0f, highest = 0.0f;
    double leftmost = 1e9, rightmost = -1e9, lowestShare = 1.0, highestShare = 0.0;
    int changes = 0, pixels = 0;
    for (size_t i = 0; i < glow.samples.size(); ++i) {
        const GlowSample& sample = glow.samples[i];
        SCOPED_TRACE("frame " + std::to_string(sample.pass));
        EXPECT_GE(sample.alpha, kMinFade - 1e-5f);
        EXPECT_LE(sample.alpha, kMaxFade + 1e-5f);
        EXPECT_NEAR(sample.alpha, FaderAlpha(sample.elapsed, glow.second, glow.third, glow.multiplier), 1e-4);
        // The lantern passes no colour down: its pulse leaves the glow's
        // alpha alone.
        EXPECT_FLOAT_EQ(sample.absoluteAlpha, sample.alpha);
        if (i > 0) {
            const GlowSample& previous = glow.samples[i - 1];
            EXPECT_NEAR(sample.elapsed - previous.elapsed, kFrameStep, 1e-4) << "the fader runs each frame";
            changes += std::fabs(sample.alpha - previous.alpha) > 1e-4f;
        }
        lowest = std::min(lowest, sample.alpha);
        highest = std::max(highest, sample.alpha);
        // On the flame, wherever the swing has taken it.
        EXPECT_NEAR(sample.middleX, kRestX, 5.0);
        EXPECT_NEAR(sample.middleY, kRestY, 1.0);
        leftmost = std::min(leftmost, sample.middleX);
        rightmost = std::max(rightmost, sample.middleX);
        if (sample.blue < 0) continue;
        // The screen: the flame's heart over the wall at the lantern's
        // alpha, the glow's orange over that at the glow's.
        const double under = kWallBlue + sample.lanternAlpha * (kFlameBlue - kWallBlue);
        const double share = (under - sample.blue) / (under - kGlowBlue);
        EXPECT_NEAR(share, sample.alpha * kGlowMiddleAlpha, 0.04) << "blue " << sample.blue;
        lowestShare = std::min(lowestShare, share);
        highestShare = std::max(highestShare, share);
        ++pixels;
    }
    EXPECT_GE(changes, kWatchPasses - 5) << "the alpha changes from frame to frame";
    EXPECT_GT(highest - lowest, 0.25f) << "the flicker spans most of 0.5 .. 0.9";
    EXPECT_GT(rightmost - leftmost, 4.0) << "the glow swings with the lantern";
    EXPECT_GT(pixels, 100) << "the renderer read its window back";
    EXPECT_GT(highestShare - lowestShare, 0.18) << "the flicker shows on the screen";
    ExpectQuietLog(log);
}

TEST(DemoFlicker, TheInGameMenuHasItsNinePartFrame) {
    HostTest::PrivateFolders folders;
    zk::TestSupport::LogCapture log;
    int exitCode = 0;
    const Seen seen = RunTheDemo(true, exitCode);
    ASSERT_NE(exitCode, HostTest::kDemoDidNotStart) << "the demo game beside this program did not start";
    EXPECT_EQ(exitCode, 0);
    ASSERT_FALSE(seen.gaveUp) << "the script did not get through its steps";

    const FrameSeen& frame = seen.frame;
    ASSERT_TRUE(frame.found) << "the in-game menu holds the frame \"MenuFrame\"";
    EXPECT_FLOAT_EQ(frame.width, float(kFrameRight - kFrameLeft));
    EXPECT_FLOAT_EQ(frame.height, float(kFrameBottom - kFrameTop));
    EXPECT_FLOAT_EQ(frame.x, float(kFrameLeft));
    EXPECT_FLOAT_EQ(frame.y, float(kFrameTop));
    const char* const wanted[zk::CFrame::kPartCount] = {"menu_edge_h.png", "menu_edge_h.png", "menu_edge_v.png",
                                                        "menu_edge_v.png", "menu_corner.png", "menu_corner.png",
                                                        "menu_corner.png", "menu_corner.png"};
    for (size_t part = 0; part < zk::CFrame::kPartCount; ++part) {
        SCOPED_TRACE(zk::CFrame::GetPartName(part));
        EXPECT_EQ(frame.textures[part], wanted[part]);
        EXPECT_TRUE(frame.images[part]) << "the part has its image";
    }

    ASSERT_TRUE(seen.beforeMenu.read && seen.inMenu.read) << "the renderer read its window back";
    const char* const edgeNames[] = {"top", "bottom", "left", "right"};
    for (int edge = 0; edge < 4; ++edge) {
        SCOPED_TRACE(std::string(edgeNames[edge]) + " edge");
        // Across the band, outside in, row by row as the picture has it.
        for (int row = 0; row < kBand; ++row)
            EXPECT_TRUE(Near(seen.inMenu.edges[edge][row], kBandRows[row]))
                << "row " << row << ": " << Hex(seen.inMenu.edges[edge][row]) << ", wanted " << Hex(kBandRows[row]);
        // Before the menu opened the courtyard showed there.
        EXPECT_FALSE(Near(seen.beforeMenu.edges[edge][6], kLight)) << Hex(seen.beforeMenu.edges[edge][6]);
    }
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_TRUE(Near(seen.inMenu.corners[corner], kGold))
            << "corner " << corner << ": " << Hex(seen.inMenu.corners[corner]);
        EXPECT_FALSE(Near(seen.beforeMenu.corners[corner], kGold)) << Hex(seen.beforeMenu.corners[corner]);
    }
    // The frame goes round the menu's picture: its own light edge still
    // shows just inside the band.
    EXPECT_TRUE(Near(seen.inMenu.pictureFrame, kPictureFrameColour)) << Hex(seen.inMenu.pictureFrame);
    ExpectQuietLog(log);
}

}  // namespace
}  // namespace demoflicker
