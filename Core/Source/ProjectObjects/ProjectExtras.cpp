// Classes: CProject_Extras, CProject_StrategyGuide, CProject_Dashboard
// The extras, strategy guide and dashboard nodes.

#include "Core/Source/ProjectObjects/ProjectExtras.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Zoom/PopUpContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomGroup.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/FeaturePackServices.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"

namespace zk {

namespace {

// Walks down first children to the first object of exactly the pop-up class.
CHierarchyObject* FindPopUp(CHierarchyObject* group) {
    const CTypeInfo* popUp = CPopUpContent::GetStaticTypeInfo().get();
    CHierarchyObject* object = group->GetChildren().empty() ? nullptr : group->GetChildren().front();
    while (object && !object->IsExactKindOf(popUp))
        object = object->GetChildren().empty() ? nullptr : object->GetChildren().front();
    return object;
}

}  // namespace

ZK_RTTI_IMPLEMENT(CProject_Extras, CProject_Hierarchy, kClassProject)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_StrategyGuide, CProject_CutScene, kClassProject)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_Dashboard, CProject_Hierarchy, kClassProject)

bool CProject_Extras::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CProject_Extras;
    FieldTable<C> fields(type);
    fields.Field("Can enter from game", &C::m_CanEnterFromGame);
    fields.Field("Back: In Game Switcher", &C::m_BackInGameSwitcher).Category("Hardware Buttons");
    fields.Field("Back: Main Menu Switcher", &C::m_BackMainMenuSwitcher).Category("Hardware Buttons");
    return true;
}

void LoadZoomGroups(CProject_Hierarchy& node, const std::shared_ptr<CHierarchy>& screen) {
    if (!screen || node.GetChildCount() == 0) return;
    const CTypeInfo* zoomType = CProject_Zoom::GetStaticTypeInfo().get();
    for (uint32_t i = 0; i < node.GetChildCount(); ++i) {
        Profiler::ScopedSample sample("Add zoom group");
        CHierarchyObject* child = CHierarchyObject::From(node.GetChild(i));
        if (!child || !child->IsKindOf(zoomType)) break;
        const std::string fileName = static_cast<CProject_Zoom*>(child)->GetFileName();
        if (fileName.empty()) continue;
        CHierarchyObject* made = CHierarchyObject::From(screen->CreateObject("CZoomGroup", fileName, nullptr));
        std::shared_ptr<CZoomGroup> group = made ? rtti_pointer_cast<CZoomGroup>(made->GetSelf()) : nullptr;
        if (!group) continue;
        screen->Load(ResolveGameFilePath(fileName), group->GetObjectSelf());
        Profiler::ScopedSample findPopUp("FindPopUp");
        group->m_FileName = fileName;
        if (CHierarchyObject* popUp = FindPopUp(group.get())) {
            Profiler::ScopedSample hide("Hide popUp");
            static_cast<CPopUpContent*>(popUp)->SetVisible(false);
        }
    }
}

void CProject_Extras::LoadExtras(const std::shared_ptr<CHierarchy>& screen) {
    Profiler::ScopedSample sample("LoadExtras");
    LoadZoomGroups(*this, screen);
}

void CProject_StrategyGuide::LoadStrategyGuide(const std::shared_ptr<CHierarchy>& screen) {
    Profiler::ScopedSample sample("LoadStrategyGuide");
    LoadZoomGroups(*this, screen);
}

void CProject_Extras::OnEnter(const std::shared_ptr<CProject_GameContent>&) {
    if (m_Loaded) return;
    std::shared_ptr<CProject> project = GetScene();
    LoadExtras(project ? project->GetHierarchyForNode(this) : nullptr);
    m_Loaded = true;
}

void CProject_StrategyGuide::OnEnter(const std::shared_ptr<CProject_GameContent>&) {
    if (m_Loaded) return;
    std::shared_ptr<CProject> project = GetScene();
    LoadStrategyGuide(project ? project->GetHierarchyForNode(this) : nullptr);
    m_Loaded = true;
}

bool CProject_Extras::HandleBackButton(bool askOnly) {
    std::shared_ptr<CProject> project = GetScene();
    if (!project) return false;
    std::shared_ptr<CHierarchyObject> switcher =
        project->GetGameContent() ? m_BackInGameSwitcher.lock() : m_BackMainMenuSwitcher.lock();
    // A switcher is what can switch to its target.
    std::shared_ptr<CFunctionDef> switchToTarget = switcher ? switcher->FindFunction("SwitchToTarget") : nullptr;
    if (!switchToTarget || switchToTarget->GetArgumentCount() != 0 || !switchToTarget->IsCallableOn(switcher.get()))
        return false;
    if (!askOnly) {
        SEventCallInfo info{switcher};
        void* table[1] = {&info};
        switchToTarget->Invoke(1, table, switcher.get());
    }
    return true;
}

std::shared_ptr<IDashboardService> CProject_Dashboard::GetDashboardService() {
    std::shared_ptr<IFeaturePack> pack = GetFeaturePack();
    return pack ? pack->GetDashboardService() : nullptr;
}

void CProject_Dashboard::RegisterCallback() {
    m_Callback = nullptr;
    std::weak_ptr<CRttiClass> self = GetSelf();
    m_Callback = [self] {
        if (std::shared_ptr<CProject_Dashboard> node = rtti_pointer_cast<CProject_Dashboard>(self.lock()))
            node->ReturnToMainMenu();
    };
    if (std::shared_ptr<IDashboardService> service = GetDashboardService()) service->SetCallback(m_Callback);
}

void CProject_Dashboard::ReturnToMainMenu() {
    // Waits for the content's job, hides the top dialog and asks the frame
    // for the main menu.
    if (std::shared_ptr<CProject> project = GetScene()) project->ReturnToMainMenu();
}

void CProject_Dashboard::OnLoad() {
    CProject_Hierarchy::OnLoad();
    RegisterCallback();
}

void CProject_Dashboard::OnCreate(bool loading) {
    CProject_Hierarchy::OnCreate(loading);
    if (!loading) RegisterCallback();
}

void CProject_Dashboard::Uninitialize() {
    CProject_Hierarchy::Uninitialize();
    if (std::shared_ptr<IDashboardService> service = GetDashboardService()) service->SetCallback(nullptr);
}

}  // namespace zk
