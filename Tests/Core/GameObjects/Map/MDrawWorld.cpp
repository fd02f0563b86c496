#include "Tests/Core/GameObjects/Map/MDrawWorld.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapConnector.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/GameObjects/Map/GameMapMacroLocation.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderList.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "Tests/Core/GameObjects/Map/MapTestParts.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/GameFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace mdrawtest {
namespace {

using projecttest::FileBuilder;
using projecttest::MapGameLayout;

// The pictures of the game folder: name, side in pixels.
const std::pair<const char*, int> kMDrawPictures[] = {
    {"home.png", 100}, {"glow.png", 100},  {"here.png", 20},      {"action.png", 16},
    {"sub.png", 32},   {"locked.png", 12}, {"district.png", 100}, {"road.png", 40},
};

void WritePictures(const std::string& folder) {
    for (const auto& [name, side] : kMDrawPictures)
        ASSERT_TRUE(ZarnelTest::WriteFileBytes(folder + "/" + name, ZarnelTest::SolidPng(side, side, 0xFF808080u)));
}

void SetUpMapMarkers(zk::CGameMap& map) {
    map.m_YouAreHereTexture = "here.png";
    map.m_YouAreHereSize = zk::vec2{20.0f, 20.0f};
    map.m_YouAreHereOffset = zk::vec2{0.0f, -40.0f};
    map.m_ActionAvailableTexture = "action.png";
    map.m_ActionAvailableSize = zk::vec2{16.0f, 16.0f};
    map.m_ActionAvailableOffset = zk::vec2{30.0f, 0.0f};
    map.m_SubLocationAvailableTexture = "sub.png";
    map.m_SubLocationAvailableSize = zk::vec2{24.0f, 24.0f};
    map.m_SubLocationAvailableOffset = zk::vec2{-30.0f, 0.0f};
    map.m_MouseOverFadeTime = 0.5f;
    map.m_TravelMethod = zk::CGameMap::kFreeTravel;
}

template <class T>
std::shared_ptr<T> AddMapPicture(FileBuilder& file, const std::string& name, const zk::HierarchyObjectPtr& parent,
                                 const zk::vec2& at, const zk::vec2& size, const std::string& texture) {
    std::shared_ptr<T> made = file.Add<T>(name, parent);
    if (!made) return made;
    made->SetWidth(size.x);
    made->SetHeight(size.y);
    made->SetPivotInCenter(true);
    made->SetPosition(at);
    made->SetTextureName(texture);
    return made;
}

}  // namespace

std::shared_ptr<zk::CGameMapLocation> MDrawAtlas::AddLocation(const std::string& name, const zk::vec2& at,
                                                              const zk::HierarchyObjectPtr& parent) {
    auto location = AddMapPicture<zk::CGameMapLocation>(file, name, parent ? parent : map->GetObjectSelf(), at,
                                                        zk::vec2{100.0f, 100.0f}, "home.png");
    EXPECT_TRUE(location) << name;
    if (location) location->m_Revealed = true;
    return location;
}

std::shared_ptr<zk::CGameMapMacroLocation> MDrawAtlas::AddMacroLocation(const std::string& name, const zk::vec2& at) {
    auto macro = AddMapPicture<zk::CGameMapMacroLocation>(file, name, map->GetObjectSelf(), at,
                                                          zk::vec2{100.0f, 100.0f}, "district.png");
    EXPECT_TRUE(macro) << name;
    return macro;
}

std::shared_ptr<zk::CGameMapConnector> MDrawAtlas::AddConnector(const std::string& name, const zk::vec2& at,
                                                                const std::shared_ptr<zk::CGameMapLocation>& start,
                                                                const std::shared_ptr<zk::CGameMapLocation>& end) {
    auto connector =
        AddMapPicture<zk::CGameMapConnector>(file, name, map->GetObjectSelf(), at, zk::vec2{40.0f, 40.0f}, "road.png");
    EXPECT_TRUE(connector) << name;
    if (!connector) return connector;
    if (start) connector->m_StartLocation = start;
    if (end) connector->m_EndLocation = end;
    connector->m_ShowAvailableLocation = true;
    return connector;
}

void WriteMDrawAtlas(MapGameLayout& layout, const std::string& fileName, const MDrawLayout& extra) {
    WritePictures(layout.folder);
    FileBuilder file;
    auto scene = projecttest::AddShownScene(file, "AtlasScene");
    auto map = file.Add<zk::CGameMap>("Map", scene->GetObjectSelf());
    ASSERT_TRUE(map);
    SetUpMapMarkers(*map);
    MDrawAtlas atlas{layout, file, scene, map, nullptr};
    atlas.home = atlas.AddLocation("Home", kMDrawHomeAt);
    ASSERT_TRUE(atlas.home);
    atlas.home->m_OverTexture = "glow.png";
    atlas.home->m_Visited = true;
    atlas.home->m_Reachable = true;
    if (extra) extra(atlas);
    AddMapPicture<zk::CPanel>(file, "After", map->GetObjectSelf(), zk::vec2{900.0f, 100.0f}, zk::vec2{10.0f, 10.0f},
                              "home.png");
    file.Save(layout.folder, fileName);
}

// --- The played atlas ---------------------------------------------------------

MDrawGame::MDrawGame(const MDrawLayout& layout)
    : MapGame([&](MapGameLayout& written) {
          auto atlas = written.Location("Atlas", "atlas.morlmap");
          written.content->m_StartupHierarchy = atlas;
          WriteMDrawAtlas(written, "atlas.morlmap", [&](MDrawAtlas& made) {
              made.home->m_LocationReference = atlas;
              if (layout) layout(made);
          });
      }) {
    EXPECT_TRUE(UseFileRenderer(1024, 768));
    m_Ready = static_cast<bool>(Enter("Atlas")) && Map() && Home();
    Frames(1, kMDrawFrame);
}

MDrawGame::~MDrawGame() { Close(); }

std::shared_ptr<zk::CGameMap> MDrawGame::Map() const { return In<zk::CGameMap>("Map"); }

std::shared_ptr<zk::CGameMapLocation> MDrawGame::Home() const { return In<zk::CGameMapLocation>("Home"); }

void MDrawGame::PointAt(const zk::vec2& at) {
    Low().MouseMove(at, 0);
    Frames(1, 0.0);
}

void MDrawGame::Advance(double seconds) { maptest::AdvanceInFrames(*this, seconds, kMDrawFrame); }

MDrawToolGame::MDrawToolGame(bool tools, const MDrawLayout& layout) {
    projecttest::MapGame::WriteFiles(world.Game(),
                                     [&](MapGameLayout& written) { WriteMDrawAtlas(written, "menu.morlmap", layout); });
    world.Start();
    EXPECT_TRUE(UseFileRenderer(1024, 768));
    m_Opened = EnterStartUp(tools);
}

MDrawToolGame::~MDrawToolGame() { Close(); }

std::vector<zk::CGfxRenderer::SDebugLine> MDrawToolGame::LinesOfOneFrame() {
    auto renderer = std::dynamic_pointer_cast<zk::CGfxRenderer>(zk::GetRenderer());
    if (!renderer || !project) return {};
    renderer->ClearDebugDrawing();
    project->UpdateProject(kMDrawFrame);
    // The drawing of the frame hands the lines over and forgets them: they
    // are read between the map's pre-render and the drawing.
    std::shared_ptr<zk::CHierarchy> map = Current();
    if (!map) return {};
    map->PreRender();
    return renderer->GetDebugLines();
}

// --- Reading back what is drawn ----------------------------------------------

zk::matrix4 FinalTransform(const zk::IGfxImage2D& image) {
    const auto* drawable = dynamic_cast<const zk::CGfxObject*>(&image);
    return drawable ? *drawable->GetFinalTransform() : zk::matrix4{};
}

namespace {

// The 2D object that owns the drawable.
zk::CHierarchyObject2D* OwnerOf(const zk::IGfxImage2D& image) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(image.GetOwner());
    return held ? held->GetObject2DLink() : nullptr;
}

// From the screen back into the units of the scene that shows the object.
zk::matrix4 FromScreen(zk::CHierarchyObject2D& object) { return zk::Matrix4::Inverse(object.GetSceneTransformation()); }

}  // namespace

zk::vec2 ScenePosition(zk::CHierarchyObject2D& object) {
    return zk::Matrix4::TransformPoint(FromScreen(object), object.GetPositionAbsolute());
}

MDrawRect DrawnRect(const zk::IGfxImage2D& image) {
    zk::CHierarchyObject2D* owner = OwnerOf(image);
    const zk::matrix4 final = owner ? FinalTransform(image) * FromScreen(*owner) : FinalTransform(image);
    const zk::vec2 a = zk::Matrix4::TransformPoint(final, zk::vec2{0.0f, 0.0f});
    const zk::vec2 b = zk::Matrix4::TransformPoint(final, zk::vec2{image.GetWidth(), image.GetHeight()});
    return MDrawRect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

namespace {

// The frame's render list of the scene that lists the location's drawables.
zk::CGfxRenderList RenderListOf(const zk::CHierarchyObject2D& object) {
    zk::CGfxRenderList list;
    auto scene = std::dynamic_pointer_cast<zk::CGfxScene2D>(object.GetGfxScene());
    if (!scene) return list;
    scene->GatherObjects(list);
    list.Sort();
    return list;
}

}  // namespace

std::vector<std::string> DrawnOverlays(const zk::CGameMapLocationBase& location) {
    std::vector<std::pair<const zk::CGfxObject*, std::string>> named = {
        {dynamic_cast<const zk::CGfxObject*>(location.GetImage().get()), "picture"},
        {dynamic_cast<const zk::CGfxObject*>(location.GetHoverImage().get()), "hover"},
        {dynamic_cast<const zk::CGfxObject*>(location.GetCurrentMarker().get()), "current"},
        {dynamic_cast<const zk::CGfxObject*>(location.GetActionMarker().get()), "action"},
        {dynamic_cast<const zk::CGfxObject*>(location.GetLockedMarker().get()), "locked"},
    };
    if (const auto* macro = dynamic_cast<const zk::CGameMapMacroLocation*>(&location))
        named.emplace_back(dynamic_cast<const zk::CGfxObject*>(macro->GetSubLocationMarker().get()), "sub");
    std::vector<std::string> drawn;
    const zk::CGfxRenderList list = RenderListOf(location);
    for (const zk::CGfxRenderList::Entry& entry : list.GetEntries())
        for (const auto& [object, name] : named)
            if (object && entry.object == object) drawn.push_back(name);
    return drawn;
}

bool IsDrawn(const zk::IGfxImage2D& image) {
    const auto* object = dynamic_cast<const zk::CGfxObject*>(&image);
    const zk::CHierarchyObject2D* owner2D = OwnerOf(image);
    if (!object || !owner2D) return false;
    const zk::CGfxRenderList list = RenderListOf(*owner2D);
    for (const zk::CGfxRenderList::Entry& entry : list.GetEntries())
        if (entry.object == object) return true;
    return false;
}

}  // namespace mdrawtest
