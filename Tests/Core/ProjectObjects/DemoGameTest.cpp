// The demo game shipped in GameApp/Demo, run through the engine as the host
// runs it: its option file and "game.json" beside the program, the loose
// "Game" folder mounted without packages, the device back end drawing into
// a hidden OpenGL window. The main menu must show its background picture in
// the presented frame, and the log must tell the start in order.

#include "Core/Source/Config/Config.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/CursorObject.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Actions/GameFlow/PlayGameAction.h"
#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Localization/LocaleEditor.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/Widget.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/DeviceProfile.h"
#include "Tests/Support/Game/GameServices.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/File/Generic/File.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Utilities/Image/ImageDecoder.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {

namespace {

namespace fs = std::filesystem;

// The project's screen: "Native Resolution" 0 of the demo project.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

class CDemoHost : public zk::IHost {
public:
    explicit CDemoHost(SDL_Window* window) : m_Window(window) {}
    void* GetWindowHandle() override { return m_Window; }
    int GetClientWidth() override { return kScreenWidth; }
    int GetClientHeight() override { return kScreenHeight; }

private:
    SDL_Window* m_Window;
};

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// A picture decoded by the engine's own image decoder.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
    Rgb At(int x, int y) const {
        const size_t at = (size_t(y) * size_t(width) + size_t(x)) * 3;
        return {rgb[at], rgb[at + 1], rgb[at + 2]};
    }
};

bool Decode(const std::string& path, Picture& picture) {
    const std::vector<uint8_t> bytes = ZarnelTest::ReadFileByteVector(path);
    zk::Util::ImageInfo info;
    zk::Util::ImageVectorOutputBuffer<uint8_t> pixels;
    if (bytes.empty() || !zk::Util::DecodeImage(bytes.data(), bytes.size(), pixels, info, 3)) return false;
    picture.width = info.width;
    picture.height = info.height;
    picture.rgb = pixels.Elements();
    return picture.rgb.size() >= size_t(info.width) * size_t(info.height) * 3;
}

int Distance(const Rgb& a, const Rgb& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// A point of the picture whose neighbourhood has one colour: filtering and
// rounding of the stretch cannot move what is seen there.
bool IsFlat(const Picture& picture, int x, int y) {
    constexpr int kReach = 3;
    if (x < kReach || y < kReach || x + kReach >= picture.width || y + kReach >= picture.height) return false;
    const Rgb centre = picture.At(x, y);
    for (int dy = -kReach; dy <= kReach; ++dy)
        for (int dx = -kReach; dx <= kReach; ++dx)
            if (Distance(picture.At(x + dx, y + dy), centre) > 2) return false;
    return true;
}

// The index of the first entry at or after start containing the text; -1
// when there is none.
int FindFrom(const std::vector<zk::TestSupport::CapturedLogEntry>& entries, int start, const std::string& text) {
    for (int i = start; i < int(entries.size()); ++i)
        if (entries[size_t(i)].message.find(text) != std::string::npos) return i;
    return -1;
}

// The engine's services over a copy of the demo folder, laid out as the host
// lays it out beside the program.
class DemoGame {
public:
    DemoGame() : m_Folder("zarnel-demo") {
        fs::copy(ZARNEL_DEMO_DATA, m_Folder.Root(), fs::copy_options::recursive);
        // Profiles go to a data home of the run's own.
        static ZarnelTest::TempFolder dataHome("zarnel-demo-data");
        setenv("XDG_DATA_HOME", dataHome.Root().c_str(), 1);
    }
    ~DemoGame() { Stop(); }

    std::string Root() const { return m_Folder.Root(); }

    void Start() {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        m_VideoStarted = true;
        m_Window = SDL_CreateWindow("Demo", 0, 0, kScreenWidth, kScreenHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_Window, nullptr) << SDL_GetError();
        m_Host = std::make_unique<CDemoHost>(m_Window);

        // The option file beside the program, with the root path the host
        // passes: absolute, beside the program.
        config = std::make_shared<zk::CConfig>((m_Folder / "Demo").c_str());
        config->SetString("FileSystem.RootPaths", m_Folder / "Game");
        ASSERT_TRUE(UseDeviceProfile("windows"));
        fileSystem = std::make_shared<zk::CFileSystem>(config);
        zk::SetDataServices(config, fileSystem);
        m_Started = true;
        // The root checks the obligatory packages; "NoPacks" lets the loose
        // folder through.
        ASSERT_TRUE(fileSystem->Initialize(true, false));
        const GameServicesSetup setup{m_Folder / "game.json", m_Host.get(), zk::CMorl::Morl(), m_Folder.Root()};
        ASSERT_TRUE(StartGameServices(setup, input));
    }

    void Stop() {
        if (m_Started) {
            StopGameServices(input);
            zk::SetDataServices(nullptr, nullptr);
            ClearDeviceProfile();
            fileSystem.reset();
            config.reset();
            m_Started = false;
        }
        if (m_Window) SDL_DestroyWindow(m_Window);
        m_Window = nullptr;
        if (m_VideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        m_VideoStarted = false;
    }

    std::shared_ptr<zk::CConfig> config;
    std::shared_ptr<zk::CFileSystem> fileSystem;
    std::shared_ptr<zk::CNewInput> input;

private:
    ZarnelTest::TempFolder m_Folder;
    SDL_Window* m_Window = nullptr;
    std::unique_ptr<zk::IHost> m_Host;
    bool m_Started = false;
    bool m_VideoStarted = false;
};

}  // namespace

// Error lines the demo's run writes by design: the device's read-back notes
// its memory surface; the demo has no zoom scene, and each switch says so
// when it looks for the zoom to close; the demo ships no cursor pictures and
// the offscreen driver makes no system cursors, so the cursor service says
// it falls back to the arrow; a game load reports its time at error level.
bool IsExpectedDemoError(const std::string& line) {
    return line == "Renderer: Creating new mem surface" || line == "Zooms scene not found" ||
           line == "Failed to load cursor image: Default" || line == "Failed to ser cursor: Default" ||
           line.rfind("Load time = ", 0) == 0;
}

TEST(DemoGame, TheDataFilesAreWhatTheHostAndTheRootRead) {
    DemoGame game;
    auto config = std::make_shared<zk::CConfig>((game.Root() + "/Demo").c_str());
    std::string text;
    ASSERT_TRUE(config->GetString("STARTUP_PROJECT", text));
    EXPECT_EQ(text, "demo.morlproject");
    int noPacks = 0;
    EXPECT_TRUE(config->GetInt("FileSystem.NoPacks", noPacks));
    EXPECT_EQ(noPacks, 1);
    EXPECT_FALSE(config->GetString("RendererType", text)) << "the device back end is chosen by default";

    zk::CJSONManager json(game.Root() + "/game.json");
    ASSERT_TRUE(json.GetValue("SALES_MODEL", text));
    EXPECT_EQ(text, "Full");
    // No more players than the list of players has rows.
    ASSERT_TRUE(json.GetValue("max_profiles_count", text));
    EXPECT_EQ(text, "4");

    // Both workbooks of the "windows" profile's dictionary list read; the
    // first names the game and holds the menus' texts, the names of the
    // study's six hidden things, those of the courtyard's four things to
    // pick up and its door key, the letter in its window's close-up, the
    // garden's shell, the three things of the garden's hunt, the fireflies'
    // counter separator, the courtyard's remark on entering, the name its
    // way back shows by the pointer, the first-time line of its stone dial
    // and the line the solved dial shows, the names of the travel map's two
    // places, the extras screen's buttons and the title and description of
    // its achievement, and the dialogs' texts: the in-game menu's title and
    // buttons with its back-to-menu question, OK and Cancel, the name
    // dialog's title and default name, the list of players with its
    // buttons, the profile notices and the delete question; the diary's
    // title, the notice of a new objective and the courtyard's objective
    // with its description; the three lines of the courtyard's intro and
    // the line that asks for a click while a cut-scene plays; the menu's
    // "OPTIONS" and its loading line, the options dialog's title and its four
    // controls' names, and the difficulty dialog's title with its three
    // difficulties.
    const struct {
        const char* file;
        size_t entries;
    } books[] = {{"text.xml", 78}, {"text_CreditsMiddleware.xml", 0}};
    for (const auto& book : books) {
        auto reader = zk::StreamReader::CreateForFile((game.Root() + "/Game/" + book.file).c_str(), zk::FileModeRead,
                                                      zk::FileLocationExecutable, 0);
        ASSERT_TRUE(reader) << book.file;
        zk::LocaleTextMap texts;
        ASSERT_TRUE(zk::CLocaleEditor::ReadWorkbook(reader, texts, zk::CLocaleEditor::EWorkbookForm::Excel))
            << book.file;
        EXPECT_EQ(texts.size(), book.entries) << book.file;
    }
    auto reader = zk::StreamReader::CreateForFile((game.Root() + "/Game/text.xml").c_str(), zk::FileModeRead,
                                                  zk::FileLocationExecutable, 0);
    zk::LocaleTextMap texts;
    ASSERT_TRUE(zk::CLocaleEditor::ReadWorkbook(reader, texts, zk::CLocaleEditor::EWorkbookForm::Excel));
    EXPECT_EQ(texts["GAME_TITLE"], "Demo");
    EXPECT_EQ(texts["HO_SPECTACLES"], "Spectacles");
    EXPECT_EQ(texts["ITEM_COIN"], "Coin");
    EXPECT_EQ(texts["ITEM_ACORN"], "Acorn");
    EXPECT_EQ(texts["ITEM_KEY"], "Key");
    EXPECT_EQ(texts["ITEM_LETTER"], "Letter");
    EXPECT_EQ(texts["ITEM_SHELL"], "Shell");
    EXPECT_EQ(texts["PLAYER_DEFAULT"], "Player");
    // The delete question names the player where the template says.
    EXPECT_EQ(texts["PROFILE_DELETE_QUESTION"], "Delete $(PLAYER_NAME)?");
    EXPECT_EQ(texts["ITEM_LADYBIRD"], "Ladybird");
    EXPECT_EQ(texts["ITEM_SNAIL"], "Snail");
    EXPECT_EQ(texts["ITEM_MUSHROOM"], "Mushroom");
    EXPECT_EQ(texts["COURTYARD_COMMENT"], "Is anyone home?");
    EXPECT_EQ(texts["CONTEXT_MENU"], "Menu");
    EXPECT_EQ(texts["DIAL_TUTORIAL"], "DRAG OR CLICK A RING");
    EXPECT_EQ(texts["DIAL_OPEN"], "THE DIAL CLICKS INTO PLACE");
    EXPECT_EQ(texts["MAP_COURTYARD"], "Courtyard");
    EXPECT_EQ(texts["MAP_MILL"], "Mill");
    EXPECT_EQ(texts["DIARY_TITLE"], "Objectives");
    // The notice's prefix runs straight into the objective's title.
    EXPECT_EQ(texts["DIARY_NEW_OBJECTIVE"], "New objective: ");
    EXPECT_EQ(texts["OBJECTIVE_HOUSE"], "Into the house");
    EXPECT_EQ(texts["MENU_EXTRAS"], "EXTRAS");
    EXPECT_EQ(texts["EXTRAS_ACHIEVEMENTS"], "ACHIEVEMENTS");
    EXPECT_EQ(texts["ACH_FIRST_STEPS"], "First steps");

    // Backgrounds fill the non-wide scene's design; the buttons, the
    // courtyard's lantern and its flame's glow are small; the in-game menu's
    // border pieces are 12 thick (its frame stretches the edges along); the
    // study's list runs down the right side of its background; the inventory
    // bar holds 80-pixel slots, whose icons are 64 pixels; the travel map's
    // parchment leaves a margin of the screen round it for its veil; the
    // credits' image line and the achievement panel's medals have the sizes
    // of the templates that show them; the HUD's hint button and its
    // recharge veil are one size, its hint glow smaller, and the letter's
    // look in the bar is an icon; the stone dial's close-up fills the zoom
    // frame as the window's does, and the tutorial arrow's picture is cut
    // into its three parts along its width.
    const struct {
        const char* file;
        int width, height;
    } pictures[] = {{"mainmenu.png", 1024, 768},     {"courtyard.png", 1024, 768},   {"play.png", 200, 80},
                    {"back.png", 160, 64},           {"lantern.png", 56, 104},       {"lantern_glow.png", 29, 29},
                    {"menu_corner.png", 28, 28},     {"menu_edge_h.png", 8, 12},     {"menu_edge_v.png", 12, 8},
                    {"study.png", 1024, 768},        {"study_list.png", 240, 768},   {"to_study.png", 200, 64},
                    {"inventory_bar.png", 330, 100}, {"slot.png", 80, 80},           {"coin_icon.png", 64, 64},
                    {"mill.png", 1024, 768},         {"map.png", 800, 600},          {"to_map.png", 128, 56},
                    {"extras_card.png", 640, 300},   {"medal.png", 96, 96},          {"medal_locked.png", 96, 96},
                    {"credits_logo.png", 256, 96},   {"credits_card.png", 640, 590}, {"hint.png", 72, 72},
                    {"hint_recharge.png", 72, 72},   {"hint_glow.png", 48, 48},      {"letter_icon.png", 64, 64},
                    {"dial_closeup.png", 560, 420},  {"dial_outer.png", 264, 264},   {"tutorial_arrow.png", 128, 32}};
    for (const auto& expected : pictures) {
        Picture picture;
        ASSERT_TRUE(Decode(game.Root() + "/Game/" + expected.file, picture)) << expected.file;
        EXPECT_EQ(picture.width, expected.width) << expected.file;
        EXPECT_EQ(picture.height, expected.height) << expected.file;
    }
}

// The menu's title and caption lines and its three buttons draw over the
// picture, and so does a first start's name dialog with its frame (design
// coordinates).
bool InMenuWidget(int x, int y) {
    const int widgets[][4] = {{0, 70, 1024, 196},   {0, 222, 1024, 262},  {392, 420, 632, 512},
                              {392, 540, 632, 632}, {392, 660, 632, 752}, {300, 222, 724, 546}};
    for (const auto& w : widgets)
        if (x >= w[0] && x < w[2] && y >= w[1] && y < w[3]) return true;
    return false;
}

TEST(DemoGame, TheMainMenuShowsItsBackgroundPictureInThePresentedFrame) {
    LogCapture log;
    DemoGame game;
    game.Start();
    if (HasFatalFailure()) return;
    zk::IRenderer* lowLevel = zk::CGfxRenderer::GetLowLevelRenderer();
    ASSERT_NE(lowLevel, nullptr);
    ASSERT_EQ(lowLevel->GetBackEndType(), zk::kBackEndDevice) << "the device back end over Mesa draws the frame";

    std::string startup;
    ASSERT_TRUE(game.config->GetString("STARTUP_PROJECT", startup));
    std::shared_ptr<zk::CProject> project = zk::LoadProjectFile(startup, false, false);
    ASSERT_TRUE(project);
    EXPECT_EQ(project->GetGameName(), "Demo");
    EXPECT_EQ(project->GetCompanyName(), "OrreryWorks");
    project->LoadProject();
    auto map = std::dynamic_pointer_cast<zk::CHierarchy>(project->LoadStartUpHierarchy());
    ASSERT_TRUE(map);
    EXPECT_EQ(project->GetCurrentNode()->GetName(), "MainMenu");

    // The map holds the scene with its background panel, and the project
    // put its cursor object under the scene.
    auto scene = FindAs<zk::CNonWideScene2D>(map, "MainMenuScene");
    auto panel = FindAs<zk::CPanel>(map, "Background");
    ASSERT_TRUE(scene);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->GetTextureName(), "mainmenu.png");
    ASSERT_TRUE(panel->GetImage());
    EXPECT_EQ(panel->GetImage()->GetTextureName(), "mainmenu.png");
    auto cursor = FindAs<zk::CCursorObject>(map, "CCursorObject");
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->GetParentRaw(), scene.get());
    // The 1024 x 768 design fills the 1024 x 768 screen.
    EXPECT_EQ(scene->GetViewOffset(), (zk::vec2{0.0f, 0.0f}));
    EXPECT_EQ(scene->GetViewSize(), (zk::vec2{1024.0f, 768.0f}));

    for (int frame = 0; frame < 30; ++frame) {
        project->UpdateProject(1.0 / 60.0);
        EXPECT_GE(project->RenderProject(), 0);
    }

    std::shared_ptr<zk::IGfxRenderer> renderer = zk::GetRenderer();
    ASSERT_TRUE(renderer);
    int width = 0, height = 0;
    std::vector<uint32_t> frame;
    ASSERT_TRUE(renderer->ReadTargetPixels(renderer->GetMainWindow(), width, height, frame));
    ASSERT_EQ(width, kScreenWidth);
    ASSERT_EQ(height, kScreenHeight);

    Picture picture;
    ASSERT_TRUE(Decode(game.Root() + "/Game/mainmenu.png", picture));
    int compared = 0;
    int mismatches = 0;
    std::vector<Rgb> seen;
    for (int sy = 16; sy < kScreenHeight; sy += 24) {
        for (int sx = 20; sx < kScreenWidth; sx += 40) {
            // The screen pixel's centre in design space.
            const int px = int((sx + 0.5f) * 1024.0f / kScreenWidth);
            const int py = int((sy + 0.5f) * 768.0f / kScreenHeight);
            if (!IsFlat(picture, px, py) || InMenuWidget(px, py)) continue;
            const Rgb expected = picture.At(px, py);
            const uint32_t argb = frame[size_t(sy) * size_t(width) + size_t(sx)];
            const Rgb shown{int(argb >> 16 & 0xFF), int(argb >> 8 & 0xFF), int(argb & 0xFF)};
            ++compared;
            if (Distance(shown, expected) > 8) {
                if (++mismatches <= 5)
                    ADD_FAILURE() << "screen (" << sx << ", " << sy << ") shows " << shown.r << "," << shown.g << ","
                                  << shown.b << " where the picture has " << expected.r << "," << expected.g << ","
                                  << expected.b;
            }
            bool known = false;
            for (const Rgb& colour : seen) known = known || Distance(colour, expected) <= 24;
            if (!known) seen.push_back(expected);
        }
    }
    EXPECT_GT(compared, 400);
    EXPECT_EQ(mismatches, 0) << "of " << compared << " points";
    // The title band, the sky, the moon, the hills and the button: a
    // picture, not a cleared frame.
    EXPECT_GE(seen.size(), 5u);

    project->Close(true);
    project.reset();
    map.reset();

    // The start as the log tells it, in order: the start-up map loads at
    // once, the rest on the loading task; resources around the entry; the
    // maps finalised at the close.
    const std::vector<zk::TestSupport::CapturedLogEntry> entries = log.Entries();
    int at = 0;
    for (const char* line :
         {"Project: loading sync: mainmenu.morlmap", "before load res ", "after load res ", "Finalization of map "}) {
        const int found = FindFrom(entries, at, line);
        EXPECT_GE(found, 0) << "\"" << line << "\" after entry " << at;
        if (found >= 0) at = found + 1;
    }
    at = FindFrom(entries, 0, "Project: loading sync: mainmenu.morlmap");
    for (const char* line : {"Project: Async loading executed", "Cache maps for contetnt: Content_Main",
                             "Project: Async loading done", "Finalization of map "}) {
        const int found = FindFrom(entries, at, line);
        EXPECT_GE(found, 0) << "\"" << line << "\" after entry " << at;
        if (found >= 0) at = found + 1;
    }
    // No error line but the expected ones (see IsExpectedDemoError).
    for (const std::string& error : log.Messages('e'))
        if (!IsExpectedDemoError(error)) ADD_FAILURE() << "error line: " << error;
}

// A left click as the window delivers it: the queue takes it at the next
// frame and the widget under the pointer gets it.
void ClickAt(const std::shared_ptr<zk::CNewInput>& input, const zk::vec2& screen) {
    std::shared_ptr<zk::CLowLevelInput> queue = input->GetLowLevelInput();
    ASSERT_TRUE(queue);
    queue->MouseMove(screen, 0);
    queue->MouseDown(screen, 0, 0);
    queue->MouseUp(screen, 0, 0);
}

// Each view size the root reports re-maps the menu's scene at the next
// frame: its 1024-wide view is drawn across the whole new view, never with
// the scale of the size it was first drawn at.
TEST(DemoGame, TheMenuSceneFollowsEachReportedViewSize) {
    LogCapture log;
    DemoGame game;
    game.Start();
    if (HasFatalFailure()) return;
    std::string startup;
    ASSERT_TRUE(game.config->GetString("STARTUP_PROJECT", startup));
    std::shared_ptr<zk::CProject> project = zk::LoadProjectFile(startup, false, false);
    ASSERT_TRUE(project);
    project->LoadProject();
    auto map = std::dynamic_pointer_cast<zk::CHierarchy>(project->LoadStartUpHierarchy());
    ASSERT_TRUE(map);
    auto scene = FindAs<zk::CNonWideScene2D>(map, "MainMenuScene");
    ASSERT_TRUE(scene);
    EXPECT_FLOAT_EQ(scene->GetTransformation().m[0], 1.0f);
    const struct {
        zk::vec2i view;
        float scaleX;
    } cases[] = {{{1024, 768}, 1.0f}, {{1229, 768}, 1229.0f / 1024.0f}, {{1280, 768}, 1.25f}, {{1024, 768}, 1.0f}};
    for (const auto& c : cases) {
        project->NotifyWindowChanged(c.view);
        project->UpdateProject(1.0 / 60.0);
        EXPECT_GE(project->RenderProject(), 0);
        EXPECT_FLOAT_EQ(scene->GetTransformation().m[0], c.scaleX) << c.view.x;
        EXPECT_FLOAT_EQ(scene->GetTransformation().m[5], 1.0f) << c.view.x;
    }
    project->Close(true);
    project.reset();
    map.reset();
}

TEST(DemoGame, PlayLeadsIntoTheCourtyardAndBackReturnsToTheMainMenu) {
    LogCapture log;
    DemoGame game;
    game.Start();
    if (HasFatalFailure()) return;
    std::string startup;
    ASSERT_TRUE(game.config->GetString("STARTUP_PROJECT", startup));
    std::shared_ptr<zk::CProject> project = zk::LoadProjectFile(startup, false, false);
    ASSERT_TRUE(project);
    project->LoadProject();
    // A player who has named a profile already: the start-up opens no name
    // dialog over "PLAY".
    std::shared_ptr<zk::IProfileManager> profiles = zk::GetProfileManager();
    ASSERT_TRUE(profiles);
    std::shared_ptr<zk::IProfile> player = profiles->CreateNewProfile("Tester", false);
    ASSERT_TRUE(player);
    profiles->SetActiveProfile(player);
    auto menu = std::dynamic_pointer_cast<zk::CHierarchy>(project->LoadStartUpHierarchy());
    ASSERT_TRUE(menu);
    // "PLAY" starts the game through the play action, which asks a new
    // game's difficulty first.
    auto playButton = FindAs<zk::CWidget>(menu, "PlayButton");
    ASSERT_TRUE(playButton);
    EXPECT_TRUE(FindAs<zk::CPlayGameAction>(menu, "OnClick_Play"));
    auto extras = FindAs<zk::CHierarchySwitcher>(menu, "Extras");
    ASSERT_TRUE(extras);
    ASSERT_TRUE(extras->GetTarget());
    EXPECT_EQ(extras->GetTarget()->GetName(), "Extras") << "the project's extras node";
    // "EXTRAS".
    ASSERT_EQ(project->GetSwitchers().size(), 1u);
    // The project handed its cursor object to the cursor: a scaled cursor,
    // never a system one, shows as that object's picture.
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    ASSERT_TRUE(cursor);
    EXPECT_TRUE(cursor->SetCursor(5, "play.png", zk::vec2{2.0f, 2.0f}));
    cursor->RemoveCursor(5);

    // The menu asks for the player a moment after its entry: this process
    // has no sound device, so the notice that says so comes first (its
    // "OK" at design 512, 426).
    auto settle = [&project](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            project->UpdateProject(1.0 / 60.0);
            project->RenderProject();
        }
    };
    settle(60);
    if (std::shared_ptr<zk::CDialog> notice = menu->GetTopDialog()) {
        EXPECT_EQ(notice->GetClassName(), "CInfoNoSoundCardDialog");
        ClickAt(game.input, zk::vec2{512.0f, 426.0f});
        settle(60);
    }
    ASSERT_FALSE(menu->GetTopDialog());

    // The painted button of the menu, in the middle: design (512, 466) on
    // the 1024 x 768 screen that the 1024 x 768 design fills.
    ClickAt(game.input, zk::vec2{512.0f, 466.0f});
    std::shared_ptr<zk::CDialog> asked;
    for (int frame = 0; frame < 60 && !(asked && !asked->IsAnimating()); ++frame) {
        settle(1);
        asked = menu->GetTopDialog();
    }
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->GetClassName(), "CPlayGameDifficultyDialog");
    EXPECT_EQ(project->GetCurrentNode()->GetName(), "MainMenu") << "asked before anything loads";
    // "Normal" (design 412, 372), then "OK" (432, 510): a loading screen
    // loads the game on a task, then the game starts.
    ClickAt(game.input, zk::vec2{412.0f, 372.0f});
    ClickAt(game.input, zk::vec2{432.0f, 510.0f});
    for (int frame = 0; frame < 600 && project->GetCurrentNode()->GetName() != "Courtyard"; ++frame) {
        project->UpdateProject(1.0 / 60.0);
        project->RenderProject();
    }
    ASSERT_EQ(project->GetCurrentNode()->GetName(), "Courtyard");
    EXPECT_TRUE(project->IsGameLoaded());
    EXPECT_FALSE(project->IsInMainMenu());
    auto courtyard = std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy());
    ASSERT_TRUE(courtyard);
    auto back = FindAs<zk::CHierarchySwitcher>(courtyard, "Back");
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->GetImage());
    EXPECT_EQ(back->GetImage()->GetTextureName(), "back.png");
    EXPECT_TRUE(FindAs<zk::CCursorObject>(courtyard, "CCursorObject")) << "the entered map gets the cursor object";

    // The first entry plays the courtyard's intro, which takes every click
    // but its skip button's: the button in the bottom bar, design (928, 720).
    auto intro = FindAs<zk::CCutsceneInvoker>(courtyard, "Intro");
    ASSERT_TRUE(intro);
    EXPECT_TRUE(intro->IsPlaying());
    ClickAt(game.input, zk::vec2{928.0f, 720.0f});
    for (int frame = 0; frame < 5 && intro->IsPlaying(); ++frame) {
        project->UpdateProject(1.0 / 60.0);
        project->RenderProject();
    }
    EXPECT_FALSE(intro->IsPlaying());
    EXPECT_TRUE(intro->IsSkipped());

    // The back button in the lower left corner: design (112, 704).
    ClickAt(game.input, zk::vec2{112.0f, 704.0f});
    for (int frame = 0; frame < 5 && project->GetCurrentNode()->GetName() != "MainMenu"; ++frame) {
        project->UpdateProject(1.0 / 60.0);
        project->RenderProject();
    }
    ASSERT_EQ(project->GetCurrentNode()->GetName(), "MainMenu");
    EXPECT_FALSE(project->IsGameLoaded()) << "leaving the content ends its game";
    EXPECT_TRUE(project->IsInMainMenu());
    EXPECT_EQ(project->GetCurrentHierarchy(), menu);
    // Into the loading screen, the courtyard and the menu.
    EXPECT_EQ(log.Count("Switch done!"), 3u);
    // Without its object the cursor has nowhere to show a scaled picture.
    project->ReleaseCursorObject(project->GetCurrentHierarchy());
    EXPECT_FALSE(cursor->SetCursor(5, "play.png", zk::vec2{2.0f, 2.0f}));
    cursor->RemoveCursor(5);
    project->Close(true);
    for (const std::string& error : log.Messages('e'))
        if (!IsExpectedDemoError(error)) ADD_FAILURE() << "error line: " << error;
}

}  // namespace projecttest
