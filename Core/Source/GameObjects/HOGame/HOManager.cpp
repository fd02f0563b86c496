// CHOManager: its console methods, and its entry in the project's registry
// through which the games find it.

#include "Core/Source/GameObjects/HOGame/HOManager.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOManager, CHierarchyObject, 0)

bool CHOManager::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHOManager;
    type->SetShortName("homngr");
    SetFunctionAlias(DeclareFunction(type, "ShowHitmaps", &C::ShowHitmaps, kFunctionTextCallable), "showhitmaps");
    SetFunctionAlias(DeclareFunction(type, "HideHitmpas", &C::HideHitmpas, kFunctionTextCallable), "hidehitmpas");
    SetFunctionAlias(DeclareFunction(type, "ToggleHitmaps", &C::ToggleHitmaps, kFunctionTextCallable), "togglehitmaps");
    SetFunctionAlias(DeclareFunction(type, "AreHitmapsVisible", &C::AreHitmapsVisible, kFunctionTextCallable),
                     "arehitmapsvisible");
    return true;
}

CHOManager::CHOManager() noexcept = default;
CHOManager::~CHOManager() = default;

void CHOManager::OnLoad() {
    CHierarchyObject::OnLoad();
    // The manager is the project's: a later one replaces an earlier one.
    if (std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw()))
        registry->Register(rtti_pointer_cast<CHOManager>(GetSelf()));
}

void CHOManager::Uninitialize() {
    if (std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw()))
        registry->Unregister(this);
    CHierarchyObject::Uninitialize();
}

std::shared_ptr<CHOManager> CHOManager::GetInstance() { return FindProjectInstance<CHOManager>(); }

}  // namespace zk
