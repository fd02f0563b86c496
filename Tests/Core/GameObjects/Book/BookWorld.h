#pragma once
// The books of the book tests, written by the engine's writer and played
// through the real project. level1.morlmap holds "Level1Scene" (1024 x 768
// shown one to one) with the book "Book" at (100, 100), 800 x 400, and its
// pages "Page<i>", each 400 x 400 under the book: odd pages on the left
// (pivot at their right edge, placed at the spine x = 400), even pages on
// the right (pivot at their left edge, at the spine), so a leaf folds about
// the spine. Odd pages lie in rising order and even pages in falling order,
// so the page on the current spread is on top. On screen the left pages
// cover x 100 to 500, the right pages x 500 to 900, y 100 to 500. Each page
// has the notes "OnShow_note" ("show <i>") and "OnHide_note" ("hide <i>").
// With switchers: "Next" (type 0) at (910, 450) and "Previous" (type 1) at
// (40, 450), 50 x 50 each, in the scene. The sound file "flip.snd" plays
// a short tone over the dummy audio driver.

#include "Tests/Support/Core/FixedSizeHost.h"
#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/PlayedSounds.h"
#include "Tests/Support/LogCapture.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zk {
class CBook;
class CBookPage;
class CBookPageSwitcher;
}  // namespace zk

namespace booktest {

inline constexpr float kPageSize = 400.0f;
inline constexpr zk::vec2 kBookAt{100.0f, 100.0f};

struct BookOptions {
    int pages = 10;
    int current = 1;
    float flipTime = 0.5f;
    bool allowFront = true;
    bool allowBack = true;
    bool customPositions = false;
    std::set<int> emptyEntries;  // entries of "Pages" that name no page
    std::string flipSound;
    bool switchers = false;
    float pageWidth = kPageSize;
};

// What a layout writes into, with the book laid out.
struct BookMap {
    projecttest::FileBuilder& file;
    std::string folder;
    zk::HierarchyObjectPtr scene;
    std::shared_ptr<zk::CBook> book;
};

// Lays the book of the options into the file under the parent.
std::shared_ptr<zk::CBook> LayOutBook(projecttest::FileBuilder& file, const zk::HierarchyObjectPtr& parent,
                                      const BookOptions& options);

class BookGame {
public:
    using Extra = std::function<void(BookMap&)>;
    explicit BookGame(const BookOptions& options = {}, const Extra& extra = {});

    bool Entered() const { return m_Entered; }
    projecttest::MapGame& Game() { return m_Game; }
    template <class T>
    std::shared_ptr<T> In(const std::string& name) const {
        return m_Game.In<T>(name);
    }
    std::shared_ptr<zk::CBook> Book() const;
    // The book once the game entered the level; empty otherwise.
    std::shared_ptr<zk::CBook> EnteredBook() const { return m_Entered ? Book() : nullptr; }
    std::shared_ptr<zk::CBookPage> Page(int index) const;
    void Frames(int count, double step = 0.05) { m_Game.Frames(count, step); }
    // Frames until no leaf of the book flips, at most a second and a half.
    void FramesUntilStill();
    void Click(const zk::vec2& at, int button = 0) { m_Game.Click(at, button); }
    // A left-button drag through the input queue, a frame per step: press
    // at from, move to to along the mouse's drag path, hold for the frames,
    // release (unless not asked).
    void Drag(const zk::vec2& from, const zk::vec2& to, int holdFrames = 0, bool release = true);
    // Lets the held left button go at the point, then a frame passes.
    void Release(const zk::vec2& at);
    // The page notes logged since the last call ("show 5", "hide 2", ...).
    std::vector<std::string> Notes();
    // Whether plays can be heard: the audio device opened and the sound
    // manager logs its plays.
    bool HasAudio() const { return m_Audio && m_Played && m_Played->IsListening(); }
    // The names of the sounds played since the game entered the level.
    std::vector<std::string> Sounds() const;

    zk::TestSupport::LogCapture log;

private:
    // Declared before the game: the window outlives the renderer drawn into
    // it, and the audio device the sound manager.
    std::unique_ptr<ZarnelTest::FixedSizeHost> m_Window;
    ZarnelTest::GameAudioDevice m_Device;
    projecttest::MapGame m_Game;
    bool m_Entered = false;
    bool m_Audio = false;
    // Made once the sound manager exists.
    std::unique_ptr<ZarnelTest::PlayedSounds> m_Played;
};

// Screen points: the middle of the right page, of the left page.
inline constexpr zk::vec2 kRightPage{700.0f, 300.0f};
inline constexpr zk::vec2 kLeftPage{300.0f, 300.0f};

}  // namespace booktest
