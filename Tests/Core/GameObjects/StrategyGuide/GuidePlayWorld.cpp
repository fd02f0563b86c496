// The strategy guide tests' played game.

#include "Tests/Core/GameObjects/StrategyGuide/GuidePlayWorld.h"

#include "Core/Source/GameObjects/Conditions/IsActiveCondition.h"
#include "Core/Source/GameObjects/StrategyGuide/ShowStrategyGuideChapterAction.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuide.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuideChapter.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuidePage.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuidePopupSwitcher.h"
#include "Core/Source/GameObjects/Zoom/PopUpContent.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/PointerPaths.h"
#include "Tests/Support/GameFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace guidetest {

namespace {

using projecttest::AddPlaced;

const std::vector<std::string> kPlayImages = {"map", "well", "gate", "tower"};

void WriteImages(const std::string& folder) {
    for (const std::string& key : kPlayImages) {
        ASSERT_TRUE(ZarnelTest::WriteFileBytes(folder + "/" + key + ".png", ZarnelTest::SolidPng(64, 48, 0xFF0000FFu)));
        ASSERT_TRUE(
            ZarnelTest::WriteFileBytes(folder + "/" + key + "_thumb.png", ZarnelTest::SolidPng(16, 12, 0xFF00FF00u)));
    }
}

void WriteHall(zswtest::ZSwRoom& room) {
    room.layout.Location("Hall", "hall.morlmap");
    projecttest::FileBuilder hall;
    projecttest::AddShownScene(hall, "HallScene");
    hall.Save(room.layout.folder, "hall.morlmap");
}

std::shared_ptr<zk::CDynamicLabel> AddPlayLabel(zswtest::ZSwRoom& room, const std::string& name,
                                                const zk::HierarchyObjectPtr& parent, const zk::vec2& at,
                                                const zk::vec2& size) {
    auto label = AddPlaced<zk::CDynamicLabel>(room.map, name, parent, at, size);
    label->SetVerticalAlign(zk::EVerticalAlign::Top);
    return label;
}

void AddChapter(zswtest::ZSwRoom& room, const zk::HierarchyObjectPtr& guide, const std::string& name,
                const std::vector<std::string>& steps, bool always) {
    auto chapter = room.map.Add<zk::CStrategyGuideChapter>(name, guide);
    chapter->m_ChapterTitle = name + " title";
    chapter->m_ChapterSteps = steps;
    chapter->m_ChapterIsAlwaysAvailable = always;
}

void LayOutGuide(zswtest::ZSwRoom& room, const SPlayOptions& options) {
    WriteImages(room.layout.folder);
    WriteHall(room);
    const zk::HierarchyObjectPtr scene = room.scene->GetObjectSelf();
    auto photo =
        room.AddContent("Photo", {300.0f, 250.0f}, {300.0f, 200.0f}, nullptr, zk::CPopUpContent::GetStaticTypeInfo());
    auto gatekeeper = AddPlaced<zk::CWidget>(room.map, "Gatekeeper", scene, {1000.0f, 740.0f}, {10.0f, 10.0f});
    auto guide = AddPlaced<zk::CStrategyGuide>(room.map, "Guide", scene, {100.0f, 100.0f}, {600.0f, 500.0f});
    const zk::HierarchyObjectPtr under = guide->GetObjectSelf();
    guide->m_UseFlickGesture = options.useFlick;
    if (options.contents)
        guide->m_TableOfContents =
            AddPlaced<zk::CStrategyGuidePage>(room.map, "Contents", under, {0.0f, 0.0f}, {600.0f, 400.0f});
    auto page = AddPlaced<zk::CStrategyGuidePage>(room.map, "Template", under, {0.0f, 0.0f}, {600.0f, 400.0f});
    page->m_TitleLabel = AddPlayLabel(room, "Title", page->GetObjectSelf(), {20.0f, 20.0f}, {300.0f, 60.0f});
    page->m_ContentLabel = AddPlayLabel(room, "Content", page->GetObjectSelf(), {20.0f, 100.0f}, {300.0f, 60.0f});
    for (const char* slot : {"Slot0", "Slot1"}) {
        const zk::vec2 at{slot[4] == '0' ? 20.0f : 120.0f, 200.0f};
        page->m_ImageSlots.emplace_back(
            room.AddSwitcher<zk::CStrategyGuidePopupSwitcher>(slot, at, {80.0f, 60.0f}, photo, page->GetObjectSelf()));
    }
    guide->m_TemplatePage = page;
    guide->m_PrevPageWidget = AddPlaced<zk::CWidget>(room.map, "Prev", under, {20.0f, 440.0f}, {80.0f, 40.0f});
    guide->m_BackToTableWidget = AddPlaced<zk::CWidget>(room.map, "Back", under, {260.0f, 440.0f}, {80.0f, 40.0f});
    guide->m_NextPageWidget = AddPlaced<zk::CWidget>(room.map, "Next", under, {500.0f, 440.0f}, {80.0f, 40.0f});
    guide->m_PageNumberLabel = AddPlayLabel(room, "Number", under, {260.0f, 410.0f}, {80.0f, 20.0f});
    auto condition =
        room.map.Add<zk::CIsActiveCondition>(zk::CStrategyGuide::ChaptersAvailableConditionsName() + "_Gate", under);
    ZarnelTest::SetField(*condition, "Target", projecttest::IdOf(*gatekeeper));
    projecttest::AddLogNote(room.map, zk::CStrategyGuide::OnChapterNotAvailableName() + "_note", under,
                            "Guide.OnChapterNotAvailable");
    AddChapter(room, under, "Intro", {"map", "well", "gate"}, false);
    AddChapter(room, under, "Garden", {"S_1"}, true);
    AddChapter(room, under, "Empty", {}, false);
    AddChapter(room, under, "Tower", {"S_2", "tower"}, false);
    AddChapter(room, under, "Cellar", {"S_3"}, false);
    auto show = room.map.Add<zk::CShowStrategyGuideChapterAction>("ShowGarden", scene);
    show->m_Target = guide;
}

}  // namespace

GuideGame::GuideGame(const SPlayOptions& options)
    : ZSwGame([options](zswtest::ZSwRoom& room) { LayOutGuide(room, options); },
              zswtest::ZSwSettings{.fileRenderer = options.fileRenderer}) {}

std::shared_ptr<zk::CStrategyGuide> GuideGame::Guide() const { return Get<zk::CStrategyGuide>("Guide"); }

std::shared_ptr<zk::CStrategyGuidePage> GuideGame::Page(const std::string& name) const {
    return Get<zk::CStrategyGuidePage>(name);
}

std::string GuideGame::ShownText() const {
    std::shared_ptr<zk::CStrategyGuide> guide = Guide();
    std::shared_ptr<zk::CStrategyGuidePage> page = guide ? guide->GetCurrentPageWidget() : nullptr;
    if (!page) return "(none)";
    std::shared_ptr<zk::CDynamicLabel> content = page->m_ContentLabel.lock();
    return content ? content->GetCaption() : "(no label)";
}

std::vector<std::string> GuideGame::VisibleButtons() const {
    std::vector<std::string> shown;
    for (const char* name : {"Prev", "Back", "Next"}) {
        std::shared_ptr<zk::CWidget> button = Get<zk::CWidget>(name);
        if (button && button->IsVisible()) shown.emplace_back(name);
    }
    return shown;
}

std::string GuideGame::PageNumber() const {
    std::shared_ptr<zk::CDynamicLabel> number = Get<zk::CDynamicLabel>("Number");
    return number ? number->GetCaption() : "(none)";
}

void GuideGame::Stroke(const zk::vec2& from, const zk::vec2& by) {
    const zk::vec2 to{from.x + by.x, from.y + by.y};
    // The recognisers time pointer events on the real clock: a stroke whose
    // moves come within a millisecond has no speed and no direction.
    const auto pause = std::chrono::milliseconds(15);
    Low().TouchBegan(1, from, true, 0.0f);
    Frames(1, zswtest::kZSwFrame);
    for (const zk::vec2& at : projecttest::EvenSteps(from, to)) {
        std::this_thread::sleep_for(pause);
        TouchMove(at);
    }
    std::this_thread::sleep_for(pause);
    TouchEnd(to);
}

uint32_t GuideGame::SettledPage() {
    Advance(0.5);
    std::shared_ptr<zk::CStrategyGuide> guide = Guide();
    return guide ? guide->GetCurrentPageIndex() : 0xFFFFFFFFu;
}

}  // namespace guidetest
