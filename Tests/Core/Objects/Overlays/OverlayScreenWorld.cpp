#include "Tests/Core/Objects/Overlays/OverlayScreenWorld.h"

#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxClip.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImageDrawable2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevelManagers/VertexBufferManager.h"
#include "Tests/Support/Game/GameServices.h"

#include <algorithm>

namespace overlaystest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(COverlayNoteAction, zk::CActionLogic, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(COverlayVisibilityProbe, zk::CHierarchyObject2D, 0)

std::vector<std::string>& COverlayNoteAction::Fired() {
    static std::vector<std::string> fired;
    return fired;
}

bool COverlayNoteAction::DoFireAction() {
    Fired().push_back(GetName());
    return true;
}

OverlayScreenGame::OverlayScreenGame(const std::string& gameJson, const MapFill& fill, uint32_t nativeResolution)
    : world(std::map<std::string, std::string>{{"USE_SAVE", "1"}}, gameJson) {
    {
        projecttest::ProjectBuilder file;
        auto menu = file.Node<zk::CProject_Hierarchy>("MainMenu", "menu.morlmap");
        menu->m_IsMainMenu = true;
        auto content = file.Add<zk::CProject_GameContent>("Content_SE");
        content->m_GameContentMigrated = true;
        auto level1 = file.Node<zk::CProject_Location>("Level1", "level1.morlmap", content);
        content->m_StartupHierarchy = level1;
        file.project->m_StartUpHierarchy = std::shared_ptr<zk::CProject_Hierarchy>(level1);
        file.project->m_NativeResolution = nativeResolution;
        FileBuilder menuMap;
        menuMap.Add<zk::CNonWideScene2D>("MenuScene");
        menuMap.Save(world.Game(), "menu.morlmap");
        FileBuilder level;
        auto scene = level.Add<zk::CNonWideScene2D>("Scene");
        fill(level, scene);
        level.Save(world.Game(), "level1.morlmap");
        file.SaveProject(world.Game());
    }
    COverlayNoteAction::Fired().clear();
    world.Start();
    Play();
}

void OverlayScreenGame::Play() {
    project = world.LoadProject();
    if (!project) return;
    project->LoadProject();
    project->FinishContentLoading(true);
    std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
    std::shared_ptr<zk::IProfile> profile = manager->FindProfile("Alice");
    if (!profile) profile = manager->CreateNewProfile("Alice", false);
    manager->SetActiveProfile(profile);
    project->LoadStartUpHierarchy();
}

void OverlayScreenGame::Restart() {
    if (project) project->Close(true);
    project.reset();
    projecttest::StopGameServices(world.input);
    zk::SetDataServices(nullptr, nullptr);
    world.fileSystem.reset();
    world.Start();
    zk::CProfileManager::GetInstance()->LoadProfiles();
    Play();
}

OverlayScreenGame::~OverlayScreenGame() {
    if (project) project->Close(true);
}

std::shared_ptr<zk::CHierarchy> OverlayScreenGame::Current() const {
    return project ? std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy()) : nullptr;
}

void OverlayScreenGame::Frames(int count, double step) {
    for (int i = 0; i < count; ++i) project->UpdateProject(step);
}

SDrawnImage DrawImage(zk::IGfxObject2D& image) {
    SDrawnImage drawn;
    auto* plain = dynamic_cast<zk::CGfxImage2D*>(&image);
    if (!plain) return drawn;
    if (!plain->IsLoaded()) plain->LoadResources();
    plain->PrepareRender(zk::CGfxRenderer::GetLowLevelRenderer());
    const zk::CGfxBufferHandle& range = plain->GetVertexRange();
    auto buffer = range.GetVertexBuffer();
    if (!buffer) return drawn;
    drawn.vertices = size_t(plain->GetTriangleCount()) * 3;
    if (drawn.vertices == 0) return drawn;
    const auto* data = static_cast<const zk::SClipVertex*>(buffer->Lock(range.GetOffset(), range.GetCount()));
    drawn.minU = drawn.maxU = data[0].u;
    drawn.minV = drawn.maxV = data[0].v;
    for (size_t i = 0; i < drawn.vertices; ++i) {
        drawn.minU = std::min(drawn.minU, data[i].u);
        drawn.maxU = std::max(drawn.maxU, data[i].u);
        drawn.minV = std::min(drawn.minV, data[i].v);
        drawn.maxV = std::max(drawn.maxV, data[i].v);
    }
    buffer->Unlock();
    return drawn;
}

}  // namespace overlaystest
