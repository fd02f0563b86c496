// The migration: a zoom scene of the old zoom system, loaded from a map file
// in both stored forms, gets the node layout once; its next load builds the
// template frames from it. Scenes in the current layout and tool
// hierarchies are left alone.

#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"
#include "Core/Source/GameObjects/Zoom/ZoomContentNode.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/GameObjects/Zoom/ZMigLayouts.h"

#include <gtest/gtest.h>

namespace {

using projecttest::FindAs;
using projecttest::FindNamed;
using projecttest::LogCapture;
using zk::CWidget;
using zk::vec2;
using Names = std::vector<std::string>;

constexpr const char* kZMigLine = "Trying to migrate old ZoomScene system into new one, if possible";

// The migration's line as it is logged: a message of small integer 0.
size_t ZMigLines(const LogCapture& log) {
    size_t count = 0;
    for (const auto& entry : log.Entries())
        if (entry.message == kZMigLine) {
            EXPECT_EQ(entry.kind, 'm');
            EXPECT_EQ(entry.level, 0);
            EXPECT_EQ(entry.function, "zk::CZoomScene::MigrateToNewZoomScene");
            ++count;
        }
    return count;
}

// Hidden (its own flag), without input and with the scene's pivot, size and
// place. A zoom background takes input again when it loads, after the
// migration that made it.
void ZMigExpectPrepared(const std::shared_ptr<zk::CHierarchyObject2D>& node, const zk::CZoomScene& scene, bool visible,
                        bool input = false) {
    ASSERT_TRUE(node);
    SCOPED_TRACE(node->GetName());
    EXPECT_EQ(node->IsVisibleLocal(), visible);
    auto widget = zk::rtti_pointer_cast<CWidget>(node->GetSelf());
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->IsNoInput(), !input);
    EXPECT_EQ(node->GetPivot(), zmig::kScenePivot);
    EXPECT_FLOAT_EQ(node->GetWidth(), zmig::kSceneWidth);
    EXPECT_FLOAT_EQ(node->GetHeight(), zmig::kSceneHeight);
    const vec2 at = node->GetPositionAbsolute();
    const vec2 want = const_cast<zk::CZoomScene&>(scene).GetPositionAbsolute();
    EXPECT_NEAR(at.x, want.x, 1e-3f);
    EXPECT_NEAR(at.y, want.y, 1e-3f);
}

// The old scene after its migration.
void ZMigExpectMigrated(const std::shared_ptr<zk::CHierarchy>& map, bool background) {
    auto scene = zmig::SceneOf(map);
    ASSERT_TRUE(scene);
    EXPECT_EQ(zmig::ChildNames(*scene), (Names{"OldUnusedContent", "ZoomCacheRoot", "ZoomBackgroundGroup",
                                               "ZoomAnimGroup", "ZoomContentNode", "FramesContainer"}));
    auto old = FindAs<CWidget>(map, "OldUnusedContent");
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->IsEnabled());
    EXPECT_FALSE(old->IsVisibleLocal());
    EXPECT_TRUE(old->IsNoInput());
    const Names kept = background ? Names{"Picture", "LaterFader", "MiniFrame", "SF2", "HL1", "SP1", "HP2"}
                                  : Names{"Picture", "MiniFrame", "SF2", "HL1", "SP1", "HP2"};
    EXPECT_EQ(zmig::ChildNames(*old), kept) << "the mini zoom's frame stays with the old content";
    for (const char* name : {"SF2", "HL1", "SP1", "HP2"})
        EXPECT_EQ(zmig::TrackTargets(*FindAs<zk::CScenario>(map, name)), (Names{"Picture", "Deep"})) << name;
    // The display nodes.
    const std::pair<const char*, const zk::base_reference_ptr*> nodes[] = {
        {"ZoomCacheRoot", &scene->m_ZoomsCacheNode},
        {"ZoomBackgroundGroup", &scene->m_ContentBackgroundNode},
        {"ZoomAnimGroup", &scene->m_ContentDisplayNode}};
    for (const auto& [name, field] : nodes) {
        auto node = FindAs<zk::CHierarchyObject2D>(map, name);
        ZMigExpectPrepared(node, *scene, false);
        EXPECT_EQ(field->lock(), node) << name;
        EXPECT_EQ(node->GetClassName(), "CWidget");
    }
    auto node = FindAs<zk::CZoomContentNode>(map, "ZoomContentNode");
    ZMigExpectPrepared(node, *scene, false);
    EXPECT_EQ(scene->m_ZoomContentNodeTemplate.lock(), node);
    const char* backgroundName = background ? "OldFader" : "ZoomFader";
    EXPECT_EQ(zmig::ChildNames(*node), (Names{backgroundName, "ZoomRoot", "SP2", "HP1"}));
    // The background and its scenarios: the first "OnShowFirst" scenario,
    // the last "OnHideLast" one.
    auto fader = node->GetZoomBackground();
    ASSERT_TRUE(fader);
    EXPECT_EQ(fader->GetName(), backgroundName);
    EXPECT_EQ(fader->GetClassName(), "CZoomBackground");
    ZMigExpectPrepared(fader, *scene, true, true);
    EXPECT_EQ(zmig::ChildNames(*fader), (Names{"SF1", "HL2"}));
    EXPECT_EQ(node->GetBackgroundShowScenario(), FindAs<zk::CScenario>(map, "SF1"));
    EXPECT_EQ(node->GetBackgroundHideScenario(), FindAs<zk::CScenario>(map, "HL2"));
    for (const char* name : {"SF1", "HL2"})
        EXPECT_EQ(zmig::TrackTargets(*FindAs<zk::CScenario>(map, name)), (Names{backgroundName, backgroundName}));
    if (background) EXPECT_EQ(FindAs<zk::CZoomBackground>(map, "LaterFader")->GetParentRaw(), old.get());
    if (background) EXPECT_FALSE(FindNamed(map, "ZoomFader")) << "no fader is made beside a found background";
    // The zoom roots and the pop-up scenarios: the last "OnShowPopUp" one,
    // the first "OnHidePopUp" one.
    auto outer = FindAs<CWidget>(map, "ZoomRoot");
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->GetParentRaw(), node.get());
    EXPECT_TRUE(outer->IsVisibleLocal());
    EXPECT_FALSE(outer->IsNoInput());
    EXPECT_TRUE(outer->IsPivotInCenter());
    ASSERT_EQ(outer->GetChildren().size(), 1u);
    auto inner = zk::rtti_pointer_cast<CWidget>(outer->GetChildren()[0]->GetSelf());
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->GetName(), "ZoomRoot");
    EXPECT_EQ(node->GetZoomRootNode(), inner);
    EXPECT_TRUE(inner->IsVisibleLocal());
    EXPECT_FALSE(inner->IsNoInput());
    EXPECT_EQ(inner->GetPosition(), (vec2{-outer->GetPivot().x, -outer->GetPivot().y}));
    EXPECT_EQ(node->GetShowScenario(), FindAs<zk::CScenario>(map, "SP2"));
    EXPECT_EQ(node->GetHideScenario(), FindAs<zk::CScenario>(map, "HP1"));
    for (const char* name : {"SP2", "HP1"})
        EXPECT_EQ(zmig::TrackTargets(*FindAs<zk::CScenario>(map, name)), (Names{"ZoomRoot", "ZoomRoot"}));
    EXPECT_EQ(zk::CHierarchyObject::From(FindAs<zk::CScenario>(map, "SP2")->GetTrack(0)->GetObject()), outer.get());
    // The frame widgets.
    auto frames = FindAs<CWidget>(map, "FramesContainer");
    ASSERT_TRUE(frames);
    EXPECT_FALSE(frames->IsVisibleLocal());
    EXPECT_TRUE(frames->IsNoInput());
    EXPECT_FALSE(frames->IsEnabled());
    EXPECT_EQ(zmig::ChildNames(*frames), (Names{"ZoomFrame", "HOFrame"}));
    EXPECT_EQ(scene->m_Frame.lock(), FindAs<CWidget>(map, "ZoomFrame"));
    EXPECT_EQ(scene->m_MiniHOFrame.lock(), FindAs<CWidget>(map, "HOFrame"));
    EXPECT_EQ(scene->m_MiniZoomFrame.lock(), FindAs<CWidget>(map, "MiniFrame"));
    EXPECT_TRUE(scene->m_ZoomSceneMigratedFlag);
}

class ZMigOld : public testing::TestWithParam<bool> {};

TEST_P(ZMigOld, TheOldSceneGetsTheNodeLayoutOnceAndItsTemplatesAtTheNextLoad) {
    const bool background = GetParam();
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "zmigold", [&](auto& map, const auto& scene) {
        zmig::FillOldLayout(map, scene, {background, false});
    });
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        const bool twin = std::string(form) == "twin";
        LogCapture log;
        auto map = projecttest::LoadMapFile(world.Game() + "/zmigold" + form + ".morlmap");
        ASSERT_TRUE(map);
        ZMigExpectMigrated(map, background);
        EXPECT_EQ(ZMigLines(log), 1u);
        EXPECT_EQ(projecttest::MapLoadErrors(log), Names{});
        EXPECT_FALSE(FindNamed(map, "TemplateContainer")) << "the templates wait for the next load";
        zmig::SaveLoadedMap(map, world.Game(), std::string("zmigold2") + form, twin);
        map->Finalize();

        log.Clear();
        auto again = projecttest::LoadMapFile(world.Game() + "/zmigold2" + form + ".morlmap");
        ASSERT_TRUE(again);
        EXPECT_EQ(ZMigLines(log), 0u) << "migrated once";
        EXPECT_EQ(projecttest::MapLoadErrors(log), Names{});
        auto scene = zmig::SceneOf(again);
        ASSERT_TRUE(scene);
        EXPECT_TRUE(scene->m_ZoomSceneMigratedFlag);
        EXPECT_EQ(zmig::ChildNames(*scene),
                  (Names{"TemplateContainer", "OldUnusedContent", "ZoomCacheRoot", "ZoomBackgroundGroup",
                         "ZoomAnimGroup", "FramesContainer", "Zoom Templates"}));
        auto container = FindAs<CWidget>(again, "TemplateContainer");
        ASSERT_TRUE(container);
        EXPECT_EQ(zmig::ChildNames(*container),
                  (Names{"Zoom_Template", "MiniZoom_Template", "MiniHO_Template", "Popup_Template"}));
        EXPECT_FALSE(FindNamed(again, "ZoomContentNode"));
        EXPECT_EQ(zmig::ChildNames(*FindAs<CWidget>(again, "FramesContainer")), Names{});
        const std::pair<const char*, const char*> widgets[] = {
            {"Zoom_Template", "ZoomFrame"}, {"MiniZoom_Template", "MiniFrame"}, {"MiniHO_Template", "HOFrame"}};
        for (const auto& [frameName, widgetName] : widgets) {
            SCOPED_TRACE(frameName);
            auto frame = FindAs<zk::CZoomFrame>(again, frameName);
            ASSERT_TRUE(frame);
            auto root = frame->GetZoomRootNode();
            ASSERT_TRUE(root);
            // Beside the inner zoom root, under the copy's outer one.
            EXPECT_EQ(zk::CHierarchyObject::From(FindAs<CWidget>(again, widgetName)->GetParent()),
                      root->GetParentRaw());
            EXPECT_EQ(root->GetParentRaw()->GetParentRaw(), frame.get());
            auto fader = frame->GetZoomBackground();
            ASSERT_TRUE(fader);
            EXPECT_EQ(fader->GetParentRaw(), frame.get());
            auto show = frame->GetBackgroundShowScenario();
            ASSERT_TRUE(show);
            EXPECT_EQ(show->GetParentRaw(), fader.get());
            EXPECT_EQ(zk::CHierarchyObject::From(show->GetTrack(0)->GetObject()), fader.get());
            auto popUpShow = frame->GetShowScenario();
            ASSERT_TRUE(popUpShow);
            EXPECT_EQ(popUpShow->GetParentRaw(), frame.get());
            EXPECT_EQ(zk::CHierarchyObject::From(popUpShow->GetTrack(1)->GetObject()), root->GetParentRaw());
        }
        again->Finalize();
    }
}

INSTANTIATE_TEST_SUITE_P(ZMigBackground, ZMigOld, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? std::string("WithOldBackground") : std::string("WithoutBackground");
});

// The tools build templates but neither migrate nor set the flag.
TEST(ZMigTool, AToolHierarchyLeavesTheOldSceneAsItIs) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "zmigoldtool",
                                    [](auto& map, const auto& scene) { zmig::FillOldLayout(map, scene, {}); });
    LogCapture log;
    auto map = zmig::LoadToolMap(world.Game() + "/zmigoldtoolXML.morlmap");
    ASSERT_TRUE(map);
    auto scene = zmig::SceneOf(map);
    ASSERT_TRUE(scene);
    EXPECT_EQ(ZMigLines(log), 0u);
    EXPECT_FALSE(scene->m_ZoomSceneMigratedFlag);
    EXPECT_EQ(zmig::ChildNames(*scene), (Names{"Picture", "ZoomFrame", "HOFrame", "MiniFrame", "SF2", "SF1", "HL2",
                                               "HL1", "SP2", "SP1", "HP2", "HP1"}));
    EXPECT_FALSE(FindNamed(map, "OldUnusedContent"));
    map->Finalize();
}

// A child that the hierarchy refuses to move (a hierarchy root among the
// scene's children, which the loader leaves there with its error and the
// map's name) ends the moves with one error line; the migration goes on
// around it.
TEST(ZMigFaults, AChildThatCannotMoveStopsTheMovesWithOneError) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "zmigpinned", [](auto& map, const auto& scene) {
        zmig::FillOldLayout(map, scene, {false, true});
    });
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        LogCapture log;
        auto map = projecttest::LoadMapFile(world.Game() + "/zmigpinned" + form + ".morlmap");
        ASSERT_TRUE(map);
        auto scene = zmig::SceneOf(map);
        ASSERT_TRUE(scene);
        ASSERT_GE(scene->GetChildCount(), 1u);
        const std::string pinned = scene->GetChildren()[0]->GetName();
        EXPECT_EQ(scene->GetChildren()[0]->GetClassName(), "CHierarchyRoot");
        EXPECT_EQ(projecttest::MapLoadErrors(log),
                  (Names{"Root can't have parent!", "Can't move '" + pinned +
                                                        "' into OldUnusedContent; it and the children after it "
                                                        "stay in the scene"}));
        EXPECT_EQ(zmig::ChildNames(*scene),
                  (Names{pinned, "SF2", "HL1", "SP1", "HP2", "Trailer", "OldUnusedContent", "ZoomCacheRoot",
                         "ZoomBackgroundGroup", "ZoomAnimGroup", "ZoomContentNode", "FramesContainer"}));
        EXPECT_EQ(zmig::ChildNames(*FindAs<CWidget>(map, "OldUnusedContent")), (Names{"Picture", "MiniFrame"}));
        auto node = FindAs<zk::CZoomContentNode>(map, "ZoomContentNode");
        ASSERT_TRUE(node);
        EXPECT_EQ(zmig::ChildNames(*node), (Names{"ZoomFader", "ZoomRoot", "SP2", "HP1"}));
        EXPECT_EQ(zmig::ChildNames(*FindAs<CWidget>(map, "FramesContainer")), (Names{"ZoomFrame", "HOFrame"}));
        EXPECT_TRUE(scene->m_ZoomSceneMigratedFlag);
        EXPECT_EQ(ZMigLines(log), 1u);
        map->Finalize();
    }
}

// The class of the zoom background is missing from the build for a while.
class ZMigWithoutBackgroundClass {
public:
    ZMigWithoutBackgroundClass() : m_Type(zk::CRTTISystem::FindType("CZoomBackground", false)) {
        if (m_Type) zk::CRTTISystem::GetInstance()->_UnregisterType(m_Type);
    }
    ~ZMigWithoutBackgroundClass() {
        if (m_Type) zk::CRTTISystem::GetInstance()->_RegisterType(m_Type, true);
    }
    ZMigWithoutBackgroundClass(const ZMigWithoutBackgroundClass&) = delete;
    ZMigWithoutBackgroundClass& operator=(const ZMigWithoutBackgroundClass&) = delete;
    bool Removed() const { return m_Type && !zk::CRTTISystem::FindType("CZoomBackground", false); }

private:
    zk::ClassTypeInfoPtr m_Type;
};

// Without "ZoomFader" the background steps are skipped with an error; the
// rest of the migration is done.
TEST(ZMigFaults, AFaderThatCannotBeMadeSkipsTheBackgroundSteps) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "zmignofader",
                                    [](auto& map, const auto& scene) { zmig::FillOldLayout(map, scene, {}); });
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        LogCapture log;
        std::shared_ptr<zk::CHierarchy> map;
        {
            ZMigWithoutBackgroundClass missing;
            ASSERT_TRUE(missing.Removed());
            map = projecttest::LoadMapFile(world.Game() + "/zmignofader" + form + ".morlmap");
        }
        ASSERT_TRUE(zk::CRTTISystem::FindType("CZoomBackground", false)) << "back for the other tests";
        ASSERT_TRUE(map);
        auto node = FindAs<zk::CZoomContentNode>(map, "ZoomContentNode");
        ASSERT_TRUE(node);
        EXPECT_EQ(projecttest::MapLoadErrors(log),
                  (Names{"Failed to find class: CZoomBackground",
                         "Can't create ZoomFader in '" + node->GetPath() +
                             "'; the zoom background and its scenarios are left unset"}));
        EXPECT_EQ(zmig::PathInMap(*node), "Scene.ZoomScene.ZoomContentNode");
        EXPECT_EQ(zmig::ChildNames(*node), (Names{"ZoomRoot", "SP2", "HP1"}));
        EXPECT_TRUE(node->m_ZoomBackgroundNode.IsEmpty());
        EXPECT_TRUE(node->m_BackgroundShowScenario.IsEmpty());
        EXPECT_TRUE(node->m_BackgroundHideScenario.IsEmpty());
        EXPECT_EQ(node->GetShowScenario(), FindAs<zk::CScenario>(map, "SP2"));
        EXPECT_EQ(node->GetHideScenario(), FindAs<zk::CScenario>(map, "HP1"));
        EXPECT_TRUE(node->GetZoomRootNode());
        EXPECT_EQ(zmig::ChildNames(*FindAs<CWidget>(map, "OldUnusedContent")),
                  (Names{"Picture", "MiniFrame", "SF2", "SF1", "HL2", "HL1", "SP1", "HP2"}))
            << "the background scenarios stay with the old content, as they were";
        EXPECT_EQ(zmig::TrackTargets(*FindAs<zk::CScenario>(map, "SF1")), (Names{"Picture", "Deep"}));
        map->Finalize();
    }
}

// Scenes in the current layout: the flag, or a template frame of the node
// class below the scene, keeps the migration away; template frames of the
// frame class alone do not.
struct ZMigCurrentCase {
    const char* name;
    bool contentNodeClass;
    bool migratedFlag;
    bool migrates;
};

class ZMigCurrent : public testing::TestWithParam<ZMigCurrentCase> {};

TEST_P(ZMigCurrent, MigratesOnlyWithoutFlagAndWithoutNodeClassFrames) {
    const ZMigCurrentCase& c = GetParam();
    projecttest::ProjectWorld world;
    world.Start();
    const std::string name = std::string("zmigcurrent") + c.name;
    projecttest::SaveMapInBothForms(world.Game(), name, [&](auto& map, const auto& scene) {
        zmig::FillCurrentLayout(map, scene, c.contentNodeClass, c.migratedFlag);
    });
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        LogCapture log;
        auto map = projecttest::LoadMapFile(world.Game() + "/" + name + form + ".morlmap");
        ASSERT_TRUE(map);
        auto scene = zmig::SceneOf(map);
        ASSERT_TRUE(scene);
        EXPECT_TRUE(scene->m_ZoomSceneMigratedFlag);
        EXPECT_EQ(ZMigLines(log), c.migrates ? 1u : 0u);
        const Names layout{"TemplateContainer", "Zoom Templates", "Display"};
        if (c.migrates) {
            EXPECT_EQ(zmig::ChildNames(*scene).front(), "OldUnusedContent");
            EXPECT_EQ(zmig::ChildNames(*FindAs<CWidget>(map, "OldUnusedContent")), layout);
        } else {
            EXPECT_EQ(zmig::ChildNames(*scene), layout);
        }
        EXPECT_EQ(projecttest::MapLoadErrors(log), Names{});
        map->Finalize();
    }
}

const ZMigCurrentCase kZMigCurrentCases[] = {
    {"FlagSet", false, true, false},
    {"FrameClassWithoutFlag", false, false, true},
    {"NodeClassWithoutFlag", true, false, false},
};

INSTANTIATE_TEST_SUITE_P(ZMigLayouts, ZMigCurrent, testing::ValuesIn(kZMigCurrentCases),
                         [](const testing::TestParamInfo<ZMigCurrentCase>& info) { return info.param.name; });

}  // namespace
