// The demo's start-up as a new player meets it, in the real application
// beside this program, twice on the same private folders. The first start
// has no profile: the main menu opens the name dialog, which Escape does not
// close; a name typed (key presses with their text-input events, through
// SDL's queue into the desktop input source) and Enter create the first
// profile file in the data folder and close the dialog, and "PLAY" then
// leads into the courtyard. The second start shows the list of players with
// that name in its first row. Texts are read from the objects, the typed
// name's pixels from the presented frame.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoMapLookup.h"
#include "Tests/Support/Host/HostTestSupport.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/EditBox.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace demoname {
namespace {

using HostTest::CurrentNodeName;
using HostTest::SettledTop;

namespace fs = std::filesystem;
using HostTest::kPlayX;
using HostTest::kPlayY;

constexpr int kStepLimit = 300;
// Passes a step waits for a dialog's or the switch's fade to run out.
constexpr int kSettlePasses = 30;
constexpr const char* kName = "Robin";

// The name box on the screen: the dialog sits at 312, 234 and the box at
// 64, 142 in it, 272 x 40.
struct Area {
    int left, top, right, bottom;
};
constexpr Area kBoxArea{376, 376, 648, 416};

int Channel(uint32_t colour, int shift) { return int((colour >> shift) & 0xFFu); }

bool IsLight(uint32_t colour) {
    return Channel(colour, 16) > 200 && Channel(colour, 8) > 200 && Channel(colour, 0) > 200;
}

// Light pixels in the box's area of the presented frame; -1 when the frame
// cannot be read.
int LightPixelsInBox() {
    HostTest::PresentedFrame frame;
    if (!HostTest::ReadPresentedFrame(frame) || frame.width != 1024 || frame.height != 768) return -1;
    int count = 0;
    for (int y = kBoxArea.top; y < kBoxArea.bottom; ++y)
        for (int x = kBoxArea.left; x < kBoxArea.right; ++x) count += IsLight(frame.At(x, y));
    return count;
}

template <class T>
std::shared_ptr<T> ChildOf(const std::shared_ptr<zk::CDialog>& dialog, const std::string& name) {
    zk::CHierarchyObject* found = dialog ? zk::CHierarchyObject::From(dialog->FindChild(name)) : nullptr;
    return found ? zk::rtti_pointer_cast<T>(found->GetSelf()) : nullptr;
}

std::string ActiveProfileName() {
    std::shared_ptr<zk::IProfile> active = zk::FindActiveProfile();
    return active ? active->GetName() : std::string();
}

// The profile files under the data folder, by file name.
std::vector<std::string> ProfileFiles(const std::string& dataFolder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::recursive_directory_iterator it(dataFolder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".prf") names.push_back(it->path().filename().string());
    return names;
}

struct FirstSeen {
    bool gaveUp = false;
    int stage = 0;
    bool dialogOpened = false;
    std::string proposal;  // the box's text as the dialog opened
    bool takesKeys = false;
    bool cancelEnabled = true;
    bool stayedAfterEscape = false;
    std::string typed;  // the box's text after the letters
    int typedPixels = -1;
    bool closedByEnter = false;
    std::string activeName;
    bool enteredCourtyard = false;
};

class FirstStartScript : public HostTest::DemoStageScript<int> {
public:
    enum State { Opening, Escaping, Typing, Accepting, Playing, Switching };

    FirstStartScript(Application& application, FirstSeen& seen)
        : DemoStageScript(application, kStepLimit, seen.gaveUp, seen.stage, Opening), m_Seen(seen) {
        TakePlayerDialogs();
    }

private:
    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (Current()) {
            case Opening: {
                std::shared_ptr<zk::CDialog> dialog = SettledTop(project, "CCreateNewProfileDialog");
                if (!dialog) return true;
                m_Seen.dialogOpened = true;
                if (auto box = ChildOf<zk::CEditBox>(dialog, "NameBox")) {
                    m_Seen.proposal = box->GetText();
                    m_Seen.takesKeys = box->TakesKeyboardInput();
                }
                if (auto cancel = ChildOf<zk::CWidget>(dialog, "CancelButton"))
                    m_Seen.cancelEnabled = cancel->IsEnabled();
                HostTest::PushKeyPress(WindowId(), SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
                Enter(Escaping);
                return true;
            }
            case Escaping: {
                if (Passes() < kSettlePasses) return true;
                m_Seen.stayedAfterEscape = SettledTop(project, "CCreateNewProfileDialog") != nullptr;
                for (char letter : std::string(kName)) HostTest::PushCharacter(WindowId(), letter);
                Enter(Typing);
                return true;
            }
            case Typing: {
                if (Passes() < 10) return true;
                std::shared_ptr<zk::CDialog> dialog = SettledTop(project, "CCreateNewProfileDialog");
                if (auto box = ChildOf<zk::CEditBox>(dialog, "NameBox")) m_Seen.typed = box->GetText();
                m_Seen.typedPixels = LightPixelsInBox();
                HostTest::PushKeyPress(WindowId(), SDLK_RETURN, SDL_SCANCODE_RETURN);
                Enter(Accepting);
                return true;
            }
            case Accepting:
                if (HostTest::TopDialog(project) || !HostTest::HasRealProfile()) return true;
                m_Seen.closedByEnter = true;
                m_Seen.activeName = ActiveProfileName();
                Enter(Playing);
                return true;
            case Playing:
                if (Passes() < 10) return true;
                HostTest::PushLeftClick(WindowId(), kPlayX, kPlayY);
                Enter(Switching);
                return true;
            case Switching:
                if (CurrentNodeName(project) != "Courtyard" || project->IsSwitchingMap()) return true;
                m_Seen.enteredCourtyard = true;
                Close();
                return false;
        }
        return false;
    }

    FirstSeen& m_Seen;
};

struct LaterSeen {
    bool gaveUp = false;
    int stage = 0;
    std::string activeName;
    std::vector<std::string> rows;
    std::string activeLabel;
};

class LaterStartScript : public HostTest::DemoStageScript<int> {
public:
    LaterStartScript(Application& application, LaterSeen& seen)
        : DemoStageScript(application, kStepLimit, seen.gaveUp, seen.stage, 0), m_Seen(seen) {
        TakePlayerDialogs();
    }

private:
    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        std::shared_ptr<zk::CDialog> list = SettledTop(project, "CProfileDialog");
        if (!list) return true;
        // The label of the active name is filled from the main-thread queue
        // after the load; a few frames more.
        if (++m_Settled < 10) return true;
        m_Seen.activeName = ActiveProfileName();
        for (int row = 0; row < 4; ++row) {
            auto label = ChildOf<zk::CBaseLabel>(list, "Row" + std::to_string(row));
            m_Seen.rows.push_back(label ? label->GetCaption() : std::string("<no row>"));
        }
        if (auto label = ChildOf<zk::CBaseLabel>(list, "ActivePlayer")) m_Seen.activeLabel = label->GetCaption();
        Close();
        return false;
    }

    LaterSeen& m_Seen;
    int m_Settled = 0;
};

TEST(DemoName, AFirstStartAsksForTheNameAndTheNextStartListsIt) {
    HostTest::PrivateFolders folders;
    FirstSeen first;
    {
        zk::TestSupport::LogCapture log;
        const int exitCode = HostTest::RunDemoWith<FirstStartScript>(first);
        ASSERT_NE(exitCode, HostTest::kDemoDidNotStart) << "the demo game beside this program did not start";
        EXPECT_EQ(exitCode, 0);
        ASSERT_FALSE(first.gaveUp) << "the first start stopped at stage " << first.stage;
    }

    // The name dialog opened by itself, proposing the default name, its
    // Cancel disabled, and Escape left it open.
    EXPECT_TRUE(first.dialogOpened);
    EXPECT_EQ(first.proposal, "Player");
    EXPECT_TRUE(first.takesKeys);
    EXPECT_FALSE(first.cancelEnabled) << "no profile yet: the dialog cannot be left";
    EXPECT_TRUE(first.stayedAfterEscape);
    // The first letter replaced the proposal; the name is drawn in the box.
    EXPECT_EQ(first.typed, kName);
    EXPECT_GT(first.typedPixels, 400) << "the name's pixels in the box";
    // Enter made the profile and closed the dialog; "PLAY" then worked.
    EXPECT_TRUE(first.closedByEnter);
    EXPECT_EQ(first.activeName, kName);
    EXPECT_TRUE(first.enteredCourtyard);
    const std::vector<std::string> files = ProfileFiles(folders.DataFolder());
    EXPECT_NE(std::find(files.begin(), files.end(), "Profile_01.prf"), files.end())
        << "the first profile's file in the data folder";

    LaterSeen later;
    const int exitCode = HostTest::RunDemoWith<LaterStartScript>(later);
    ASSERT_NE(exitCode, HostTest::kDemoDidNotStart);
    EXPECT_EQ(exitCode, 0);
    ASSERT_FALSE(later.gaveUp) << "the list of players did not open on the second start";
    EXPECT_EQ(later.activeName, kName);
    ASSERT_EQ(later.rows.size(), 4u);
    EXPECT_EQ(later.rows[0], kName);
    for (size_t row = 1; row < later.rows.size(); ++row) EXPECT_EQ(later.rows[row], "") << "row " << row;
    EXPECT_EQ(later.activeLabel, kName);
}

}  // namespace
}  // namespace demoname
