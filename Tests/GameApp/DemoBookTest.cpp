// The courtyard's almanac as a player leafs through it, in the real
// application beside this program. "PLAY" leads into the courtyard, where
// the almanac lies closed on the paving right of the key: only its front cover
// shows, on the right of the spine. A click on the cover opens it on its
// first spread (a line of spring text on the left, the sun on the right),
// a click on the right page turns a leaf (summer and the rain cloud), and
// dragging the right page from its outer edge across to the left turns
// another (autumn and the moon). A short drag held past the flick time and
// let go falls back onto the same spread. Each turn plays the book's flip
// sound. Clicks on the left page then turn back, and the last of them
// closes the almanac on its cover again.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoMapLookup.h"
#include "Tests/GameApp/DemoScriptRun.h"
#include "Tests/GameApp/DemoWalk.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/Book/Book.h"
#include "Core/Source/GameObjects/Book/BookPage.h"
#include "Core/Source/ProjectObjects/Project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace dbook {
namespace {

constexpr int kDBkStepLimit = 600;
// The almanac: 200 x 120 at (650, 432) of the 1024 x 768 window, its spine
// at x 750, so its left pages cover x 650 to 750 and its right pages x 750
// to 850, y 432 to 552. The drawings of the right pages fill their middle;
// the left pages are read below their lines of text.
constexpr int kDBkRightX = 800, kDBkLeftX = 700, kDBkPageY = 492, kDBkLeftReadY = 546;
// A drag of the right page: pressed near its outer edge, carried past the
// spine (more than one page width, so more than half a turn), a few pixels
// per frame.
constexpr int kDBkEdgeX = 846;
constexpr int kDBkFarX = 652;
constexpr int kDBkShortX = 816;
constexpr int kDBkDragStep = 12;
// A release within half a second of the press, nearly horizontal, is a
// flick that completes the turn; the short drag is held longer than that.
constexpr int kDBkHoldPasses = 45;
// Passes in the courtyard before the first click, and after a turn has
// ended before the frame is read.
constexpr int kDBkLookAroundPasses = 20;
constexpr int kDBkSettlePasses = 6;
constexpr int kDBkPageCount = 8;
const char* const kDBkPageNames[kDBkPageCount] = {"AlmanacCover", "AlmanacSpring", "AlmanacSun",  "AlmanacSummer",
                                                  "AlmanacRain",  "AlmanacAutumn", "AlmanacMoon", "AlmanacBack"};
const char kDBkFlipSound[] = "page_flip.snd";

int Red(uint32_t argb) { return int((argb >> 16) & 0xFF); }
int Green(uint32_t argb) { return int((argb >> 8) & 0xFF); }
int Blue(uint32_t argb) { return int(argb & 0xFF); }

// The colours the pictures are drawn in (make_pictures.py).
struct SDBkColour {
    const char* name;
    int r, g, b;
};
constexpr SDBkColour kDBkLeather{"leather", 110, 52, 30};
constexpr SDBkColour kDBkSun{"sun", 246, 196, 64};
constexpr SDBkColour kDBkCloud{"cloud", 150, 156, 170};
constexpr SDBkColour kDBkNight{"night", 40, 48, 96};
constexpr SDBkColour kDBkParchment{"parchment", 238, 226, 192};
const SDBkColour* const kDBkColours[] = {&kDBkLeather, &kDBkSun, &kDBkCloud, &kDBkNight, &kDBkParchment};

// The name of the colour the pixel shows, "other" for none of them.
std::string Colour(uint32_t argb) {
    for (const SDBkColour* colour : kDBkColours)
        if (std::abs(Red(argb) - colour->r) < 10 && std::abs(Green(argb) - colour->g) < 10 &&
            std::abs(Blue(argb) - colour->b) < 10)
            return colour->name;
    return "other";
}

size_t Plays(const zk::TestSupport::LogCapture* log) {
    if (!log) return 0;
    const std::string prefix = std::string("Playing sound '") + kDBkFlipSound + "'";
    size_t plays = 0;
    for (const std::string& line : log->Messages('m')) plays += line.rfind(prefix, 0) == 0;
    return plays;
}

// The almanac at a pass: its current page, which pages lie on its current
// spread (the book's answer: the pages under the spread stay visible
// widgets, covered by it, and a turned side is squeezed to nothing) and
// which are active (shown by their "OnShow", not hidden since), the
// colours on screen in the middle of the right page and low on the left
// page, and the flip sounds so far.
struct SDBkLook {
    bool found = false;
    int current = -1;
    std::vector<bool> visible = std::vector<bool>(kDBkPageCount, false);
    std::vector<bool> active = std::vector<bool>(kDBkPageCount, false);
    std::string right, left;
    size_t sounds = 0;

    // The pages that show, as their indices.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int i = 0; i < kDBkPageCount; ++i)
            if (visible[size_t(i)]) shown.push_back(i);
        return shown;
    }
    std::vector<int> Active() const {
        std::vector<int> on;
        for (int i = 0; i < kDBkPageCount; ++i)
            if (active[size_t(i)]) on.push_back(i);
        return on;
    }
};

struct SDBkSeen {
    bool gaveUp = false;
    int stage = 0;
    const zk::TestSupport::LogCapture* log = nullptr;
    SDBkLook closed, opened, clicked, longHeld, dragged, shortHeld, fellBack;
    std::vector<SDBkLook> closing;
};

enum class EDBkState { Menu, ToCourtyard, Courtyard, Opening, Clicking, Dragging, ShortDrag, FallingBack, Closing };

class DBkScript : public HostTest::DemoStageScript<EDBkState> {
public:
    DBkScript(Application& application, SDBkSeen& seen)
        : DemoStageScript(application, kDBkStepLimit, seen.gaveUp, seen.stage, EDBkState::Menu), m_Seen(seen) {}

private:
    using State = EDBkState;

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (Current()) {
            case State::Menu:
                if (HostTest::PlayFromMenu(project, Passes(), WindowId())) Enter(State::ToCourtyard);
                return true;
            case State::ToCourtyard:
                if (HostTest::ArrivedAt(project, "Courtyard")) Enter(State::Courtyard);
                return true;
            case State::Courtyard:
                if (Passes() < kDBkLookAroundPasses) return true;
                if (std::shared_ptr<zk::CSoundManager> sounds = zk::CSoundManager::GetInstance())
                    sounds->SetDebugLog(true);
                m_Seen.closed = Read(project);
                HostTest::PushLeftClick(WindowId(), kDBkRightX, kDBkPageY);
                Enter(State::Opening);
                return true;
            case State::Opening:
                if (!Settled(project, m_Seen.opened)) return true;
                HostTest::PushLeftClick(WindowId(), kDBkRightX, kDBkPageY);
                Enter(State::Clicking);
                return true;
            case State::Clicking:
                if (!Settled(project, m_Seen.clicked)) return true;
                Enter(State::Dragging);
                return true;
            case State::Dragging:
                if (Passes() == DragPasses(kDBkFarX)) m_Seen.longHeld = Read(project);
                if (!Drag(kDBkFarX, 0)) return true;
                if (!Settled(project, m_Seen.dragged)) return true;
                Enter(State::ShortDrag);
                return true;
            case State::ShortDrag:
                // Read while still held, before the release.
                if (Passes() == DragPasses(kDBkShortX) + kDBkHoldPasses) m_Seen.shortHeld = Read(project);
                if (!Drag(kDBkShortX, kDBkHoldPasses)) return true;
                Enter(State::FallingBack);
                return true;
            case State::FallingBack:
                if (!Settled(project, m_Seen.fellBack)) return true;
                HostTest::PushLeftClick(WindowId(), kDBkLeftX, kDBkPageY);
                Enter(State::Closing);
                return true;
            case State::Closing: {
                SDBkLook look;
                if (!Settled(project, look)) return true;
                m_Seen.closing.push_back(look);
                if (look.current == 0 || m_Seen.closing.size() >= 4) {
                    if (std::shared_ptr<zk::CSoundManager> sounds = zk::CSoundManager::GetInstance())
                        sounds->SetDebugLog(false);
                    Close();
                    return false;
                }
                HostTest::PushLeftClick(WindowId(), kDBkLeftX, kDBkPageY);
                Enter(State::Closing);
                return true;
            }
        }
        return false;
    }

    // The passes a drag of the right page to x takes up to its last move.
    static int DragPasses(int toX) { return 2 + (kDBkEdgeX - toX + kDBkDragStep - 1) / kDBkDragStep; }

    // A drag of the right page from its edge to x, a pass at a time: the
    // pointer onto the edge, the press, a move per pass, the hold, the
    // release. True from the pass after the release on.
    bool Drag(int toX, int holdPasses) {
        const int pass = Passes();
        const int moves = DragPasses(toX);
        if (pass == 1) {
            HostTest::PushMouseMotion(WindowId(), kDBkEdgeX, kDBkPageY, false);
        } else if (pass == 2) {
            HostTest::PushLeftButton(WindowId(), true, kDBkEdgeX, kDBkPageY);
        } else if (pass <= moves) {
            const int x = std::max(toX, kDBkEdgeX - (pass - 2) * kDBkDragStep);
            HostTest::PushMouseMotion(WindowId(), x, kDBkPageY, true);
        } else if (pass == moves + holdPasses + 1) {
            HostTest::PushLeftButton(WindowId(), false, toX, kDBkPageY);
        }
        return pass > moves + holdPasses + 1;
    }

    // Once no leaf turns or is held, and a few passes more for the frame to
    // show it, reads the almanac into the look: true then.
    bool Settled(const std::shared_ptr<zk::CProject>& project, SDBkLook& look) {
        auto book = HostTest::InCurrentMap<zk::CBook>(project, "Almanac");
        const bool still =
            book && !book->IsAnyPageFlippingLeft() && !book->IsAnyPageFlippingRight() && !book->IsAnyPageDragged();
        if (!still) {
            m_StillSince = -1;
            return false;
        }
        if (m_StillSince < 0) m_StillSince = Passes();
        if (Passes() - m_StillSince < kDBkSettlePasses) return false;
        m_StillSince = -1;
        look = Read(project);
        return true;
    }

    SDBkLook Read(const std::shared_ptr<zk::CProject>& project) const {
        SDBkLook look;
        auto book = HostTest::InCurrentMap<zk::CBook>(project, "Almanac");
        if (!book) return look;
        look.found = book->GetPageCount() == kDBkPageCount;
        look.current = book->GetCurrentPageNumber();
        for (int i = 0; i < kDBkPageCount; ++i) {
            auto page = HostTest::InCurrentMap<zk::CBookPage>(project, kDBkPageNames[i]);
            look.found = look.found && page && book->GetPage(i) == page;
            if (!page) continue;
            look.visible[size_t(i)] = book->IsPageVisible(page);
            look.active[size_t(i)] = page->m_Active;
        }
        HostTest::PresentedFrame frame;
        if (HostTest::ReadPresentedFrame(frame) && frame.width == 1024 && frame.height == 768) {
            look.right = Colour(frame.At(kDBkRightX, kDBkPageY));
            look.left = Colour(frame.At(kDBkLeftX, kDBkLeftReadY));
        }
        look.sounds = Plays(m_Seen.log);
        return look;
    }

    SDBkSeen& m_Seen;
    int m_StillSince = -1;
};

using Pages = std::vector<int>;

TEST(DBkDemoAlmanac, ClicksAndDragsLeafThroughTheCourtyardsAlmanacAndTurnBackToItsCover) {
    zk::TestSupport::LogCapture log;
    SDBkSeen seen;
    seen.log = &log;
    ASSERT_NO_FATAL_FAILURE(HostTest::PlayDemoScript<DBkScript>(seen));

    // Closed on the front cover: the cover alone, right of the spine.
    ASSERT_TRUE(seen.closed.found) << "the almanac and its eight pages in the courtyard";
    EXPECT_EQ(seen.closed.current, 0);
    EXPECT_EQ(seen.closed.Shown(), Pages({0}));
    EXPECT_EQ(seen.closed.right, "leather");
    EXPECT_EQ(seen.closed.left, "other") << "nothing of the book left of the spine";
    EXPECT_EQ(seen.closed.sounds, 0u);

    // A click on the cover opens it on spring and the sun.
    EXPECT_EQ(seen.opened.current, 1);
    EXPECT_EQ(seen.opened.Shown(), Pages({1, 2}));
    EXPECT_EQ(seen.opened.Active(), Pages({1, 2})) << "their \"OnShow\" came";
    EXPECT_EQ(seen.opened.right, "sun");
    EXPECT_EQ(seen.opened.left, "parchment");
    EXPECT_EQ(seen.opened.sounds, 1u);

    // A click on the right page: summer and the rain cloud.
    EXPECT_EQ(seen.clicked.current, 3);
    EXPECT_EQ(seen.clicked.Shown(), Pages({3, 4}));
    EXPECT_EQ(seen.clicked.Active(), Pages({3, 4}));
    EXPECT_EQ(seen.clicked.right, "cloud");
    EXPECT_EQ(seen.clicked.sounds, 2u);

    // The drag across: while held past the spine the spread is hidden from
    // its actions; let go, autumn and the moon.
    EXPECT_EQ(seen.longHeld.Active(), Pages({})) << "the held spread's \"OnHide\" came";
    EXPECT_EQ(seen.longHeld.sounds, 2u);
    EXPECT_EQ(seen.dragged.current, 5);
    EXPECT_EQ(seen.dragged.Shown(), Pages({5, 6}));
    EXPECT_EQ(seen.dragged.Active(), Pages({5, 6}));
    EXPECT_EQ(seen.dragged.right, "night");
    EXPECT_EQ(seen.dragged.sounds, 3u);

    // Held short of half way the spread is hidden from its actions and the
    // next one shows beneath; let go, it falls back onto the same spread.
    EXPECT_EQ(seen.shortHeld.Active(), Pages({})) << "the held spread's \"OnHide\" came";
    EXPECT_EQ(seen.shortHeld.sounds, 3u) << "no sound while held";
    EXPECT_EQ(seen.fellBack.current, 6) << "the right page came back";
    EXPECT_EQ(seen.fellBack.Shown(), Pages({5, 6}));
    EXPECT_EQ(seen.fellBack.Active(), Pages({5, 6}));
    EXPECT_EQ(seen.fellBack.right, "night");
    EXPECT_EQ(seen.fellBack.sounds, 4u) << "the leaf falling back flutters too";

    // Back through summer and spring to the cover.
    ASSERT_EQ(seen.closing.size(), 3u);
    EXPECT_EQ(seen.closing[0].Shown(), Pages({3, 4}));
    EXPECT_EQ(seen.closing[0].right, "cloud");
    EXPECT_EQ(seen.closing[1].Shown(), Pages({1, 2}));
    EXPECT_EQ(seen.closing[1].right, "sun");
    EXPECT_EQ(seen.closing[2].current, 0);
    EXPECT_EQ(seen.closing[2].Shown(), Pages({0}));
    EXPECT_EQ(seen.closing[2].right, "leather");
    EXPECT_EQ(seen.closing[2].left, "other");
    EXPECT_EQ(seen.closing[2].sounds, 7u);
    for (const zk::TestSupport::CapturedLogEntry& entry : log.Entries())
        if (entry.kind == 'e' || entry.kind == 'w')
            EXPECT_EQ(entry.function.find("Book"), std::string::npos) << entry.function << ": " << entry.message;
}

}  // namespace
}  // namespace dbook
