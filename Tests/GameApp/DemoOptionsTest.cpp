// The demo's options dialog as a player uses it, in the real application
// beside this program, playing in a window: the main menu's "OPTIONS" opens
// it; a click on the music bar, on the full-screen box and on the
// game-cursor box change the music manager's volume, the host's window mode
// and the cursor at once; Cancel puts all three back; opened again, the same
// changes with OK stay, and the player's profile file holds the volume and
// the cursor. Clicks go through SDL's queue at the widgets' places in the
// window.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoMapLookup.h"
#include "Tests/GameApp/DemoScriptRun.h"
#include "Tests/GameApp/DemoWalk.h"

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Dialogs/OptionsDialog.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

namespace demooptions {
namespace {

namespace fs = std::filesystem;

constexpr int kStepLimit = 400;
// The menu's "OPTIONS" (240 x 92 at 392, 540).
constexpr int kOptionsX = 512, kOptionsY = 586;
// Passes for the dialog's fade and the host's mode change to run out.
constexpr int kSettlePasses = 30;

// The three settings the dialog changes at once.
struct Settings {
    bool read = false;
    float music = -1.0f;
    int windowMode = -1;
    bool customCursor = false;
};

Settings ReadSettings() {
    Settings settings;
    std::shared_ptr<zk::CMusicManager> music = zk::CMusicManager::GetInstance();
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    zk::IHost* host = zk::GetHost();
    if (!music || !cursor || !host) return settings;
    settings.read = true;
    settings.music = music->GetVolume();
    settings.windowMode = host->GetWindowMode();
    settings.customCursor = cursor->IsCustomCursor();
    return settings;
}

struct Seen {
    bool gaveUp = false;
    int stage = 0;
    Settings before;
    Settings changed;
    Settings cancelled;
    Settings changedAgain;
    Settings kept;
    bool dialogGoneAfterCancel = false;
    bool dialogGoneAfterOk = false;
};

class OptionsScript : public HostTest::DemoStageScript<int> {
public:
    enum State { Windowing, Menu, Opening, Changing, Cancelling, Reopening, ChangingAgain, Accepting };

    OptionsScript(Application& application, Seen& seen)
        : DemoStageScript(application, kStepLimit, seen.gaveUp, seen.stage, Windowing), m_Seen(seen) {}

private:
    // A click at a point of the 1024 x 768 design: the window is smaller
    // than the design (the picture keeps its aspect).
    void Click(float x, float y) {
        int width = 0, height = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(WindowId()), &width, &height);
        HostTest::PushLeftClick(WindowId(), int(x * float(width) / 1024.0f), int(y * float(height) / 768.0f));
    }

    // The widget of the dialog at the given fraction of its width; false
    // without it.
    bool ClickWidget(const std::shared_ptr<zk::CDialog>& dialog, const char* name, float across = 0.5f) {
        zk::CHierarchyObject* found = zk::CHierarchyObject::From(dialog->FindChild(name));
        auto widget = found ? zk::rtti_pointer_cast<zk::CWidget>(found->GetSelf()) : nullptr;
        if (!widget) return false;
        const zk::vec2 at = widget->GetPositionAbsolute();
        Click(at.x + widget->GetWidth() * across, at.y + widget->GetHeight() / 2);
        return true;
    }

    // The music bar's left quarter, the full-screen box and the cursor box.
    bool ChangeAll(const std::shared_ptr<zk::CDialog>& dialog) {
        return ClickWidget(dialog, "MusicBar", 0.25f) && ClickWidget(dialog, "FullscreenBox") &&
               ClickWidget(dialog, "CursorBox");
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        std::shared_ptr<zk::CDialog> open = HostTest::SettledTop(project, "COptionsDialog");
        switch (Current()) {
            case Windowing:
                // A player who plays in a window: the offscreen screen is no
                // larger than the demo, so the host offers a window only to
                // a game that is in one already, while full screen is always
                // offered.
                if (!HostTest::MenuTakesClicks(project, Passes())) return true;
                if (zk::IHost* host = zk::GetHost()) host->SetWindowMode(zk::COptionsDialog::kWindowedMode);
                Enter(Menu);
                return true;
            case Menu:
            case Cancelling:
                if (Current() == Menu && Passes() < kSettlePasses) return true;
                if (Current() == Cancelling) {
                    if (Passes() < kSettlePasses) return true;
                    m_Seen.dialogGoneAfterCancel = !HostTest::TopDialog(project);
                    m_Seen.cancelled = ReadSettings();
                } else {
                    m_Seen.before = ReadSettings();
                }
                Click(kOptionsX, kOptionsY);
                Enter(Current() == Menu ? Opening : Reopening);
                return true;
            case Opening:
            case Reopening:
                if (!open) return true;
                if (!ChangeAll(open)) return false;
                Enter(Current() == Opening ? Changing : ChangingAgain);
                return true;
            case Changing:
            case ChangingAgain:
                if (Passes() < kSettlePasses || !open) return true;
                (Current() == Changing ? m_Seen.changed : m_Seen.changedAgain) = ReadSettings();
                if (!ClickWidget(open, Current() == Changing ? "CancelButton" : "OKButton")) return false;
                Enter(Current() == Changing ? Cancelling : Accepting);
                return true;
            case Accepting:
                if (Passes() < kSettlePasses) return true;
                m_Seen.dialogGoneAfterOk = !HostTest::TopDialog(project);
                m_Seen.kept = ReadSettings();
                Close();
                return false;
        }
        return false;
    }

    Seen& m_Seen;
};

// The value of the first element of the name in the profile file; empty
// when the file or the element is missing.
std::string ProfileValue(const std::string& dataFolder, const std::string& name) {
    std::error_code error;
    for (fs::recursive_directory_iterator it(dataFolder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file() || it->path().filename() != "Profile_01.prf") continue;
        std::ifstream file(it->path());
        std::stringstream text;
        text << file.rdbuf();
        std::smatch match;
        const std::string content = text.str();
        if (std::regex_search(content, match, std::regex("<" + name + ">([^<]*)</" + name + ">"))) return match[1];
    }
    return std::string();
}

void ExpectSame(const Settings& actual, const Settings& expected, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(actual.read);
    EXPECT_FLOAT_EQ(actual.music, expected.music);
    EXPECT_EQ(actual.windowMode, expected.windowMode);
    EXPECT_EQ(actual.customCursor, expected.customCursor);
}

void ExpectAllChanged(const Settings& actual, const Settings& before, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(actual.read);
    EXPECT_NE(actual.music, before.music) << "the music bar moved the music manager's volume";
    EXPECT_NE(actual.windowMode, before.windowMode) << "the full-screen box switched the host's mode";
    EXPECT_NE(actual.customCursor, before.customCursor) << "the cursor box changed the cursor";
}

TEST(DemoOptions, ChangesApplyAtOnceCancelRestoresThemAndOkKeepsAndSavesThem) {
    HostTest::PrivateFolders folders;
    Seen seen;
    const int exitCode = HostTest::RunDemoWith<OptionsScript>(seen);
    ASSERT_NE(exitCode, HostTest::kDemoDidNotStart) << "the demo game beside this program did not start";
    EXPECT_EQ(exitCode, 0);
    ASSERT_FALSE(seen.gaveUp) << "the script stopped at stage " << seen.stage;

    ASSERT_TRUE(seen.before.read) << "music manager, cursor and host in the running game";
    EXPECT_EQ(seen.before.windowMode, zk::COptionsDialog::kWindowedMode);
    EXPECT_TRUE(seen.before.customCursor) << "the demo starts with its own cursor";
    ExpectAllChanged(seen.changed, seen.before, "while the dialog is open");
    EXPECT_TRUE(seen.dialogGoneAfterCancel);
    ExpectSame(seen.cancelled, seen.before, "after Cancel");
    ExpectAllChanged(seen.changedAgain, seen.before, "opened again");
    EXPECT_TRUE(seen.dialogGoneAfterOk);
    ExpectSame(seen.kept, seen.changedAgain, "after OK");

    // OK saved the profile with the dialog's volume and cursor.
    const std::string music = ProfileValue(folders.DataFolder(), "Music_volume");
    ASSERT_FALSE(music.empty()) << "the player's profile file with its music volume";
    EXPECT_NEAR(std::stof(music), seen.kept.music, 1e-4f);
    EXPECT_EQ(ProfileValue(folders.DataFolder(), "Custom_cursor"), seen.kept.customCursor ? "1" : "0");
}

}  // namespace
}  // namespace demooptions
