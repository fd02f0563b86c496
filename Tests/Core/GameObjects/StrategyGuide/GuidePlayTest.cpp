// The strategy guide in a played game: the first entry builds it and shows
// the table of contents at once; the buttons clicked through the input
// queue and horizontal touch flicks turn the pages with cross-fades between
// the two page widgets; the availability condition refuses pages of
// chapters that are not always available; image slots show thumbnails and
// open the real pop-up with the full-size image; the chapter action jumps
// to a chapter; every entry is reported, and later entries keep the page.

#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/GameObjects/StrategyGuide/ShowStrategyGuideChapterAction.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuide.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuideChapter.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuidePage.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuidePopupSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/GameObjects/StrategyGuide/GuidePlayWorld.h"
#include "Tests/Support/Game/ReporterScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace guidetest_play {
namespace {

using guidetest::GuideGame;
using Names = std::vector<std::string>;

class GuideReports : public zk::IEventReporter {
public:
    void ReportOpenStrategyGuide() override { ++opened; }
    int opened = 0;
};

zk::vec2 CentreOf(const std::shared_ptr<zk::CWidget>& widget) {
    if (!widget) return {-1.0f, -1.0f};
    return widget->LocalToGlobal(zk::vec2{widget->GetWidth() / 2.0f, widget->GetHeight() / 2.0f}, true);
}

// A point of the guide clear of its labels, slots and buttons.
const zk::vec2 kOnTheGuide{600.0f, 250.0f};

TEST(GuidePlay, TheFirstEntryBuildsTheGuideAndShowsTheTableOfContentsAtOnce) {
    GuideGame game;
    ASSERT_TRUE(game.Ready());
    auto guide = game.Guide();
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->GetPages().size(), 6u);
    EXPECT_EQ(guide->GetChapterFirstPages(), (std::vector<int32_t>{1, 3, 4, 4, 5}));
    EXPECT_EQ(guide->GetImages(), (Names{"map.png", "well.png", "gate.png", "tower.png"}));
    EXPECT_EQ(guide->GetCurrentPageIndex(), 0u);
    EXPECT_EQ(guide->GetCurrentPageWidget(), game.Page("Contents"));
    EXPECT_TRUE(game.Page("Contents")->IsVisible());
    EXPECT_FALSE(game.Page("Contents")->IsFading()) << "shown without a fade";
    EXPECT_FALSE(guide->GetPageInstance(0)->IsVisible());
    EXPECT_FALSE(guide->GetPageInstance(1)->IsVisible());
    EXPECT_EQ(game.VisibleButtons(), Names{"Next"});
    EXPECT_EQ(game.PageNumber(), "1 / 6");
    EXPECT_TRUE(guide->IsFlickListenerRegistered()) << "registered by the frame after the entry";
}

TEST(GuidePlay, ClickedButtonsTurnThePagesInTheCloneAndTheTemplateByTurns) {
    GuideGame game;
    ASSERT_TRUE(game.Ready());
    auto guide = game.Guide();
    ASSERT_TRUE(guide);
    const auto clone = guide->GetPageInstance(1);
    const auto templatePage = guide->GetPageInstance(0);
    ASSERT_TRUE(clone && templatePage);

    game.Click(game.At("Next"));
    EXPECT_TRUE(game.Page("Contents")->IsFading()) << "the outgoing page fades out";
    EXPECT_EQ(game.SettledPage(), 1u);
    EXPECT_EQ(guide->GetCurrentPageWidget(), clone) << "the first content page goes to the clone";
    EXPECT_EQ(game.ShownText(), "map\\nwell");
    EXPECT_FALSE(game.Page("Contents")->IsVisible());
    EXPECT_EQ(game.VisibleButtons(), (Names{"Prev", "Back", "Next"}));
    EXPECT_EQ(game.PageNumber(), "2 / 6");

    game.Click(game.At("Next"));
    EXPECT_EQ(game.SettledPage(), 2u);
    EXPECT_EQ(guide->GetCurrentPageWidget(), templatePage);
    EXPECT_FALSE(clone->IsVisible());
    EXPECT_EQ(game.ShownText(), "gate");
    EXPECT_EQ(templatePage->m_TitleLabel.lock()->GetCaption(), "Intro title");

    for (int i = 0; i < 4; ++i) game.Click(game.At("Next"));
    EXPECT_EQ(game.SettledPage(), 5u) << "the last page stops the button";
    EXPECT_EQ(game.ShownText(), "S_3");
    EXPECT_EQ(game.VisibleButtons(), (Names{"Prev", "Back"}));
    EXPECT_EQ(game.PageNumber(), "6 / 6");

    game.Click(game.At("Prev"));
    EXPECT_EQ(game.SettledPage(), 4u);
    EXPECT_EQ(game.ShownText(), "S_2\\ntower");

    game.Click(game.At("Back"));
    EXPECT_EQ(game.SettledPage(), 0u);
    EXPECT_EQ(guide->GetCurrentPageWidget(), game.Page("Contents"));
    EXPECT_EQ(game.VisibleButtons(), Names{"Next"});
    // Before the first page there is none.
    guide->OnPrevWidgetClick();
    EXPECT_EQ(game.SettledPage(), 0u);
    EXPECT_TRUE(game.Page("Contents")->IsVisible());
}

TEST(GuidePlay, WithoutPageCountTheNumberIsThePageAlone) {
    GuideGame game;
    ASSERT_TRUE(game.Ready());
    game.Guide()->m_DisplayTotalPageCount = false;
    ASSERT_TRUE(game.Guide()->ShowPage(3, true));
    EXPECT_EQ(game.PageNumber(), "4");
}

TEST(GuidePlay, WithoutATableOfContentsTheBackButtonHidesAndDoesNothing) {
    GuideGame game(guidetest::SPlayOptions{.contents = false});
    ASSERT_TRUE(game.Ready());
    auto guide = game.Guide();
    EXPECT_EQ(guide->GetPages().size(), 5u);
    EXPECT_EQ(guide->GetCurrentPageWidget(), guide->GetPageInstance(1)) << "page 0 is a content page";
    EXPECT_EQ(game.ShownText(), "map\\nwell");
    EXPECT_EQ(game.VisibleButtons(), Names{"Next"});
    ASSERT_TRUE(guide->ShowPage(2, true));
    EXPECT_EQ(game.VisibleButtons(), (Names{"Prev", "Next"}));
    EXPECT_FALSE(guide->HasTableOfContents());
    EXPECT_FALSE(guide->ShowTableOfContents(true));
    guide->OnBackToTableWidgetClick();
    EXPECT_EQ(game.SettledPage(), 2u);
}

TEST(GuidePlay, AGoneCloneShowsNoPageButTheIndexButtonsAndNumberMoveOn) {
    GuideGame game;
    ASSERT_TRUE(game.Ready());
    auto guide = game.Guide();
    auto clone = guide->GetPageInstance(1);
    ASSERT_TRUE(clone);
    clone->GetHierarchyRaw()->DestroyObject(clone->GetObjectSelf());
    clone.reset();
    game.Frames(1);
    ASSERT_FALSE(guide->GetPageInstance(1));
    EXPECT_TRUE(guide->ShowPage(1, false));
    EXPECT_FALSE(guide->GetCurrentPageWidget());
    EXPECT_TRUE(game.Page("Contents")->IsFading()) << "the old page still goes";
    EXPECT_EQ(game.SettledPage(), 1u);
    EXPECT_FALSE(game.Page("Contents")->IsVisible());
    EXPECT_EQ(game.PageNumber(), "2 / 6");
    EXPECT_EQ(game.VisibleButtons(), (Names{"Prev", "Back", "Next"}));
    // The template takes the next page.
    EXPECT_TRUE(guide->ShowPage(2, true));
    EXPECT_EQ(guide->GetCurrentPageWidget(), guide->GetPageInstance(0));
}

TEST(GuidePlay, HorizontalFlicksOnTheGuideTurnPagesAndOthersDoNothing) {
    GuideGame game;
    ASSERT_TRUE(game.Ready());
    auto guide = game.Guide();
    ASSERT_TRUE(guide->ShowPage(2, true));
    game.Stroke(kOnTheGuide, {-300.0f, 0.0f});
    EXPECT_EQ(game.SettledPage(), 3u) << "to the left: the next page";
    game.Stroke(kOnTheGuide, {300.0f, 0.0f});
    game.Stroke(kOnTheGuide, {300.0f, 0.0f});
    EXPECT_EQ(game.SettledPage(), 1u) << "to the right: the previous page";
    game.Stroke(kOnTheGuide, {0.0f, -200.0f});
    EXPECT_EQ(game.SettledPage(), 1u) << "upwards";
    game.Stroke({850.0f, 650.0f}, {-300.0f, 0.0f});
    EXPECT_EQ(game.SettledPage(), 1u) << "begun outside the guide";

    guide->SetNoInput(true);
    game.Stroke(kOnTheGuide, {-300.0f, 0.0f});
    EXPECT_EQ(game.SettledPage(), 1u) << "no input";
    guide->SetNoInput(false);
    guide->SetEnabled(false);
    game.Stroke(kOnTheGuide, {-300.0f, 0.0f});
    EXPECT_EQ(game.SettledPage(), 1u) << "disabled";
    guide->SetEnabled(true);
    guide->Hide();
    EXPECT_FALSE(guide->IsFlickListenerWanted());
    EXPECT_FALSE(guide->IsFlickListenerRegistered());
    game.Stroke(kOnTheGuide, {-300.0f, 0.0f});
    EXPECT_EQ(game.SettledPage(), 1u) << "hidden";
    guide->Show();
    EXPECT_TRUE(guide->IsFlickListenerWanted());
    EXPECT_FALSE(guide->IsFlickListenerRegistered()) << "until the next update";
    game.Frames(1);
    EXPECT_TRUE(guide->IsFlickListenerRegistered());
    game.Stroke(kOnTheGuide, {-300.0f, 0.0f});
    EXPECT_EQ(game.SettledPage(), 2u) << "shown again";
}

TEST(GuidePlay, BecomingInvisibleStopsListeningAndBecomingVisibleListensAgain) {
    GuideGame game;
    ASSERT_TRUE(game.Ready());
    auto guide = game.Guide();
    ASSERT_TRUE(guide->IsFlickListenerRegistered());
    guide->SetVisible(false);
    EXPECT_FALSE(guide->IsFlickListenerWanted());
    EXPECT_FALSE(guide->IsFlickListenerRegistered());
    game.Frames(1);
    EXPECT_FALSE(guide->IsFlickListenerRegistered()) << "not wanted while invisible";
    guide->SetVisible(true);
    EXPECT_TRUE(guide->IsFlickListenerWanted());
    EXPECT_FALSE(guide->IsFlickListenerRegistered()) << "until the next update";
    game.Frames(1);
    EXPECT_TRUE(guide->IsFlickListenerRegistered());
    ASSERT_TRUE(guide->ShowPage(2, true));
    game.Stroke(kOnTheGuide, {-300.0f, 0.0f});
    EXPECT_EQ(game.SettledPage(), 3u);
}

template <class T>
std::shared_ptr<T> MakeIn(zk::CHierarchy& hierarchy, const std::string& name, const zk::HierarchyObjectPtr& parent) {
    return zk::HierarchyObjectAs<T>(hierarchy.CreateObject(T::GetStaticTypeInfo(), name, parent));
}

// The same guide in a hierarchy the tools opened, beside the played one.
TEST(GuidePlay, InTheToolsTheButtonsStayUnconnectedAndFlicksAreNeverRegistered) {
    GuideGame game;
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.Guide()->IsFlickListenerRegistered()) << "the played guide listens";
    std::shared_ptr<zk::CHierarchy> tools = zk::CMorl::Morl()->CreateHierarchy(true, false);
    ASSERT_TRUE(tools && tools->IsEditorMode());
    const zk::HierarchyObjectPtr scene =
        tools->CreateObject(zk::CNonWideScene2D::GetStaticTypeInfo(), "Scene", tools->GetRoot());
    auto guide = MakeIn<zk::CStrategyGuide>(*tools, "Guide", scene);
    ASSERT_TRUE(guide);
    auto page = MakeIn<zk::CStrategyGuidePage>(*tools, "Template", guide->GetObjectSelf());
    auto next = MakeIn<zk::CWidget>(*tools, "Next", guide->GetObjectSelf());
    auto chapter = MakeIn<zk::CStrategyGuideChapter>(*tools, "Intro", guide->GetObjectSelf());
    ASSERT_TRUE(page && next && chapter);
    chapter->m_ChapterSteps = {"S_1", "S_2"};
    guide->m_TemplatePage = page;
    guide->m_NextPageWidget = next;
    guide->OnLoad();
    ASSERT_TRUE(guide->BuildPages());
    ASSERT_EQ(guide->GetPages().size(), 2u) << "no content label: a page a step";
    ASSERT_TRUE(guide->ShowPage(0, true));
    // A left click, as the input delivers it.
    next->MouseClick(0, zk::vec2{1.0f, 1.0f});
    EXPECT_EQ(guide->GetCurrentPageIndex(), 0u) << "not connected in the tools";
    guide->RegisterFlickListener(false);
    EXPECT_TRUE(guide->IsFlickListenerWanted());
    EXPECT_FALSE(guide->IsFlickListenerRegistered());
    guide->Update(0.016f);
    EXPECT_FALSE(guide->IsFlickListenerRegistered()) << "nor by the update";
    tools->Finalize();
}

TEST(GuidePlay, AGuideWithoutFlicksNeverListens) {
    GuideGame game(guidetest::SPlayOptions{.useFlick = false});
    ASSERT_TRUE(game.Ready());
    auto guide = game.Guide();
    EXPECT_FALSE(guide->IsFlickListenerRegistered());
    guide->Hide();
    guide->Show();
    EXPECT_FALSE(guide->IsFlickListenerWanted());
    game.Frames(1);
    EXPECT_FALSE(guide->IsFlickListenerRegistered());
    game.Stroke(kOnTheGuide, {-300.0f, 0.0f});
    EXPECT_EQ(game.SettledPage(), 0u);
}

TEST(GuidePlay, AFailingConditionRefusesChaptersThatAreNotAlwaysAvailable) {
    GuideGame game;
    ASSERT_TRUE(game.Ready());
    auto guide = game.Guide();
    auto gatekeeper = game.Get<zk::CWidget>("Gatekeeper");
    ASSERT_TRUE(gatekeeper);
    game.TakeNotes();
    gatekeeper->SetNoInput(true);
    game.Click(game.At("Next"));
    EXPECT_EQ(game.SettledPage(), 0u);
    EXPECT_EQ(game.TakeNotes(), Names{"Guide.OnChapterNotAvailable"});
    EXPECT_TRUE(game.Page("Contents")->IsVisible()) << "nothing else changes";
    EXPECT_EQ(game.PageNumber(), "1 / 6");
    // The always available chapter and the table of contents still show.
    EXPECT_TRUE(guide->ShowPage(3, false));
    EXPECT_EQ(game.SettledPage(), 3u);
    EXPECT_FALSE(guide->ShowPage(4, false));
    EXPECT_EQ(game.TakeNotes(), Names{"Guide.OnChapterNotAvailable"});
    EXPECT_TRUE(guide->ShowTableOfContents(false));
    EXPECT_EQ(game.SettledPage(), 0u);
    EXPECT_EQ(game.TakeNotes(), Names{});
    gatekeeper->SetNoInput(false);
    game.Click(game.At("Next"));
    EXPECT_EQ(game.SettledPage(), 1u);
}

TEST(GuidePlay, ImageSlotsShowThumbnailsAndOpenThePopUpWithTheFullImage) {
    GuideGame game(guidetest::SPlayOptions{.fileRenderer = true});
    ASSERT_TRUE(game.Ready());
    auto guide = game.Guide();
    auto photo = game.Get<zk::CZoomContent>("Photo");
    ASSERT_TRUE(photo);
    ASSERT_TRUE(guide->ShowPage(1, true));
    auto page = guide->GetCurrentPageWidget();
    ASSERT_TRUE(page && page->m_ImageSlots.size() == 2u);
    auto first = page->m_ImageSlots[0].lock();
    auto second = page->m_ImageSlots[1].lock();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->IsDescendantOf(page->GetObjectSelf())) << "the clone's own slots";
    EXPECT_TRUE(first->IsVisible() && second->IsVisible());
    EXPECT_EQ(first->GetTextureName(), "map_thumb.png");
    EXPECT_EQ(second->GetTextureName(), "well_thumb.png");
    EXPECT_EQ(second->GetImageName(), "well.png");

    ASSERT_TRUE(guide->ShowPage(2, true));
    page = guide->GetCurrentPageWidget();
    first = page->m_ImageSlots[0].lock();
    second = page->m_ImageSlots[1].lock();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->IsVisible());
    EXPECT_FALSE(second->IsVisible()) << "one image, the other slot hidden";
    EXPECT_EQ(first->GetTextureName(), "gate_thumb.png");
    ASSERT_TRUE(first->GetImage());
    EXPECT_FLOAT_EQ(first->GetImage()->GetImageWidth(), 16.0f) << "the thumbnail file was read";
    game.TakeNotes();
    game.Click(CentreOf(first));
    ASSERT_TRUE(zswtest::IsOpen(photo));
    EXPECT_EQ(photo->GetTextureName(), "gate.png") << "the full-size image";
    ASSERT_TRUE(photo->GetImage());
    EXPECT_FLOAT_EQ(photo->GetImage()->GetImageWidth(), 64.0f);
    EXPECT_EQ(game.TakeNotes(), (Names{"Photo.OnShow", "Slot0.OnCloseUp"}));

    game.Zooms()->CloseOpenedZoom(false);
    game.Advance(1.0);
    ASSERT_TRUE(guide->ShowPage(3, true));
    page = guide->GetCurrentPageWidget();
    EXPECT_FALSE(page->m_ImageSlots[0].lock()->IsVisible());
    EXPECT_FALSE(page->m_ImageSlots[1].lock()->IsVisible());
}

TEST(GuidePlay, TheChapterActionShowsAChaptersFirstPageAndAnswersTrue) {
    GuideGame game;
    ASSERT_TRUE(game.Ready());
    auto action = game.Get<zk::CShowStrategyGuideChapterAction>("ShowGarden");
    ASSERT_TRUE(action);
    action->m_Chapter = game.Get<zk::CStrategyGuideChapter>("Garden");
    EXPECT_TRUE(action->FireAction());
    EXPECT_EQ(game.SettledPage(), 3u);
    EXPECT_EQ(game.ShownText(), "S_1");
    // A chapter without pages: the next chapter's first page.
    action->m_Chapter = game.Get<zk::CStrategyGuideChapter>("Empty");
    EXPECT_TRUE(action->FireAction());
    EXPECT_EQ(game.SettledPage(), 4u);
    // Refused by the condition, and still true.
    game.Get<zk::CWidget>("Gatekeeper")->SetNoInput(true);
    action->m_Chapter = game.Get<zk::CStrategyGuideChapter>("Intro");
    EXPECT_TRUE(action->FireAction());
    EXPECT_EQ(game.SettledPage(), 4u);
}

TEST(GuidePlay, EveryEntryIsReportedAndLaterEntriesKeepThePage) {
    projecttest::ReporterScope<GuideReports> reports;
    GuideGame game;
    ASSERT_TRUE(game.Ready());
    EXPECT_EQ(reports->opened, 1);
    auto guide = game.Guide();
    ASSERT_TRUE(guide->ShowPage(3, true));
    const auto shown = guide->GetCurrentPageWidget();
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_FALSE(guide->IsFlickListenerRegistered()) << "left";
    game.log.Clear();
    ASSERT_TRUE(game.Enter("Room"));
    EXPECT_EQ(reports->opened, 2);
    EXPECT_FALSE(game.log.Has('m', "Building Strategy Guide structure...")) << "built on the first entry only";
    EXPECT_EQ(guide->GetCurrentPageIndex(), 3u);
    EXPECT_EQ(guide->GetCurrentPageWidget(), shown);
    EXPECT_TRUE(shown->IsVisible());
    game.Frames(1);
    EXPECT_TRUE(guide->IsFlickListenerRegistered());
}

}  // namespace
}  // namespace guidetest_play
