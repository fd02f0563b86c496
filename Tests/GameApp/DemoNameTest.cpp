// The demo's name box tried as a new player tries it, in the real application
// beside this program: "PLAY" into the courtyard, Escape opens the in-game
// menu, a name is typed (key presses with their text-input events, through
// SDL's queue into the desktop input source), Escape closes the menu and
// opens it again: the name is still in the box. The box's text is read from
// the object and its pixels from the presented frame.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/Support/Host/HostTestSupport.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/Dialogs/InGameMenuDialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/EditBox.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"
#include "platform/shell/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

namespace demoname {
namespace {

using HostTest::g_counter;
using HostTest::kMillisecond;
using HostTest::kPlayX;
using HostTest::kPlayY;

constexpr int kStepLimit = 300;
// Passes a step waits for the switch's or the dialog's fade to run out.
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

std::shared_ptr<zk::CHierarchy> CurrentMap(const std::shared_ptr<zk::CProject>& project) {
    return project ? std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy()) : nullptr;
}

std::string CurrentNodeName(const std::shared_ptr<zk::CProject>& project) {
    std::shared_ptr<zk::CProject_Hierarchy> node = project ? project->GetCurrentNode() : nullptr;
    return node ? node->GetName() : std::string();
}

// The in-game menu when it is the current map's top dialog.
std::shared_ptr<zk::CDialog> ShownMenu(const std::shared_ptr<zk::CProject>& project) {
    std::shared_ptr<zk::CHierarchy> map = CurrentMap(project);
    std::shared_ptr<zk::CDialog> top = map ? map->GetTopDialog() : nullptr;
    if (!project->IsInGameMenuDialogShown() || !top ||
        !top->IsExactKindOf(zk::CInGameMenuDialog::GetStaticTypeInfo().get()))
        return nullptr;
    return top;
}

std::shared_ptr<zk::CEditBox> NameBoxOf(const std::shared_ptr<zk::CDialog>& menu) {
    zk::CHierarchyObject* found = menu ? zk::CHierarchyObject::From(menu->FindChild("NameBox")) : nullptr;
    return found ? zk::rtti_pointer_cast<zk::CEditBox>(found->GetSelf()) : nullptr;
}

// The box as one visit of the menu left it.
struct BoxSeen {
    bool found = false;
    bool takesKeys = false;
    std::string text;
    int lightPixels = -1;
};

struct Seen {
    bool gaveUp = false;
    bool enteredCourtyard = false;
    BoxSeen opened;           // before typing
    BoxSeen typed;            // after typing
    bool stayedOpen = false;  // the letters neither closed the menu nor left the courtyard
    bool closedByEscape = false;
    BoxSeen reopened;
};

class NameScript : public std::enable_shared_from_this<NameScript> {
public:
    NameScript(Application& application, Seen& seen) : m_App(application), m_Seen(seen) {}

    void Schedule() {
        zk::PostToMainThread([weak = weak_from_this()] {
            if (std::shared_ptr<NameScript> script = weak.lock(); script && script->Step()) script->Schedule();
        });
    }

private:
    enum class State { Menu, Switching, Settling, Opening, Typing, Closing, Reopening, Done };

    uint32_t WindowId() const { return HostTest::MainWindowId(m_App); }
    void PushKey(uint32_t type, SDL_Keycode key, SDL_Scancode scancode) const {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = WindowId();
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = scancode;
        SDL_PushEvent(&event);
    }
    void PushEscape() const {
        PushKey(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
        PushKey(SDL_KEYUP, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    }
    // As a keyboard sends a letter: its key goes down, its text comes, the
    // key goes up.
    void PushLetter(char letter) const {
        const char lower = char(std::tolower(static_cast<unsigned char>(letter)));
        const auto key = SDL_Keycode(lower);
        const auto scancode = SDL_Scancode(SDL_SCANCODE_A + (lower - 'a'));
        PushKey(SDL_KEYDOWN, key, scancode);
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        text.text.windowID = WindowId();
        text.text.text[0] = letter;
        SDL_PushEvent(&text);
        PushKey(SDL_KEYUP, key, scancode);
    }
    void Close() {
        HostTest::PushWindowEvent(WindowId(), SDL_WINDOWEVENT_CLOSE);
        m_State = State::Done;
    }
    void Enter(State state) {
        m_State = state;
        m_Passes = 0;
    }
    static BoxSeen Look(const std::shared_ptr<zk::CDialog>& menu) {
        BoxSeen box;
        std::shared_ptr<zk::CEditBox> nameBox = NameBoxOf(menu);
        box.found = nameBox != nullptr;
        if (nameBox) {
            box.takesKeys = nameBox->TakesKeyboardInput();
            box.text = nameBox->GetText();
        }
        box.lightPixels = LightPixelsInBox();
        return box;
    }

    bool Step() {
        g_counter += 16 * kMillisecond;
        std::shared_ptr<zk::CProject> project = zk::GetCurrentProject();
        if (m_State == State::Done) return false;
        if (++m_Passes > kStepLimit) {
            m_Seen.gaveUp = true;
            Close();
            return false;
        }
        switch (m_State) {
            case State::Menu:
                if (m_Passes < 10 || CurrentNodeName(project) != "MainMenu") return true;
                HostTest::PushLeftClick(WindowId(), kPlayX, kPlayY);
                Enter(State::Switching);
                return true;
            case State::Switching:
                if (CurrentNodeName(project) != "Courtyard" || project->IsSwitchingMap()) return true;
                m_Seen.enteredCourtyard = true;
                Enter(State::Settling);
                return true;
            case State::Settling:
                if (m_Passes < kSettlePasses) return true;
                PushEscape();
                Enter(State::Opening);
                return true;
            case State::Opening: {
                std::shared_ptr<zk::CDialog> menu = ShownMenu(project);
                if (!menu || m_Passes < kSettlePasses) return true;
                m_Seen.opened = Look(menu);
                for (char letter : std::string(kName)) PushLetter(letter);
                Enter(State::Typing);
                return true;
            }
            case State::Typing: {
                if (m_Passes < 10) return true;
                std::shared_ptr<zk::CDialog> menu = ShownMenu(project);
                m_Seen.stayedOpen = menu && CurrentNodeName(project) == "Courtyard";
                m_Seen.typed = Look(menu);
                PushEscape();
                Enter(State::Closing);
                return true;
            }
            case State::Closing: {
                std::shared_ptr<zk::CHierarchy> map = CurrentMap(project);
                if (project->IsInGameMenuDialogShown() || !map || map->GetTopDialog()) return true;
                if (m_Passes < kSettlePasses) return true;
                m_Seen.closedByEscape = true;
                PushEscape();
                Enter(State::Reopening);
                return true;
            }
            case State::Reopening: {
                std::shared_ptr<zk::CDialog> menu = ShownMenu(project);
                if (!menu || m_Passes < kSettlePasses) return true;
                m_Seen.reopened = Look(menu);
                Close();
                return false;
            }
            case State::Done:
                return false;
        }
        return false;
    }

    Application& m_App;
    Seen& m_Seen;
    State m_State = State::Menu;
    int m_Passes = 0;
};

TEST(DemoName, TypedIntoTheInGameMenuAndKeptAcrossClosingAndOpening) {
    HostTest::PrivateFolders folders;
    zk::TestSupport::LogCapture log;
    Seen seen;
    const int exitCode = HostTest::RunDemoWith<NameScript>(seen);
    ASSERT_NE(exitCode, HostTest::kDemoDidNotStart) << "the demo game beside this program did not start";
    EXPECT_EQ(exitCode, 0);
    ASSERT_FALSE(seen.gaveUp) << "the script did not get through its steps";
    ASSERT_TRUE(seen.enteredCourtyard);

    // Opened: the box is in the menu, takes keys, and is empty.
    ASSERT_TRUE(seen.opened.found) << "the in-game menu holds the name box";
    EXPECT_TRUE(seen.opened.takesKeys);
    EXPECT_EQ(seen.opened.text, "");
    ASSERT_GE(seen.opened.lightPixels, 0) << "the renderer read its window back";
    EXPECT_LT(seen.opened.lightPixels, 120) << "at most the caret in the empty box";

    // Typed: the name is in the box and drawn in it; the letters' keys did
    // nothing else.
    EXPECT_TRUE(seen.stayedOpen);
    EXPECT_EQ(seen.typed.text, kName);
    EXPECT_GT(seen.typed.lightPixels, 400) << "the name's pixels in the box";

    // Escape closed the menu although the box took the key too; opened
    // again, the menu still shows the name.
    EXPECT_TRUE(seen.closedByEscape);
    ASSERT_TRUE(seen.reopened.found);
    EXPECT_TRUE(seen.reopened.takesKeys);
    EXPECT_EQ(seen.reopened.text, kName);
    EXPECT_GT(seen.reopened.lightPixels, 400);
    EXPECT_EQ(log.Count("ShowInGameMenu"), 2u);
}

}  // namespace
}  // namespace demoname
