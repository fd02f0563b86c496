#include "Tests/Core/GameObjects/Zoom/ZMigLayouts.h"

#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"
#include "Core/Source/GameObjects/Zoom/ZoomContentNode.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/GameObjects/Zoom/ZoomTemplateDescriptor.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

namespace zmig {

using projecttest::FileBuilder;
using zk::HierarchyObjectPtr;

namespace {

std::shared_ptr<zk::CZoomScene> AddScene(FileBuilder& map, const HierarchyObjectPtr& parent) {
    auto scene = map.Add<zk::CZoomScene>("ZoomScene", parent);
    if (!scene) return nullptr;
    scene->SetPivot(kScenePivot);
    scene->SetWidth(kSceneWidth);
    scene->SetHeight(kSceneHeight);
    scene->SetPosition(kScenePosition);
    return scene;
}

// A widget switched off the way frame widgets wait in a file.
std::shared_ptr<zk::CWidget> AddOffWidget(FileBuilder& map, const std::string& name, const HierarchyObjectPtr& parent) {
    auto widget = map.Add<zk::CWidget>(name, parent);
    if (!widget) return nullptr;
    widget->SetEnabled(false);
    widget->SetVisible(false);
    return widget;
}

// A scenario with one track per animated object.
std::shared_ptr<zk::CScenario> AddScenario(FileBuilder& map, const std::string& name, const HierarchyObjectPtr& parent,
                                           const std::vector<zk::CHierarchyObject*>& animated) {
    auto scenario = map.Add<zk::CScenario>(name, parent);
    if (!scenario) return nullptr;
    int index = 0;
    for (zk::CHierarchyObject* object : animated) {
        auto track = map.Add<zk::CTrack>("Track" + std::to_string(index++), scenario->GetObjectSelf());
        if (track && object) track->SetObject(*object->GetGuid());
    }
    return scenario;
}

void SetNodeSettings(zk::CZoomContentNode& node) {
    node.m_CanBeCloned = false;
    node.m_MinTop = 10.0f;
    node.m_MaxBottom = 20.0f;
    node.m_MinLeft = 30.0f;
    node.m_MaxRight = 40.0f;
    node.m_ContentStartPosition = 0;
    node.m_StartPosition = kNodeStart;
    node.m_ContentShowPosition = 3;
    node.m_ShowPosition = kNodeShow;
    node.m_ContentHidePosition = 4;
    node.m_HidePosition = kNodeHide;
    node.m_UseCustomStartSize = true;
    node.m_ContentStartSize = kNodeStartSize;
    node.m_UseSameAsSource = true;
    node.m_StartRotation = kNodeRotation;
    node.m_FitShowPosition = true;
}

// "ZoomContentNode" with its background and scenarios and, when asked, its
// zoom root below a holder.
std::shared_ptr<zk::CZoomContentNode> AddTemplateNode(FileBuilder& map, const HierarchyObjectPtr& scene,
                                                      bool zoomRoot) {
    auto node = map.Add<zk::CZoomContentNode>("ZoomContentNode", scene);
    if (!node) return nullptr;
    SetNodeSettings(*node);
    auto fader = map.Add<zk::CZoomBackground>("ZoomFader", node->GetObjectSelf());
    node->m_ZoomBackgroundNode = fader;
    node->m_BackgroundShowScenario = AddScenario(map, "BgShow", fader->GetObjectSelf(), {fader.get()});
    node->m_BackgroundHideScenario = AddScenario(map, "BgHide", fader->GetObjectSelf(), {fader.get()});
    zk::CHierarchyObject* animated = node.get();
    if (zoomRoot) {
        auto holder = map.Add<zk::CWidget>("Holder", node->GetObjectSelf());
        auto outer = map.Add<zk::CWidget>("ZoomRoot", holder->GetObjectSelf());
        auto inner = map.Add<zk::CWidget>("ZoomRoot", outer->GetObjectSelf());
        node->m_ZoomRootNode = inner;
        animated = outer.get();
    }
    node->m_ShowScenario = AddScenario(map, "Show", node->GetObjectSelf(), {animated});
    node->m_HideScenario = AddScenario(map, "Hide", node->GetObjectSelf(), {animated});
    return node;
}

}  // namespace

void FillNodeLayout(FileBuilder& map, const HierarchyObjectPtr& parent, const SNodeLayout& layout) {
    auto scene = AddScene(map, parent);
    ASSERT_TRUE(scene);
    const HierarchyObjectPtr self = scene->GetObjectSelf();
    auto display = map.Add<zk::CWidget>("Display", self);
    scene->m_ContentDisplayNode = display;
    scene->m_ContentBackgroundNode = map.Add<zk::CWidget>("Waiting", self);
    scene->m_ZoomsCacheNode = map.Add<zk::CWidget>("Cache", self);
    if (layout.existingGroup) ASSERT_TRUE(map.Add<zk::CGroup>("Zoom Templates", self));
    auto frames = map.Add<zk::CWidget>("Frames", self);
    auto frame = AddOffWidget(map, "ZoomFrame", frames->GetObjectSelf());
    auto miniZoom = AddOffWidget(map, "MiniFrame", frames->GetObjectSelf());
    auto miniHO = AddOffWidget(map, "HOFrame", frames->GetObjectSelf());
    auto node = AddTemplateNode(map, self, layout.zoomRoot);
    ASSERT_TRUE(display && frame && miniZoom && miniHO && node);
    node->m_ForcedDisplayNode = display;
    scene->m_ZoomContentNodeTemplate = node;
    if (layout.frame) scene->m_Frame = frame;
    if (layout.miniZoom) scene->m_MiniZoomFrame = miniZoom;
    if (layout.miniHO) scene->m_MiniHOFrame = miniHO;
    if (layout.existingContainer) ASSERT_TRUE(map.Add<zk::CWidget>("TemplateContainer", self));
}

void FillOldLayout(FileBuilder& map, const HierarchyObjectPtr& parent, const SOldLayout& layout) {
    auto scene = AddScene(map, parent);
    ASSERT_TRUE(scene);
    const HierarchyObjectPtr self = scene->GetObjectSelf();
    auto picture = map.Add<zk::CWidget>("Picture", self);
    auto deep = map.Add<zk::CWidget>("Deep", picture->GetObjectSelf());
    if (layout.background) {
        ASSERT_TRUE(map.Add<zk::CZoomBackground>("OldFader", deep->GetObjectSelf()));
        ASSERT_TRUE(map.Add<zk::CZoomBackground>("LaterFader", self));
    }
    scene->m_Frame = AddOffWidget(map, "ZoomFrame", self);
    scene->m_MiniHOFrame = AddOffWidget(map, "HOFrame", self);
    scene->m_MiniZoomFrame = AddOffWidget(map, "MiniFrame", self);
    ASSERT_TRUE(scene->m_Frame.lock() && scene->m_MiniHOFrame.lock() && scene->m_MiniZoomFrame.lock());
    if (layout.pinnedChild) ASSERT_TRUE(map.Add<zk::CHierarchyRoot>("Pinned", self));
    // Child order: the second of each pair first.
    const std::vector<std::pair<const char*, std::pair<const char*, const char*>>> triggers = {
        {"OnShowFirst", {"SF1", "SF2"}},
        {"OnHideLast", {"HL1", "HL2"}},
        {"OnShowPopUp", {"SP1", "SP2"}},
        {"OnHidePopUp", {"HP1", "HP2"}}};
    ASSERT_TRUE(scene->ConnectTriggerTo("OnShowFirst", picture, "Hide"));
    for (const auto& [trigger, names] : triggers) {
        auto second = AddScenario(map, names.second, self, {picture.get(), deep.get()});
        auto first = AddScenario(map, names.first, self, {picture.get(), deep.get()});
        ASSERT_TRUE(first && second);
        ASSERT_TRUE(scene->ConnectTriggerTo(trigger, first, "Play")) << trigger;
        ASSERT_TRUE(scene->ConnectTriggerTo(trigger, second, "Play")) << trigger;
    }
    if (layout.pinnedChild) ASSERT_TRUE(map.Add<zk::CWidget>("Trailer", self));
}

void FillCurrentLayout(FileBuilder& map, const HierarchyObjectPtr& parent, bool contentNodeClass, bool migratedFlag) {
    auto scene = AddScene(map, parent);
    ASSERT_TRUE(scene);
    const HierarchyObjectPtr self = scene->GetObjectSelf();
    auto container = map.Add<zk::CWidget>("TemplateContainer", self);
    ASSERT_TRUE(container);
    std::shared_ptr<zk::CZoomFrame> frame =
        contentNodeClass ? map.Add<zk::CZoomContentNode>("Zoom_Template", container->GetObjectSelf())
                         : map.Add<zk::CZoomFrame>("Zoom_Template", container->GetObjectSelf());
    auto group = map.Add<zk::CGroup>("Zoom Templates", self);
    ASSERT_TRUE(frame && group);
    group->SetTemplateFlag(true);
    auto descriptor = map.Add<zk::CZoomTemplateDescriptor>("Zoom_Template_Descriptor", group->GetObjectSelf());
    ASSERT_TRUE(descriptor);
    descriptor->m_Name = "Zoom";
    descriptor->m_Target = frame;
    scene->m_ContentDisplayNode = map.Add<zk::CWidget>("Display", self);
    scene->m_ZoomSceneMigratedFlag = migratedFlag;
}

std::shared_ptr<zk::CHierarchy> LoadToolMap(const std::string& path) {
    std::shared_ptr<zk::CHierarchy> loaded = zk::CMorl::Morl()->CreateHierarchy(true, false);
    if (loaded->Load(path, true)) return loaded;
    loaded->Finalize();
    return nullptr;
}

void SaveLoadedMap(const std::shared_ptr<zk::CHierarchy>& map, const std::string& folder, const std::string& name,
                   bool twin) {
    ASSERT_TRUE(map->Save(name + ".morlmap", folder)) << name;
    if (twin) ASSERT_TRUE(map->SaveToStream(folder + "/" + name + ".morlbin")) << name;
}

std::shared_ptr<zk::CZoomScene> SceneOf(const std::shared_ptr<zk::CHierarchy>& map) {
    return projecttest::FindAs<zk::CZoomScene>(map, "ZoomScene");
}

std::vector<std::string> ChildNames(const zk::CHierarchyObject& object) {
    std::vector<std::string> names;
    for (const zk::CHierarchyObject* child : object.GetChildren()) names.push_back(child->GetName());
    return names;
}

std::vector<std::string> TrackTargets(zk::CScenario& scenario) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < scenario.GetTrackCount(); ++i) {
        std::shared_ptr<zk::CTrack> track = scenario.GetTrack(i);
        HierarchyObjectPtr object = track ? track->GetObject() : nullptr;
        names.push_back(object ? object->GetName() : "(none)");
    }
    return names;
}

std::string PathInMap(const zk::CHierarchyObject& object) {
    const std::string path = object.GetPath();
    const size_t cut = path.find('.');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace zmig
