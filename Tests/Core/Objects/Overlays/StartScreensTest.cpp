// The splash and sound screens on a map file of a real project: the logos
// of game.json played frame by frame, skipped, squeezed for a wide window,
// and the sound screen shown once per installation through the saved
// profiles.

#include "Tests/Core/Objects/Overlays/OverlayScreenWorld.h"

#include "Core/Source/Objects/SoundScreen.h"
#include "Core/Source/Objects/SplashScreen.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Core/FixedSizeHost.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <SDL.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace overlaystest {
namespace {

using namespace zk;

// The host of a game running in an offscreen SDL window: its client size is
// the window's.
class COffscreenWindowHost : public IHost {
public:
    COffscreenWindowHost(int width, int height) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
            m_Window = SDL_CreateWindow("splash", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        m_Previous = GetHost();
        SetHost(this);
    }
    ~COffscreenWindowHost() override {
        SetHost(m_Previous);
        if (m_Window) SDL_DestroyWindow(m_Window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    int GetClientWidth() override { return Size().first; }
    int GetClientHeight() override { return Size().second; }
    bool Made() const { return m_Window != nullptr; }

private:
    std::pair<int, int> Size() const {
        int width = 0, height = 0;
        if (m_Window) SDL_GetWindowSize(m_Window, &width, &height);
        return {width, height};
    }
    SDL_Window* m_Window = nullptr;
    IHost* m_Previous = nullptr;
};

// A splash of the design screen's size with an "OnEnd" note.
MapFill SplashMap() {
    return [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        auto splash = map.Add<CSplashScreen>("Splash", scene);
        ASSERT_TRUE(splash);
        splash->SetWidth(1366.0f);
        splash->SetHeight(768.0f);
        map.Add<COverlayNoteAction>("OnEnd_Note", splash);
    };
}

// Frames of 0.1 s until the condition holds (at most 20): how many ran.
int FramesUntil(OverlayScreenGame& game, const std::function<bool()>& done) {
    int frames = 0;
    while (!done() && frames < 20) {
        game.Frames(1, 0.1);
        ++frames;
    }
    return frames;
}

std::string Logos(const std::string& elements) { return "{\"splashscreen\": [" + elements + "]}"; }

TEST(SplashScreens, WithoutLogosTheSplashEndsOnItsThirdFrame) {
    LogCapture log;
    OverlayScreenGame game("{}", SplashMap());
    ASSERT_TRUE(game.project);
    auto splash = game.Find<CSplashScreen>("Splash");
    ASSERT_TRUE(splash);
    EXPECT_TRUE(log.Has('m', "Found 0 splashscreens in game.json configuration file."));
    EXPECT_EQ(splash->GetCurrent(), CSplashScreen::kEnterIndex);
    ASSERT_TRUE(splash->GetBackground() && splash->GetLogo());
    EXPECT_EQ(splash->GetBackground()->GetColor(), (color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(splash->GetBackground()->IsNoInput());
    EXPECT_EQ(splash->GetLogo()->GetColor().a, 0.0f);
    game.Frames(2);
    EXPECT_TRUE(COverlayNoteAction::Fired().empty());
    game.Frames(1);
    EXPECT_EQ(COverlayNoteAction::Fired(), (std::vector<std::string>{"OnEnd_Note"}));
}

TEST(SplashScreens, ALogoFadesInHoldsAndFadesOutThenTheNextOne) {
    LogCapture log;
    OverlayScreenGame game(Logos(R"({"in": "0.2", "hold": "0.3", "out": "0.2", "image": "one.png",
                                     "background": "1:0:0:1"}, {"in": "0", "image": "two.png", "hold": "0.1",
                                     "out": "0"})"),
                           SplashMap());
    ASSERT_TRUE(game.project);
    auto splash = game.Find<CSplashScreen>("Splash");
    ASSERT_TRUE(splash);
    EXPECT_TRUE(log.Has('m', "Found 2 splashscreens in game.json configuration file."));
    ASSERT_EQ(splash->GetSplashes().size(), 2u);
    EXPECT_EQ(splash->GetSplashes()[0].BackgroundColor, (color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(splash->GetSplashes()[1].FadeOutTime, 0.0f);
    EXPECT_TRUE(splash->GetSplashes()[1].IsSkippable);
    game.Frames(3, 0.1);
    auto logo = splash->GetLogo();
    ASSERT_TRUE(logo);
    EXPECT_EQ(splash->GetCurrent(), 0);
    EXPECT_EQ(logo->GetTextureName(), "one.png");
    EXPECT_EQ(splash->GetBackground()->GetColor(), (color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(logo->IsFading());
    EXPECT_FALSE(splash->IsHolding());
    // Fade-in 0.2 s, then the hold of 0.3 s, then the fade-out of 0.2 s.
    const int fadeIn = FramesUntil(game, [&] { return splash->IsHolding(); });
    EXPECT_GE(fadeIn, 1);
    EXPECT_LE(fadeIn, 3);
    EXPECT_FALSE(logo->IsFading());
    const int hold = FramesUntil(game, [&] { return !splash->IsHolding(); });
    EXPECT_GE(hold, 2);
    EXPECT_LE(hold, 4);
    EXPECT_TRUE(logo->IsFading()) << "the fade-out runs";
    EXPECT_EQ(splash->GetCurrent(), 0);
    // The second logo has no fade-in: it holds as soon as it shows.
    const int fadeOut = FramesUntil(game, [&] { return splash->GetCurrent() == 1; });
    EXPECT_GE(fadeOut, 1);
    EXPECT_LE(fadeOut, 3);
    EXPECT_EQ(logo->GetTextureName(), "two.png");
    EXPECT_TRUE(splash->IsHolding() || !COverlayNoteAction::Fired().empty() || logo->IsFading());
    EXPECT_LE(splash->GetHoldLeft(), 0.1f);
    EXPECT_TRUE(COverlayNoteAction::Fired().empty());
    const int last = FramesUntil(game, [] { return !COverlayNoteAction::Fired().empty(); });
    EXPECT_LE(last, 4);
    EXPECT_EQ(COverlayNoteAction::Fired(), (std::vector<std::string>{"OnEnd_Note"}));
    EXPECT_EQ(splash->GetCurrent(), 2);
}

TEST(SplashScreens, AClickSkipsASkippableLogoDuringItsFadeInButNotAFixedOne) {
    const struct {
        const char* skippable;
        int afterClick;
        const char* texture;
    } cases[] = {{"true", 1, "two.png"}, {"false", 0, "one.png"}};
    for (const auto& c : cases) {
        OverlayScreenGame game(Logos(std::string(R"({"in": "1", "image": "one.png", "skippable": ")") + c.skippable +
                                     R"("}, {"in": "1", "image": "two.png"})"),
                               SplashMap());
        ASSERT_TRUE(game.project);
        auto splash = game.Find<CSplashScreen>("Splash");
        ASSERT_TRUE(splash);
        game.Frames(4, 0.1);
        ASSERT_TRUE(splash->GetLogo()->IsFading()) << c.skippable;
        splash->MouseClick(0, vec2{10.0f, 10.0f});
        EXPECT_EQ(splash->GetCurrent(), c.afterClick) << c.skippable;
        EXPECT_EQ(splash->GetLogo()->GetTextureName(), c.texture) << c.skippable;
        EXPECT_TRUE(splash->GetLogo()->IsFading()) << "the next logo fades in from the start";
        EXPECT_FALSE(splash->IsHolding());
        // The skipped fade tells nothing: no hold starts from it.
        game.Frames(2, 0.1);
        EXPECT_FALSE(splash->IsHolding()) << c.skippable;
    }
}

TEST(SplashScreens, AWideWindowSqueezesATextureSizedLogo) {
    for (const char* scaling : {"texture_size", "fill_height", "stretch"}) {
        COffscreenWindowHost host(1920, 800);
        ASSERT_TRUE(host.Made()) << SDL_GetError();
        ASSERT_EQ(host.GetClientWidth(), 1920);
        OverlayScreenGame game(Logos(std::string(R"({"image": "one.png", "scaling": ")") + scaling + "\"}"),
                               SplashMap());
        ASSERT_TRUE(game.project);
        auto splash = game.Find<CSplashScreen>("Splash");
        ASSERT_TRUE(splash);
        game.Frames(3);
        const float expected = std::string(scaling) == "stretch" ? 1.0f : (800.0f * 1366.0f / 768.0f) / 1920.0f;
        EXPECT_NEAR(splash->GetLogo()->GetScale().x, expected, 1e-5) << scaling;
        EXPECT_EQ(splash->GetLogo()->GetScale().y, 1.0f) << scaling;
        if (std::string(scaling) == "stretch") EXPECT_EQ(splash->GetLogo()->GetWidth(), 1366.0f);
    }
}

TEST(SplashScreens, AWindowWithoutHeightKeepsTheLogoUnscaled) {
    EXPECT_EQ(SplashLogoScale(1920.0f, 0.0f, 1366.0f, 768.0f), (vec2{1.0f, 1.0f}));
    EXPECT_EQ(SplashLogoScale(0.0f, 0.0f, 1366.0f, 768.0f), (vec2{1.0f, 1.0f}));
    EXPECT_EQ(SplashLogoScale(1024.0f, 768.0f, 1366.0f, 768.0f), (vec2{1.0f, 1.0f}));
    ZarnelTest::FixedSizeHost host(1920, 0);
    IHost* previous = GetHost();
    SetHost(&host);
    OverlayScreenGame game(Logos(R"({"image": "one.png", "scaling": "texture_size"})"), SplashMap());
    ASSERT_TRUE(game.project);
    auto splash = game.Find<CSplashScreen>("Splash");
    ASSERT_TRUE(splash);
    game.Frames(3);
    EXPECT_EQ(splash->GetLogo()->GetScale(), (vec2{1.0f, 1.0f}));
    SetHost(previous);
}

TEST(SplashScreens, UnreadableValuesTakeTheConversionsAndNoTimingIsNaN) {
    LogCapture log;
    OverlayScreenGame game(Logos(R"({"in": "soon", "hold": "nan", "out": "inf", "skippable": "maybe",
                                     "background": "red"}, 7, {"hold": "2.5"})"),
                           SplashMap());
    ASSERT_TRUE(game.project);
    auto splash = game.Find<CSplashScreen>("Splash");
    ASSERT_TRUE(splash);
    const std::vector<SSplashScreenEntry>& entries = splash->GetSplashes();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].FadeInTime, 0.0f) << "a text that is no number reads as 0";
    EXPECT_EQ(entries[0].HoldTime, 1.0f) << "not a number: the default stays";
    EXPECT_EQ(entries[0].FadeOutTime, 0.5f);
    EXPECT_FALSE(entries[0].IsSkippable);
    EXPECT_EQ(entries[0].BackgroundColor, (color{0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(entries[1].HoldTime, 1.0f);
    EXPECT_EQ(entries[2].HoldTime, 2.5f);
    EXPECT_EQ(log.Count("Splash screen 1 of game.json is not an object; it shows with the default values."), 1u);
    // A second load reads the list again without doubling it.
    splash->OnLoad();
    EXPECT_EQ(splash->GetSplashes().size(), 3u);
}

// --- The sound screen -------------------------------------------------------

MapFill SoundScreenMap(bool onlyOnce) {
    return [onlyOnce](FileBuilder& map, const HierarchyObjectPtr& scene) {
        auto screen = map.Add<CSoundScreen>("Sound", scene);
        ASSERT_TRUE(screen);
        std::shared_ptr<IProperty> property = screen->FindProperty("Show Screen Only Once", "");
        ASSERT_TRUE(property && property->SetString(onlyOnce ? "1" : "0"));
        for (const char* event : {"OnStart", "OnSkip", "OnEnd"})
            map.Add<COverlayNoteAction>(std::string(event) + "_Note", screen);
    };
}

TEST(SoundScreen, ShownOnlyOnceItStartsOnceThenSkipsAlsoAfterARestartWithTheSavedProfiles) {
    OverlayScreenGame game("{}", SoundScreenMap(true));
    ASSERT_TRUE(game.project);
    auto screen = game.Find<CSoundScreen>("Sound");
    ASSERT_TRUE(screen);
    std::shared_ptr<CProfileManager> manager = CProfileManager::GetInstance();
    EXPECT_EQ(COverlayNoteAction::Fired(), (std::vector<std::string>{"OnStart_Note"}));
    screen->EnterLocation();
    screen->EnterLocation();
    EXPECT_EQ(COverlayNoteAction::Fired(), (std::vector<std::string>{"OnStart_Note", "OnSkip_Note", "OnSkip_Note"}));
    screen->MouseClick(1, vec2{});
    EXPECT_EQ(COverlayNoteAction::Fired().back(), "OnEnd_Note");
    // Saved with the profiles, the flag is what the next start reads.
    ASSERT_TRUE(manager->SaveProfiles());
    std::ifstream file(game.world.ProfilesFolder() + "/GlobalProfile.prf");
    std::stringstream saved;
    saved << file.rdbuf();
    EXPECT_NE(saved.str().find("Sound_Screen_Shown"), std::string::npos) << saved.str();
    COverlayNoteAction::Fired().clear();
    screen.reset();
    game.Restart();
    ASSERT_TRUE(game.project);
    EXPECT_NE(CProfileManager::GetInstance(), manager) << "a new profile manager read the file";
    EXPECT_TRUE(CProfileManager::GetInstance()->IsSoundScreenShown());
    EXPECT_EQ(COverlayNoteAction::Fired(), (std::vector<std::string>{"OnSkip_Note"}));
}

TEST(SoundScreen, ShownEveryTimeItStartsOnEveryEntry) {
    OverlayScreenGame game("{}", SoundScreenMap(false));
    ASSERT_TRUE(game.project);
    auto screen = game.Find<CSoundScreen>("Sound");
    ASSERT_TRUE(screen);
    screen->EnterLocation();
    EXPECT_EQ(COverlayNoteAction::Fired(), (std::vector<std::string>{"OnStart_Note", "OnStart_Note"}));
    EXPECT_FALSE(CProfileManager::GetInstance()->IsSoundScreenShown());
}

}  // namespace
}  // namespace overlaystest
