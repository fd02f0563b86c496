// The book tests' map and game: the book laid out, written, played.

#include "Tests/Core/GameObjects/Book/BookWorld.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Book/Book.h"
#include "Core/Source/GameObjects/Book/BookPage.h"
#include "Core/Source/GameObjects/Book/BookPageSwitcher.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Morl.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/PointerPaths.h"
#include "Tests/Support/Renderer/NullRenderer.h"

#include <gtest/gtest.h>

namespace booktest {

using projecttest::AddPlaced;
using projecttest::FileBuilder;

namespace {

std::shared_ptr<zk::CBookPage> AddPage(FileBuilder& file, const std::shared_ptr<zk::CBook>& book, int index,
                                       float width) {
    const bool odd = index % 2 != 0;
    auto page = AddPlaced<zk::CBookPage>(file, "Page" + std::to_string(index), book->GetObjectSelf(), {kPageSize, 0.0f},
                                         {width, kPageSize});
    if (!page) return page;
    // Left pages fold about their right edge, right pages about their left;
    // the pivot lands on the spine.
    page->SetPivot(odd ? zk::vec2{width, 0.0f} : zk::vec2{});
    page->SetPosition({kPageSize, 0.0f});
    projecttest::AddLogNote(file, "OnShow_note", page->GetObjectSelf(), "show " + std::to_string(index));
    projecttest::AddLogNote(file, "OnHide_note", page->GetObjectSelf(), "hide " + std::to_string(index));
    return page;
}

std::shared_ptr<zk::CBookPageSwitcher> AddSwitcher(FileBuilder& file, const zk::HierarchyObjectPtr& parent,
                                                   const std::string& name, int type, const zk::vec2& at) {
    auto switcher = AddPlaced<zk::CBookPageSwitcher>(file, name, parent, at, {50.0f, 50.0f});
    if (switcher) switcher->m_SwitcherType = type;
    return switcher;
}

}  // namespace

std::shared_ptr<zk::CBook> LayOutBook(FileBuilder& file, const zk::HierarchyObjectPtr& parent,
                                      const BookOptions& options) {
    auto book = AddPlaced<zk::CBook>(file, "Book", parent, kBookAt, {2.0f * kPageSize, kPageSize});
    EXPECT_TRUE(book);
    if (!book) return book;
    std::vector<std::shared_ptr<zk::CBookPage>> pages(static_cast<size_t>(options.pages));
    // Odd pages rising, then even pages falling: the later child lies on top.
    for (int i = 1; i < options.pages; i += 2)
        if (!options.emptyEntries.count(i)) pages[static_cast<size_t>(i)] = AddPage(file, book, i, options.pageWidth);
    for (int i = (options.pages - 1) / 2 * 2; i >= 0; i -= 2)
        if (!options.emptyEntries.count(i)) pages[static_cast<size_t>(i)] = AddPage(file, book, i, options.pageWidth);
    for (const std::shared_ptr<zk::CBookPage>& page : pages) {
        book->m_Pages.emplace_back();
        if (page) book->m_Pages.back() = page->GetSelf();
    }
    book->m_PageFlipTime = options.flipTime;
    book->m_CurrentPageNumber = options.current;
    book->m_AllowClosingOnFrontCover = options.allowFront;
    book->m_AllowClosingOnBackCover = options.allowBack;
    book->m_UseCustomPositions = options.customPositions;
    book->m_OnFrontCover = {-300.0f, 100.0f};
    book->m_OnNormalPage = kBookAt;
    book->m_OnBackCover = {500.0f, 100.0f};
    book->m_PageFlipSound = options.flipSound;
    if (options.switchers) {
        for (auto switcher : {AddSwitcher(file, parent, "Next", 0, {910.0f, 450.0f}),
                              AddSwitcher(file, parent, "Previous", 1, {40.0f, 450.0f})})
            if (switcher) book->m_PageSwitchers.emplace_back(switcher->GetSelf());
    }
    return book;
}

BookGame::BookGame(const BookOptions& options, const Extra& extra)
    : m_Window(std::make_unique<ZarnelTest::FixedSizeHost>(1024, 768)),
      m_Game([options, extra](projecttest::MapGameLayout& layout) {
          layout.file.project->m_NativeResolution = 0;
          layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
          ZarnelTest::WriteFileBytes(layout.folder + "/tone.wav", audiotest::SquareWave(0.1f, 40, 9000));
          ZarnelTest::WriteFileBytes(layout.folder + "/flip.snd",
                                     "<Sound><CSample><CSampleFile FileName=\"tone.wav\"/></CSample></Sound>");
          FileBuilder file;
          auto scene = projecttest::AddShownScene(file, "Level1Scene");
          BookMap map{file, layout.folder, scene, LayOutBook(file, scene, options)};
          if (extra) extra(map);
          file.Save(layout.folder, "level1.morlmap");
      }) {
    EXPECT_TRUE(ZarnelTest::UseNullRendererOverEngineFiles(m_Window.get(), zk::CMorl::Instance()));
    m_Audio = m_Device.Open(m_Game.world.fileSystem);
    m_Entered = static_cast<bool>(m_Game.Enter("Level1"));
    m_Played = std::make_unique<ZarnelTest::PlayedSounds>();
    log.Clear();
}

std::vector<std::string> BookGame::Sounds() const { return m_Played ? m_Played->Names() : std::vector<std::string>{}; }

std::shared_ptr<zk::CBook> BookGame::Book() const { return In<zk::CBook>("Book"); }

void BookGame::FramesUntilStill() {
    std::shared_ptr<zk::CBook> book = Book();
    for (int i = 0; i < 30 && book && (book->IsAnyPageFlippingLeft() || book->IsAnyPageFlippingRight()); ++i) Frames(1);
}

std::shared_ptr<zk::CBookPage> BookGame::Page(int index) const {
    return In<zk::CBookPage>("Page" + std::to_string(index));
}

void BookGame::Drag(const zk::vec2& from, const zk::vec2& to, int holdFrames, bool release) {
    zk::CLowLevelInput& low = m_Game.Low();
    low.MouseMove(from, 0);
    Frames(1);
    low.MouseDown(from, 0, 0);
    Frames(1);
    for (const zk::vec2& at : projecttest::MouseDragPath(from, to)) {
        low.MouseMove(at, 0);
        Frames(1);
    }
    Frames(holdFrames);
    if (release) Release(to);
}

void BookGame::Release(const zk::vec2& at) {
    m_Game.Low().MouseUp(at, 0, 0);
    Frames(1);
}

std::vector<std::string> BookGame::Notes() {
    std::vector<std::string> notes = projecttest::LogNotes(log);
    log.Clear();
    return notes;
}

}  // namespace booktest
