// The book in an editor's hierarchy: the crosses that mark the custom
// positions drawn with the renderer's debug lines, switchers set at once
// rather than faded, and no hint hook made.

#include "Core/Source/GameObjects/Book/Book.h"
#include "Core/Source/GameObjects/Book/BookPage.h"
#include "Core/Source/GameObjects/Book/BookPageSwitcher.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"

#include <gtest/gtest.h>

namespace booktest {
namespace {

template <class T>
std::shared_ptr<T> MakeIn(zk::CHierarchy& map, const std::string& name, const zk::HierarchyObjectPtr& parent) {
    return projecttest::HeldAs<T>(map.CreateObject(T::GetStaticTypeInfo(), name, parent ? parent : map.GetRoot()));
}

class BookEditor : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = std::dynamic_pointer_cast<zk::CGfxRenderer>(zk::GetRenderer());
        ASSERT_TRUE(renderer);
        map = ZarnelTest::MakeHierarchy("book-editor", true);
        ASSERT_TRUE(map && map->IsEditorMode());
        book = MakeIn<zk::CBook>(*map, "Book", nullptr);
        ASSERT_TRUE(book);
        for (int i = 0; i < 6; ++i)
            if (auto page = MakeIn<zk::CBookPage>(*map, "Page" + std::to_string(i), book->GetObjectSelf()))
                book->m_Pages.emplace_back(page->GetSelf());
        next = MakeIn<zk::CBookPageSwitcher>(*map, "Next", nullptr);
        ASSERT_TRUE(next);
        book->m_PageSwitchers.emplace_back(next->GetSelf());
        book->m_UseCustomPositions = true;
        book->m_OnFrontCover = {100.0f, 100.0f};
        book->m_OnNormalPage = {300.0f, 100.0f};
        book->m_OnBackCover = {500.0f, 100.0f};
        book->m_CurrentPageNumber = 1;
        book->OnLoad();
    }
    void TearDown() override {
        if (map && map->IsInitialized()) map->Finalize();
    }

    ZarnelTest::NullRendererGameFolder ground{"zarnel-book-editor", 1024, 768};
    std::shared_ptr<zk::CGfxRenderer> renderer;
    std::shared_ptr<zk::CHierarchy> map;
    std::shared_ptr<zk::CBook> book;
    std::shared_ptr<zk::CBookPageSwitcher> next;
};

TEST_F(BookEditor, ThreeCrossesMarkTheCustomPositions) {
    const size_t before = renderer->GetDebugLines().size();
    book->PreRender();
    const auto& all = renderer->GetDebugLines();
    ASSERT_EQ(all.size() - before, 6u);
    const zk::vec2 centres[3] = {{100.0f, 100.0f}, {300.0f, 100.0f}, {500.0f, 100.0f}};
    const zk::color tints[3] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    for (size_t cross = 0; cross < 3; ++cross) {
        SCOPED_TRACE(cross);
        const auto& down = all[before + 2 * cross];
        const auto& up = all[before + 2 * cross + 1];
        const zk::vec2 c = centres[cross];
        EXPECT_EQ(down.from, (zk::vec2{c.x + 15.0f, c.y + 15.0f}));
        EXPECT_EQ(down.to, (zk::vec2{c.x - 15.0f, c.y - 15.0f}));
        EXPECT_EQ(up.from, (zk::vec2{c.x + 15.0f, c.y - 15.0f}));
        EXPECT_EQ(up.to, (zk::vec2{c.x - 15.0f, c.y + 15.0f}));
        EXPECT_EQ(down.lineColor.r, tints[cross].r);
        EXPECT_EQ(down.lineColor.g, tints[cross].g);
        EXPECT_EQ(up.lineColor.b, tints[cross].b);
    }
    book->m_UseCustomPositions = false;
    const size_t plain = renderer->GetDebugLines().size();
    book->PreRender();
    EXPECT_EQ(renderer->GetDebugLines().size(), plain) << "no crosses without custom positions";
}

TEST_F(BookEditor, SwitchersAreSetAtOnceAndNoHookIsMade) {
    EXPECT_FALSE(book->GetHintHook());
    EXPECT_FALSE(book->FindChild("__HintHook"));
    EXPECT_EQ(book->GetPosition(), (zk::vec2{300.0f, 100.0f})) << "open: the normal position";
    book->UpdateSwitchers(false, false, false);
    EXPECT_FALSE(next->IsFading()) << "the editor never fades";
    EXPECT_FLOAT_EQ(next->GetColor().a, 0.0f);
    EXPECT_TRUE(next->IsNoInput());
    book->UpdateSwitchers(true, true, false);
    EXPECT_FLOAT_EQ(next->GetColor().a, 1.0f);
    EXPECT_FALSE(next->IsNoInput());

    std::shared_ptr<zk::CClassField> field = book->GetClassTypeInfo()->FindField("Current page number");
    ASSERT_TRUE(field);
    book->m_CurrentPageNumber = 0;
    book->FirePropertyChange(field);
    EXPECT_EQ(book->GetPosition(), (zk::vec2{100.0f, 100.0f})) << "closed on the front cover";
}

TEST_F(BookEditor, ThePagesActiveAreaOffsetCountsOnlyOutsideTheEditor) {
    auto page = zk::HierarchyObjectAs<zk::CBookPage>(book->FindChild("Page1"));
    ASSERT_TRUE(page);
    page->SetWidth(100.0f);
    page->SetHeight(100.0f);
    page->SetActiveAreaOffset({20.0f, -10.0f});
    const zk::vec2 corner = page->LocalToGlobal({0.0f, 0.0f}, true);
    struct Case {
        const char* name;
        zk::vec2 local;
        bool hitsInEditor;
    };
    const Case cases[] = {
        {"inside the page", {50.0f, 50.0f}, true},
        {"past the left page's outer edge, within the offset", {-10.0f, 50.0f}, false},
        {"below the page, within the offset", {50.0f, 105.0f}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(page->HitTest({corner.x + each.local.x, corner.y + each.local.y}), each.hitsInEditor);
    }
}

}  // namespace
}  // namespace booktest
