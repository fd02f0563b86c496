#include "Tests/Core/GameObjects/Zoom/ZoomWorld.h"

#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/GameObjects/Zoom/ZoomTemplateDescriptor.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zoomtest {

using projecttest::FileBuilder;
using zk::vec2;

namespace {

const vec2 kZoomWorldScreen{1024.0f, 768.0f};
const vec2 kZoomWorldShowPosition{512.0f, 384.0f};

// A widget of the zoom scene: it covers the screen from (0, 0).
template <class T>
std::shared_ptr<T> WorldAddCovering(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent) {
    return projecttest::AddPlaced<T>(map, name, parent, vec2{0.0f, 0.0f}, kZoomWorldScreen);
}

std::shared_ptr<zk::CWidget> WorldAddPrepared(FileBuilder& map, const std::string& name,
                                              const zk::HierarchyObjectPtr& parent) {
    std::shared_ptr<zk::CWidget> node = WorldAddCovering<zk::CWidget>(map, name, parent);
    if (node) node->SetVisible(false);
    return node;
}

struct WorldSFrameScenarios {
    const char* show;
    const char* hide;
};

// A template frame as the conversion makes it: its background, the outer
// root the scenarios move and the inner root the contents go under.
std::shared_ptr<zk::CZoomFrame> WorldAddTemplateFrame(FileBuilder& map, const std::string& name,
                                                      const zk::HierarchyObjectPtr& container,
                                                      const WorldSFrameScenarios& names,
                                                      const ZoomWorldOptions& options, bool primary) {
    std::shared_ptr<zk::CZoomFrame> frame = WorldAddCovering<zk::CZoomFrame>(map, name, container);
    if (!frame) return nullptr;
    frame->m_ShowPosition = kZoomWorldShowPosition;
    auto background = WorldAddCovering<zk::CZoomBackground>(map, "ZoomFader", frame->GetObjectSelf());
    frame->m_ZoomBackgroundNode = background;
    auto outer = map.Add<zk::CWidget>("ZoomRoot", frame->GetObjectSelf());
    outer->SetPosition(kZoomWorldShowPosition);
    outer->SetPivotInCenter(true);
    auto inner = map.Add<zk::CWidget>("ZoomRoot", outer->GetObjectSelf());
    if (options.zoomRoot || !primary) frame->m_ZoomRootNode = inner;
    const float seconds = options.scenarioSeconds;
    if (options.showScenario || !primary) {
        auto show = map.Add<zk::CScenario>(names.show, frame->GetObjectSelf());
        AddTransformationTrack(map, *show, *outer, "Position", vec2{0.0f, 0.0f}, kZoomWorldShowPosition, seconds);
        AddTransformationTrack(map, *show, *outer, "Scale", vec2{0.0f, 0.0f}, vec2{1.0f, 1.0f}, seconds);
        AddTransformationTrack(map, *show, *outer, "Rotation", vec2{0.0f, 0.0f}, vec2{0.0f, 0.0f}, seconds);
        frame->m_ShowScenario = show;
    }
    if (options.hideScenario || !primary) {
        auto hide = map.Add<zk::CScenario>(names.hide, frame->GetObjectSelf());
        AddTransformationTrack(map, *hide, *outer, "Position", kZoomWorldShowPosition, vec2{0.0f, 0.0f}, seconds);
        AddTransformationTrack(map, *hide, *outer, "Scale", vec2{1.0f, 1.0f}, vec2{0.0f, 0.0f}, seconds);
        AddTransformationTrack(map, *hide, *outer, "Rotation", vec2{0.0f, 0.0f}, vec2{0.0f, 0.0f}, seconds);
        frame->m_HideScenario = hide;
    }
    return frame;
}

void WorldAddDescriptor(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& group,
                        const std::string& templateName, const std::shared_ptr<zk::CZoomFrame>& target) {
    auto descriptor = map.Add<zk::CZoomTemplateDescriptor>(name, group);
    ASSERT_TRUE(descriptor) << name;
    descriptor->m_Name = templateName;
    descriptor->m_Target = target;
}

std::shared_ptr<zk::CZoomScene> WorldAddZoomScene(FileBuilder& map, const zk::HierarchyObjectPtr& hudScene,
                                                  const ZoomWorldOptions& options, ZoomWorldMap& out) {
    auto zooms = WorldAddCovering<zk::CZoomScene>(map, "Zooms", hudScene);
    if (!zooms) return nullptr;
    zooms->SetVisible(false);
    zooms->SetEnabled(false);
    zooms->m_ZoomSceneMigratedFlag = true;
    auto container = WorldAddPrepared(map, "TemplateContainer", zooms->GetObjectSelf());
    container->SetNoInput(true);
    container->SetEnabled(false);
    out.zoomTemplate =
        WorldAddTemplateFrame(map, "Zoom_Template", container, {"ShowScenario", "HideScenario"}, options, true);
    out.popupTemplate =
        WorldAddTemplateFrame(map, "Popup_Template", container, {"PopupShow", "PopupHide"}, options, false);
    if (out.popupTemplate) out.popupTemplate->m_CanBeCloned = false;
    auto group = map.Add<zk::CGroup>("Zoom Templates", zooms->GetObjectSelf());
    group->SetTemplateFlag(true);
    WorldAddDescriptor(map, "Zoom_Template_Descriptor", group->GetObjectSelf(), "Zoom", out.zoomTemplate);
    WorldAddDescriptor(map, "Popup_Template_Descriptor", group->GetObjectSelf(), "Popup", out.popupTemplate);
    zooms->m_ZoomsCacheNode = WorldAddPrepared(map, "ZoomCacheRoot", zooms->GetObjectSelf());
    zooms->m_ContentBackgroundNode = WorldAddPrepared(map, "ZoomBackgroundGroup", zooms->GetObjectSelf());
    zooms->m_ContentDisplayNode = WorldAddPrepared(map, "ZoomAnimGroup", zooms->GetObjectSelf());
    return zooms;
}

std::shared_ptr<zk::CZoomContent> WorldAddContent(FileBuilder& map, const std::string& name,
                                                  const zk::HierarchyObjectPtr& parent, const vec2& size,
                                                  const std::string& descriptor, const zk::HierarchyObjectPtr& zooms) {
    zk::CHierarchyObject* group = zk::CHierarchyObject::From(zooms->FindChild("Zoom Templates"));
    zk::CHierarchyObject* found = group ? zk::CHierarchyObject::From(group->FindChild(descriptor)) : nullptr;
    return AddZoomContent(map, name, parent, vec2{600.0f, 400.0f}, size,
                          found ? zk::rtti_pointer_cast<zk::CZoomTemplateDescriptor>(found->GetSelf()) : nullptr);
}

// The readied scene's nodes, in their child order.
void HandAddNodes(FileBuilder& map, const HandZoomSceneLayout& layout, HandZoomScene& made) {
    const zk::HierarchyObjectPtr self = made.scene->GetObjectSelf();
    auto node = [&](const char* name) {
        return projecttest::AddPlaced<zk::CWidget>(map, name, self, {}, layout.screen);
    };
    if (layout.displayFirst) {
        made.display = node("Display");
        made.waiting = node("Waiting");
    } else {
        made.waiting = node("Waiting");
        made.display = node("Display");
    }
    made.cache = node("Cache");
    made.templates = node("Templates");
    ASSERT_TRUE(made.waiting && made.display && made.cache && made.templates);
    if (layout.displayFirst) made.waiting->SetVisible(false);
    made.cache->SetVisible(false);
    made.templates->SetVisible(false);
}

void HandAddFrame(FileBuilder& map, const HandZoomSceneLayout& layout, HandZoomScene& made) {
    made.frame = projecttest::AddPlaced<zk::CZoomFrame>(map, "ZoomFrame", made.templates->GetObjectSelf(),
                                                        layout.framePosition, layout.frameSize);
    ASSERT_TRUE(made.frame);
    const zk::HierarchyObjectPtr self = made.frame->GetObjectSelf();
    if (layout.backgroundSize.x > 0.0f && layout.backgroundSize.y > 0.0f) {
        made.background = projecttest::AddPlaced<zk::CZoomBackground>(map, "FrameBg", self, {}, layout.backgroundSize);
        ASSERT_TRUE(made.background);
        made.frame->m_ZoomBackgroundNode = made.background;
    }
    made.root = projecttest::AddPlaced<zk::CWidget>(map, layout.rootName, self, layout.rootPosition, layout.rootSize);
    ASSERT_TRUE(made.root);
    made.frame->m_ZoomRootNode = made.root;
}

}  // namespace

HandZoomScene AddHandZoomScene(FileBuilder& map, const zk::HierarchyObjectPtr& parent,
                               const HandZoomSceneLayout& layout) {
    HandZoomScene made;
    made.scene = projecttest::AddPlaced<zk::CZoomScene>(map, layout.name, parent, {}, layout.screen);
    EXPECT_TRUE(made.scene) << layout.name;
    if (!made.scene) return made;
    made.scene->SetVisible(false);
    made.scene->m_LocationZoomingEnabled = false;
    HandAddNodes(map, layout, made);
    if (!made.templates) return made;
    HandAddFrame(map, layout, made);
    if (!made.root) return made;
    made.descriptor = map.Add<zk::CZoomTemplateDescriptor>("Zoom Templates_Zoom", made.scene->GetObjectSelf());
    EXPECT_TRUE(made.descriptor);
    if (!made.descriptor) return made;
    made.descriptor->m_Name = "Zoom";
    made.descriptor->m_Target = made.frame;
    made.scene->m_ContentBackgroundNode = made.waiting;
    made.scene->m_ContentDisplayNode = made.display;
    made.scene->m_ZoomsCacheNode = made.cache;
    return made;
}

std::shared_ptr<zk::CZoomContent> AddZoomContent(FileBuilder& map, const std::string& name,
                                                 const zk::HierarchyObjectPtr& parent, const vec2& at, const vec2& size,
                                                 const std::shared_ptr<zk::CZoomTemplateDescriptor>& descriptor,
                                                 const zk::ClassTypeInfoPtr& type) {
    const zk::ClassTypeInfoPtr classType = type ? type : zk::CZoomContent::GetStaticTypeInfo();
    auto content = projecttest::HeldAs<zk::CZoomContent>(map.Get()->CreateObject(classType, name, parent));
    EXPECT_TRUE(content) << "no content " << name;
    if (!content) return nullptr;
    content->SetPosition(at);
    content->SetWidth(size.x);
    content->SetHeight(size.y);
    content->SetVisible(false);
    if (descriptor) content->m_ContentTemplate = descriptor;
    return content;
}

void AddTransformationTrack(FileBuilder& map, zk::CScenario& scenario, zk::CHierarchyObject& object,
                            const std::string& property, const vec2& from, const vec2& to, float seconds) {
    auto track = map.Add<zk::CTrack>(property, scenario.GetObjectSelf());
    ASSERT_TRUE(track) << property;
    track->SetObject(*object.GetGuid());
    track->SetProperty(property, "Transformation");
    if (property == "Rotation") {
        auto first = map.Add<zk::CKeyAngle>("K0", track->GetObjectSelf());
        auto last = map.Add<zk::CKeyAngle>("K1", track->GetObjectSelf());
        first->SetValue(from.x);
        last->SetValue(to.x);
        last->SetTimeOffset(seconds);
        return;
    }
    auto first = map.Add<zk::CKeyVec2>("K0", track->GetObjectSelf());
    auto last = map.Add<zk::CKeyVec2>("K1", track->GetObjectSelf());
    first->SetPosition(from);
    last->SetPosition(to);
    last->SetTimeOffset(seconds);
}

void LayOutZoomWorld(projecttest::MapGameLayout& layout, const ZoomWorldOptions& options) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    layout.Location("Level2", "level2.morlmap");
    FileBuilder map;
    auto levelScene = projecttest::AddShownScene(map, "Level1Scene");
    auto hudScene = projecttest::AddShownScene(map, "HUDScene");
    ZoomWorldMap written{map, layout, levelScene, hudScene, nullptr, nullptr, nullptr};
    written.zooms = WorldAddZoomScene(map, hudScene, options, written);
    ASSERT_TRUE(written.zooms);
    const vec2 spot{100.0f, 80.0f};
    projecttest::AddPlaced<zk::CWidget>(map, "DeskSpot", levelScene, vec2{100.0f, 100.0f}, spot);
    projecttest::AddPlaced<zk::CWidget>(map, "BoxSpot", levelScene, vec2{300.0f, 100.0f}, spot);
    projecttest::AddPlaced<zk::CWidget>(map, "LetterSpot", levelScene, vec2{500.0f, 100.0f}, spot);
    auto home = projecttest::AddPlaced<zk::CWidget>(map, "DeskHome", levelScene, vec2{0.0f, 0.0f}, kZoomWorldScreen);
    auto desk = WorldAddContent(map, "Desk", home->GetObjectSelf(), vec2{400.0f, 300.0f}, "Zoom_Template_Descriptor",
                                written.zooms->GetObjectSelf());
    desk->m_ContentNode = home;
    WorldAddContent(map, "Box", levelScene, vec2{300.0f, 200.0f}, "Zoom_Template_Descriptor",
                    written.zooms->GetObjectSelf());
    WorldAddContent(map, "Letter", levelScene, vec2{200.0f, 150.0f}, "Popup_Template_Descriptor",
                    written.zooms->GetObjectSelf());
    auto switcher =
        projecttest::AddPlaced<zk::CZoomSwitcher>(map, "DeskSwitcher", levelScene, vec2{100.0f, 300.0f}, spot);
    switcher->m_Target = desk;
    if (options.extra) options.extra(written);
    map.Save(layout.folder, "level1.morlmap");

    FileBuilder second;
    projecttest::AddShownScene(second, "Level2Scene");
    second.Save(layout.folder, "level2.morlmap");
}

ZoomWorld::ZoomWorld(const ZoomWorldOptions& chosen)
    : MapGame([chosen](projecttest::MapGameLayout& layout) { LayOutZoomWorld(layout, chosen); }), options(chosen) {
    if (project) EXPECT_TRUE(Enter("Level1"));
}

std::shared_ptr<zk::CZoomScene> ZoomWorld::Zooms() const { return In<zk::CZoomScene>("Zooms"); }

std::shared_ptr<zk::CZoomContent> ZoomWorld::Content(const std::string& name) const {
    return In<zk::CZoomContent>(name);
}

std::shared_ptr<zk::CWidget> ZoomWorld::Widget(const std::string& name) const { return In<zk::CWidget>(name); }

std::shared_ptr<zk::CZoomFrame> ZoomWorld::Frame(const std::string& name) const { return In<zk::CZoomFrame>(name); }

void ZoomWorld::Open(const std::string& content, const std::string& source) {
    std::shared_ptr<zk::CZoomContent> shown = Content(content);
    ASSERT_TRUE(shown) << content;
    std::shared_ptr<zk::CWidget> from = source.empty() ? nullptr : Widget(source);
    if (!source.empty()) ASSERT_TRUE(from) << source;
    shown->Show(from);
}

::testing::AssertionResult ZoomWorld::SaveAndReload() {
    if (!project || !project->SaveCurrentGame(false)) return ::testing::AssertionFailure() << "not saved";
    Close();
    project = world.LoadProject();
    if (!project) return ::testing::AssertionFailure() << "not opened again";
    project->LoadProject();
    project->FinishContentLoading(true);
    UseRealProfile();
    project->LoadStartUpHierarchy();
    return Enter("Level1");
}

void ZoomWorld::Settle() {
    const int frames = static_cast<int>(std::ceil(options.scenarioSeconds / 0.05f)) + 4;
    Frames(frames);
}

}  // namespace zoomtest
