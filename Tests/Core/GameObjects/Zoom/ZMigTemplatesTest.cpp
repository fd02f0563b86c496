// The template building: a zoom scene of the node layout, loaded from a map
// file in both stored forms, gets one template frame and descriptor per kind
// of zoom, and its template node, frame references and "Frames" go.

#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"
#include "Core/Source/GameObjects/Zoom/ZoomContentNode.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/GameObjects/Zoom/ZoomTemplateDescriptor.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Tests/Core/GameObjects/Zoom/ZMigLayouts.h"

#include <gtest/gtest.h>

namespace {

using projecttest::FindAs;
using projecttest::FindNamed;
using projecttest::LogCapture;
using zk::CZoomFrame;
using zk::vec2;

constexpr const char* kMigrationLine = "Trying to migrate old ZoomScene system into new one, if possible";

// The settings a template frame ends with.
struct ZMigSettings {
    vec2 show;
    vec2 hide;
    vec2 start;
    vec2 startSize;
    float rotation;
    bool sameAsSource;
    bool fit;
    bool customSize;
    int startSource;
    int showSource;
    int hideSource;
};

void ZMigExpectSettings(const CZoomFrame& frame, const ZMigSettings& want) {
    SCOPED_TRACE(frame.GetName());
    EXPECT_EQ(frame.m_ShowPosition, want.show);
    EXPECT_EQ(frame.m_HidePosition, want.hide);
    EXPECT_EQ(frame.m_StartPosition, want.start);
    EXPECT_EQ(frame.m_ContentStartSize, want.startSize);
    EXPECT_FLOAT_EQ(frame.m_StartRotation, want.rotation);
    EXPECT_EQ(frame.m_UseSameAsSource, want.sameAsSource);
    EXPECT_EQ(frame.m_FitShowPosition, want.fit);
    EXPECT_EQ(frame.m_UseCustomStartSize, want.customSize);
    EXPECT_EQ(frame.m_ContentStartPosition, want.startSource);
    EXPECT_EQ(frame.m_ContentShowPosition, want.showSource);
    EXPECT_EQ(frame.m_ContentHidePosition, want.hideSource);
    // Never written: they come from the template node.
    EXPECT_FALSE(frame.m_CanBeCloned);
    EXPECT_FLOAT_EQ(frame.m_MinTop, 10.0f);
    EXPECT_FLOAT_EQ(frame.m_MaxBottom, 20.0f);
    EXPECT_FLOAT_EQ(frame.m_MinLeft, 30.0f);
    EXPECT_FLOAT_EQ(frame.m_MaxRight, 40.0f);
}

const ZMigSettings kZMigZoomRow{{512, 384}, {0, 0}, {0, 0}, {0, 0}, 0.0f, false, false, false, 2, 1, 2};
const ZMigSettings kZMigMiniZoomRow{{0, 0}, {0, 0}, {0, 0}, {0, 0}, 0.0f, false, true, false, 2, 2, 2};
const ZMigSettings kZMigPopupRow{{0, 0}, {0, 0}, {0, 0}, {0, 0}, 0.5f, false, false, false, 2, 1, 2};
const ZMigSettings kZMigNodeRow{zmig::kNodeShow,
                                zmig::kNodeHide,
                                zmig::kNodeStart,
                                zmig::kNodeStartSize,
                                zmig::kNodeRotation,
                                true,
                                true,
                                true,
                                0,
                                3,
                                4};

// Whether the object lies in the frame's own subtree.
bool ZMigInside(const zk::HierarchyObjectPtr& object, const std::shared_ptr<CZoomFrame>& frame) {
    zk::CHierarchyObject* at = zk::CHierarchyObject::From(object);
    for (; at; at = at->GetParentRaw())
        if (at == frame.get()) return true;
    return false;
}

// Every reference of the template frame points into the frame itself: the
// copy's own zoom root, scenarios and background, and tracks animating the
// copy's own objects.
void ZMigExpectOwnReferences(const std::shared_ptr<CZoomFrame>& frame, bool zoomRoot) {
    SCOPED_TRACE(frame->GetName());
    auto background = frame->GetZoomBackground();
    ASSERT_TRUE(background);
    EXPECT_EQ(background->GetParentRaw(), frame.get());
    EXPECT_EQ(background->GetName(), "ZoomFader");
    for (const auto& scenario : {frame->GetBackgroundShowScenario(), frame->GetBackgroundHideScenario()}) {
        ASSERT_TRUE(scenario);
        EXPECT_EQ(scenario->GetParentRaw(), background.get());
        EXPECT_EQ(zmig::TrackTargets(*scenario), std::vector<std::string>{"ZoomFader"});
        EXPECT_EQ(zk::CHierarchyObject::From(scenario->GetTrack(0)->GetObject()), background.get());
    }
    auto root = frame->GetZoomRootNode();
    if (zoomRoot) {
        ASSERT_TRUE(root);
        EXPECT_TRUE(ZMigInside(root->GetObjectSelf(), frame));
        EXPECT_EQ(root->GetParentRaw()->GetParentRaw()->GetName(), "Holder");
    } else {
        EXPECT_FALSE(root);
    }
    for (const auto& scenario : {frame->GetShowScenario(), frame->GetHideScenario()}) {
        ASSERT_TRUE(scenario);
        EXPECT_EQ(scenario->GetParentRaw(), frame.get());
        ASSERT_EQ(scenario->GetTrackCount(), 1);
        zk::HierarchyObjectPtr animated = scenario->GetTrack(0)->GetObject();
        EXPECT_TRUE(ZMigInside(animated, frame)) << "the track animates the copy's own object";
        if (root) EXPECT_EQ(zk::CHierarchyObject::From(animated), root->GetParentRaw());
    }
    auto forced = frame->GetForcedDisplayNode();
    ASSERT_TRUE(forced) << "a reference out of the node stays as it was";
    EXPECT_EQ(forced->GetName(), "Display");
}

// The descriptors under "Zoom Templates", as "object name|Name|target name".
std::vector<std::string> ZMigDescriptors(const zk::CHierarchyObject& group) {
    std::vector<std::string> lines;
    for (zk::CHierarchyObject* child : group.GetChildren()) {
        auto descriptor = zk::rtti_pointer_cast<zk::CZoomTemplateDescriptor>(child->GetSelf());
        auto target = descriptor ? descriptor->GetTarget() : nullptr;
        lines.push_back(child->GetName() + "|" + (descriptor ? descriptor->GetTemplateName() : "(not one)") + "|" +
                        (target ? zmig::PathInMap(*target) : "(none)"));
    }
    return lines;
}

std::string ZMigPath(const std::string& name) { return "Scene.ZoomScene.TemplateContainer." + name; }

// What every full build leaves: the four frames in order with their widgets
// beside the zoom root, the descriptors, the settings, the references.
void ZMigExpectFullBuild(const std::shared_ptr<zk::CHierarchy>& map) {
    auto scene = zmig::SceneOf(map);
    ASSERT_TRUE(scene);
    EXPECT_EQ(zmig::ChildNames(*scene),
              (std::vector<std::string>{"TemplateContainer", "Display", "Waiting", "Cache", "Zoom Templates"}));
    auto container = FindAs<zk::CWidget>(map, "TemplateContainer");
    ASSERT_TRUE(container);
    EXPECT_FALSE(container->IsVisibleLocal());
    EXPECT_TRUE(container->IsNoInput());
    EXPECT_FALSE(container->IsEnabled());
    ASSERT_EQ(zmig::ChildNames(*container),
              (std::vector<std::string>{"Zoom_Template", "MiniZoom_Template", "MiniHO_Template", "Popup_Template"}));
    const std::pair<const char*, const char*> widgets[] = {
        {"Zoom_Template", "ZoomFrame"}, {"MiniZoom_Template", "MiniFrame"}, {"MiniHO_Template", "HOFrame"}};
    for (const auto& [frameName, widgetName] : widgets) {
        SCOPED_TRACE(frameName);
        auto frame = FindAs<CZoomFrame>(map, frameName);
        auto widget = FindAs<zk::CWidget>(map, widgetName);
        ASSERT_TRUE(frame && widget);
        EXPECT_EQ(frame->GetClassName(), "CZoomContentNode");
        EXPECT_EQ(zmig::PathInMap(*widget), ZMigPath(frameName) + ".Holder.ZoomRoot." + widgetName)
            << "beside the zoom root, not inside it";
        EXPECT_TRUE(widget->IsEnabled());
        EXPECT_TRUE(widget->IsVisibleLocal());
        ZMigExpectOwnReferences(frame, true);
    }
    auto popup = FindAs<CZoomFrame>(map, "Popup_Template");
    ASSERT_TRUE(popup);
    EXPECT_EQ(zmig::ChildNames(*popup->GetZoomRootNode()->GetParentRaw()), std::vector<std::string>{"ZoomRoot"});
    ZMigExpectOwnReferences(popup, true);
    ZMigExpectSettings(*FindAs<CZoomFrame>(map, "Zoom_Template"), kZMigZoomRow);
    ZMigExpectSettings(*FindAs<CZoomFrame>(map, "MiniZoom_Template"), kZMigMiniZoomRow);
    ZMigExpectSettings(*FindAs<CZoomFrame>(map, "MiniHO_Template"), kZMigNodeRow);
    ZMigExpectSettings(*popup, kZMigPopupRow);
    auto group = FindAs<zk::CHierarchyObject>(map, "Zoom Templates");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GetClassName(), "CGroup");
    EXPECT_EQ(ZMigDescriptors(*group),
              (std::vector<std::string>{"Zoom_Template_Descriptor|Zoom|" + ZMigPath("Zoom_Template"),
                                        "MiniZoom_Template_Descriptor|Mini Zoom|" + ZMigPath("MiniZoom_Template"),
                                        "MiniHO_Template_Descriptor|Mini HO|" + ZMigPath("MiniHO_Template"),
                                        "Popup_Template_Descriptor|Popup|" + ZMigPath("Popup_Template")}));
    EXPECT_TRUE(scene->m_Frame.IsEmpty());
    EXPECT_TRUE(scene->m_MiniZoomFrame.IsEmpty());
    EXPECT_TRUE(scene->m_MiniHOFrame.IsEmpty());
    EXPECT_TRUE(scene->m_ZoomContentNodeTemplate.IsEmpty());
    EXPECT_FALSE(FindNamed(map, "ZoomContentNode")) << "the template node is gone";
    EXPECT_FALSE(FindNamed(map, "Frames"));
    EXPECT_TRUE(scene->m_ZoomSceneMigratedFlag) << "template frames of the node class lie below the scene";
}

TEST(ZMigTemplates, TheNodeLayoutBecomesOneTemplateFrameAndDescriptorPerKind) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "zmignode",
                                    [](auto& map, const auto& scene) { zmig::FillNodeLayout(map, scene, {}); });
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        LogCapture log;
        auto map = projecttest::LoadMapFile(world.Game() + "/zmignode" + form + ".morlmap");
        ASSERT_TRUE(map);
        ZMigExpectFullBuild(map);
        EXPECT_TRUE(FindAs<zk::CHierarchyObject>(map, "Zoom Templates")->GetTemplateFlag()) << "made with it";
        EXPECT_EQ(log.Count(kMigrationLine), 0u) << "no migration";
        EXPECT_EQ(projecttest::MapLoadErrors(log), std::vector<std::string>{});
        // Found by name through the scene's "Zoom Templates".
        auto descriptor = zk::CZoomTemplateDescriptor::FindByName("Mini HO");
        ASSERT_TRUE(descriptor);
        EXPECT_EQ(descriptor->GetTarget(), FindAs<CZoomFrame>(map, "MiniHO_Template"));
        map->Finalize();
    }
}

// Saved and loaded again, the built scene stays as it is, in both forms.
TEST(ZMigTemplates, ABuiltSceneSavedAndLoadedAgainIsLeftAsItIs) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "zmigkeep",
                                    [](auto& map, const auto& scene) { zmig::FillNodeLayout(map, scene, {}); });
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        const bool twin = std::string(form) == "twin";
        auto first = projecttest::LoadMapFile(world.Game() + "/zmigkeep" + form + ".morlmap");
        ASSERT_TRUE(first);
        zmig::SaveLoadedMap(first, world.Game(), std::string("zmigkeep2") + form, twin);
        first->Finalize();
        LogCapture log;
        auto again = projecttest::LoadMapFile(world.Game() + "/zmigkeep2" + form + ".morlmap");
        ASSERT_TRUE(again);
        ZMigExpectFullBuild(again);
        EXPECT_FALSE(FindNamed(again, "Zoom_Template_1"));
        EXPECT_FALSE(FindNamed(again, "Zoom_Template_Descriptor_1"));
        EXPECT_EQ(log.Count(kMigrationLine), 0u);
        EXPECT_EQ(projecttest::MapLoadErrors(log), std::vector<std::string>{});
        again->Finalize();
    }
}

// A second copy of the same map, loaded while the first lives, takes fresh
// identities: its template frames still point at their own objects.
TEST(ZMigTemplates, ACopyLoadedBesideTheFirstPointsAtItsOwnObjects) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "zmigtwice",
                                    [](auto& map, const auto& scene) { zmig::FillNodeLayout(map, scene, {}); });
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        const std::string path = world.Game() + "/zmigtwice" + form + ".morlmap";
        auto first = projecttest::LoadMapFile(path);
        auto second = projecttest::LoadMapFile(path);
        ASSERT_TRUE(first && second);
        ZMigExpectFullBuild(first);
        ZMigExpectFullBuild(second);
        auto firstDisplay = FindAs<zk::CHierarchyObject>(first, "Display");
        auto secondDisplay = FindAs<zk::CHierarchyObject>(second, "Display");
        ASSERT_TRUE(firstDisplay && secondDisplay);
        EXPECT_NE(*firstDisplay->GetGuid(), *secondDisplay->GetGuid()) << "the second copy took fresh identities";
        EXPECT_EQ(FindAs<CZoomFrame>(second, "Zoom_Template")->GetForcedDisplayNode(), secondDisplay)
            << "and its references follow them";
        auto firstZoom = FindAs<CZoomFrame>(first, "Zoom_Template");
        auto secondZoom = FindAs<CZoomFrame>(second, "Zoom_Template");
        ASSERT_TRUE(firstZoom && secondZoom);
        EXPECT_NE(*firstZoom->GetGuid(), *secondZoom->GetGuid());
        second->Finalize();
        first->Finalize();
    }
}

// A tool hierarchy builds the templates too.
TEST(ZMigTemplates, AToolHierarchyBuildsTheTemplates) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "zmigtool",
                                    [](auto& map, const auto& scene) { zmig::FillNodeLayout(map, scene, {}); });
    auto map = zmig::LoadToolMap(world.Game() + "/zmigtoolXML.morlmap");
    ASSERT_TRUE(map);
    ASSERT_TRUE(map->IsToolHierarchy());
    auto scene = zmig::SceneOf(map);
    ASSERT_TRUE(scene);
    auto container = FindAs<zk::CWidget>(map, "TemplateContainer");
    ASSERT_TRUE(container);
    EXPECT_EQ(zmig::ChildNames(*container),
              (std::vector<std::string>{"Zoom_Template", "MiniZoom_Template", "MiniHO_Template", "Popup_Template"}));
    EXPECT_FALSE(FindNamed(map, "ZoomContentNode"));
    EXPECT_FALSE(scene->m_ZoomSceneMigratedFlag) << "the tools do not set the flag";
    map->Finalize();
}

// The edge cases of the building, one layout each.
struct ZMigEdgeCase {
    const char* name;
    zmig::SNodeLayout layout;
    std::vector<std::string> sceneChildren;
    std::vector<std::string> containerChildren;  // empty: no container
    std::vector<std::string> descriptors;        // object names under "Zoom Templates"
    bool templateFlag;                           // of "Zoom Templates"
};

const ZMigEdgeCase kZMigEdgeCases[] = {
    {"NoFrameReferences",
     {false, false, false, true, false, false},
     {"Display", "Waiting", "Cache", "Frames", "ZoomContentNode"},
     {},
     {},
     false},
    {"OnlyFrame",
     {true, false, false, true, false, false},
     {"TemplateContainer", "Display", "Waiting", "Cache", "Zoom Templates"},
     {"Zoom_Template", "Popup_Template"},
     {"Zoom_Template_Descriptor", "Popup_Template_Descriptor"},
     true},
    {"OnlyMiniHOFrameWithoutZoomRoot",
     {false, false, true, false, false, false},
     {"TemplateContainer", "Display", "Waiting", "Cache", "Zoom Templates"},
     {"MiniHO_Template", "Popup_Template"},
     {"MiniHO_Template_Descriptor", "Popup_Template_Descriptor"},
     true},
    {"ExistingContainerAndGroup",
     {true, true, true, true, true, true},
     {"TemplateContainer", "Display", "Waiting", "Cache", "Zoom Templates"},
     {"Zoom_Template", "MiniZoom_Template", "MiniHO_Template", "Popup_Template"},
     {"Zoom_Template_Descriptor", "MiniZoom_Template_Descriptor", "MiniHO_Template_Descriptor",
      "Popup_Template_Descriptor"},
     false},
};

class ZMigEdge : public testing::TestWithParam<ZMigEdgeCase> {};

TEST_P(ZMigEdge, BuildsWhatTheLayoutAllows) {
    const ZMigEdgeCase& c = GetParam();
    projecttest::ProjectWorld world;
    world.Start();
    const std::string name = std::string("zmigedge") + c.name;
    projecttest::SaveMapInBothForms(world.Game(), name,
                                    [&](auto& map, const auto& scene) { zmig::FillNodeLayout(map, scene, c.layout); });
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        LogCapture log;
        auto map = projecttest::LoadMapFile(world.Game() + "/" + name + form + ".morlmap");
        ASSERT_TRUE(map);
        auto scene = zmig::SceneOf(map);
        ASSERT_TRUE(scene);
        EXPECT_EQ(zmig::ChildNames(*scene), c.sceneChildren);
        EXPECT_EQ(projecttest::MapLoadErrors(log), std::vector<std::string>{});
        EXPECT_TRUE(scene->m_ZoomSceneMigratedFlag);
        if (c.containerChildren.empty()) {
            EXPECT_TRUE(scene->m_ZoomContentNodeTemplate.lock()) << "the template node stays";
            EXPECT_FALSE(FindNamed(map, "Zoom Templates"));
            map->Finalize();
            continue;
        }
        auto container = FindAs<zk::CWidget>(map, "TemplateContainer");
        ASSERT_TRUE(container);
        EXPECT_EQ(zmig::ChildNames(*container), c.containerChildren);
        EXPECT_FALSE(container->IsVisibleLocal());
        EXPECT_TRUE(container->IsNoInput());
        EXPECT_FALSE(container->IsEnabled());
        auto group = FindAs<zk::CHierarchyObject>(map, "Zoom Templates");
        ASSERT_TRUE(group);
        EXPECT_EQ(zmig::ChildNames(*group), c.descriptors);
        EXPECT_EQ(group->GetTemplateFlag(), c.templateFlag);
        EXPECT_TRUE(scene->m_ZoomContentNodeTemplate.IsEmpty());
        EXPECT_TRUE(scene->m_Frame.IsEmpty());
        EXPECT_FALSE(FindNamed(map, "ZoomContentNode"));
        EXPECT_FALSE(FindNamed(map, "TemplateContainer_1"));
        EXPECT_FALSE(FindNamed(map, "Zoom Templates_1"));
        if (!c.layout.zoomRoot) {
            auto frame = FindAs<CZoomFrame>(map, "MiniHO_Template");
            ASSERT_TRUE(frame);
            ZMigExpectOwnReferences(frame, false);
            EXPECT_EQ(zmig::PathInMap(*FindAs<zk::CWidget>(map, "HOFrame")), ZMigPath("MiniHO_Template.HOFrame"))
                << "without zoom root the widget goes into the template";
            ZMigExpectSettings(*frame, kZMigNodeRow);
        }
        map->Finalize();
    }
}

INSTANTIATE_TEST_SUITE_P(ZMigLayouts, ZMigEdge, testing::ValuesIn(kZMigEdgeCases),
                         [](const testing::TestParamInfo<ZMigEdgeCase>& info) { return info.param.name; });

}  // namespace
