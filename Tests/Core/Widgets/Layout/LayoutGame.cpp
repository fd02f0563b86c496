#include "Tests/Core/Widgets/Layout/LayoutGame.h"

#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxObject.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/GameFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace layouttest {

namespace {

std::string GuidText(const CHierarchyObject& object) { return MORL_GUID::ToString(*object.GetGuid()); }

std::shared_ptr<CPanel> AddPanel(projecttest::FileBuilder& map, const std::string& name,
                                 const HierarchyObjectPtr& parent, const vec2& at, const vec2& size) {
    auto panel = map.Add<CPanel>(name, parent);
    if (!panel) return panel;
    panel->SetPosition(at);
    panel->SetWidth(size.x);
    panel->SetHeight(size.y);
    SetField(*panel, "Texture Name", "member.png");
    return panel;
}

struct SContainerSetup {
    const char* name;
    vec2 at, size;
    int32_t align;
    std::vector<const char*> members;
    vec2 memberSize;
    vec2 memberAt;
    vec2 pivot;
};

void AddContainer(projecttest::FileBuilder& map, const SContainerSetup& setup, bool dangling) {
    auto container = map.Add<CWidgetContainer>(setup.name);
    ASSERT_TRUE(container);
    container->SetPosition(setup.at);
    container->SetWidth(setup.size.x);
    container->SetHeight(setup.size.y);
    SetField(*container, "Texture Name", "frame.png");
    SetField(*container, "Distribution Align", std::to_string(setup.align));
    std::vector<MORL_GUID> listed;
    for (const char* member : setup.members) {
        auto panel = AddPanel(map, member, container, setup.memberAt, setup.memberSize);
        ASSERT_TRUE(panel);
        panel->SetPivot(setup.pivot);
        listed.push_back(*panel->GetGuid());
        if (dangling && listed.size() == 1) {
            MORL_GUID nothing;
            NewGuid(nothing);
            listed.push_back(nothing);
        }
    }
    std::shared_ptr<IProperty> widgets = container->FindProperty("Widgets:", "");
    ASSERT_TRUE(widgets);
    ASSERT_TRUE(widgets->Resize(listed.size()));
    for (size_t i = 0; i < listed.size(); ++i) ASSERT_TRUE(widgets->SetItemGuid(i, listed[i]));
}

std::shared_ptr<CParallaxWidgetLayer> AddLayer(projecttest::FileBuilder& map, const std::string& name,
                                               const HierarchyObjectPtr& parent, const char* useDistance,
                                               float distance, float scale, const std::shared_ptr<CPanel>& picture) {
    auto layer = map.Add<CParallaxWidgetLayer>(name, parent);
    if (!layer) return layer;
    SetField(*layer, "Use Distance", useDistance);
    SetField(*layer, "Distance", std::to_string(distance));
    SetField(*layer, "Scale Factor", std::to_string(scale));
    if (picture) SetField(*layer, "Container", GuidText(*picture));
    return layer;
}

std::shared_ptr<CNonWideScene2D> AddScene(projecttest::FileBuilder& map, const std::string& name,
                                          const std::string& bottomRight) {
    auto scene = map.Add<CNonWideScene2D>(name);
    if (!scene) return scene;
    SetField(*scene, "Visible rect.Top left", "0:0");
    SetField(*scene, "Visible rect.Bottom right", bottomRight);
    return scene;
}

void AddParallax(projecttest::FileBuilder& map) {
    auto square = AddScene(map, "Square", "500:500");
    ASSERT_TRUE(square);
    std::vector<std::shared_ptr<CPanel>> pictures;
    for (const char* name : {"FarPicture", "HalfPicture", "FlatPicture", "NearPicture"})
        pictures.push_back(AddPanel(map, name, square, {40, 30}, {50, 50}));
    auto depth = map.Add<CParallaxWidget>("Depth", square);
    ASSERT_TRUE(depth);
    SetField(*depth, "Effect Scale", "100");
    SetField(*depth, "Maximum Distance", "4");
    AddLayer(map, "Layers_Far", depth, "1", 4.0f, 1.0f, pictures[0]);
    AddLayer(map, "Layers_Half", depth, "1", 2.0f, 1.0f, pictures[1]);
    AddLayer(map, "Layers_Flat", depth, "0", 0.0f, 1.0f, pictures[2]);
    auto group = map.Add<CGroup>("Layers", depth);
    AddLayer(map, "Near", group, "1", 1.0f, 2.0f, pictures[3]);
    auto sortable = map.Add<CParallaxWidget>("Sortable", square);
    ASSERT_TRUE(sortable);
    AddLayer(map, "Layers_A", sortable, "1", 3.0f, 1.0f, nullptr);
    AddLayer(map, "Layers_B", sortable, "1", 7.0f, 1.0f, nullptr);
    AddLayer(map, "Layers_C", sortable, "1", 5.0f, 1.0f, nullptr);

    auto wide = AddScene(map, "Wide", "1920:1080");
    ASSERT_TRUE(wide);
    auto picture = AddPanel(map, "WidePicture", wide, {40, 30}, {50, 50});
    auto wideDepth = map.Add<CParallaxWidget>("WideDepth", wide);
    ASSERT_TRUE(wideDepth);
    AddLayer(map, "Layers_One", wideDepth, "0", 0.0f, 1.0f, picture);
    // Naming a layer's container applied the widget's offset (0, 0) to it:
    // the pictures are put back where the file keeps them.
    for (const std::shared_ptr<CPanel>& moved : pictures) moved->SetPosition({40, 30});
    picture->SetPosition({40, 30});
}

}  // namespace

void HeadTrackingStandIn::AddListener(const std::shared_ptr<IHeadTrackingListener>& listener) {
    listeners.push_back(listener);
}

void HeadTrackingStandIn::RemoveListener(const std::shared_ptr<IHeadTrackingListener>& listener) {
    const auto found = std::find(listeners.begin(), listeners.end(), listener);
    if (found == listeners.end()) return;
    listeners.erase(found);
    ++removed;
}

void HeadTrackingStandIn::Deliver(const SHeadTrackingInfo& info) {
    // A copy: a listener may leave while it hears the position.
    for (const std::shared_ptr<IHeadTrackingListener>& listener : std::vector(listeners))
        if (listener->IsListening()) listener->OnHeadPositionChanged(info);
}

void LayoutGame::WriteFiles() {
    const std::string game = world.Game();
    ZarnelTest::WriteFileBytes(game + "/member.png", ZarnelTest::SolidPng(6, 4, 0xFF20A0FFu));
    ZarnelTest::WriteFileBytes(game + "/frame.png", ZarnelTest::SolidPng(8, 8, 0xFF303030u));
    projecttest::ProjectBuilder file;
    file.MainMenu();
    projecttest::FileBuilder menu;
    const SContainerSetup containers[] = {
        {"Row", {100, 50}, {300, 100}, 0, {"A", "B", "C"}, {60, 40}, {0, 10}, {0, 0}},
        {"Column", {500, 50}, {100, 400}, 1, {"P", "Q", "R"}, {80, 60}, {5, 0}, {0, 0}},
        {"Crowded", {100, 300}, {300, 100}, 0, {"W1", "W2"}, {200, 40}, {0, 10}, {0, 0}},
        {"Centred", {100, 500}, {300, 100}, 0, {"M1", "M2"}, {60, 40}, {30, 30}, {30, 20}},
    };
    for (const SContainerSetup& setup : containers) AddContainer(menu, setup, std::string(setup.name) == "Row");
    AddParallax(menu);
    // The binary twin beside the map file: the game loads the twin.
    menu.Save(game, "menu.morlmap", true);
    file.SaveProject(game);
}

LayoutGame::LayoutGame(bool withHeadTracking) {
    if (withHeadTracking) {
        m_Pack = std::make_shared<HeadTrackingPack>();
        m_Installed.emplace(m_Pack);
    }
    WriteFiles();
    world.Start();
    EXPECT_TRUE(UseFileRenderer(1280, 768));
    if (!EnterStartUp()) return;
    Frames(1);
}

// Closed while the stand-in pack is still installed.
LayoutGame::~LayoutGame() { Close(); }

void LayoutGame::Frames(int count) {
    for (int i = 0; i < count; ++i) project->UpdateProject(1.0 / 60.0);
}

vec2 LayoutGame::Drawn(const std::string& panel) const {
    const std::shared_ptr<CPanel> found = Find<CPanel>(panel);
    const auto* drawn = found && found->GetImage() ? dynamic_cast<const CGfxObject*>(found->GetImage().get()) : nullptr;
    const matrix4* transform = drawn ? drawn->GetFinalTransform() : nullptr;
    if (!transform) return vec2{NAN, NAN};
    return vec2{transform->m[12], transform->m[13]};
}

}  // namespace layouttest
