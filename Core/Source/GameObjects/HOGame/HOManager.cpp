// CHOManager: its console methods and the slot that finds it.

#include "Core/Source/GameObjects/HOGame/HOManager.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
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

void CHOManager::OnLoad() { CHierarchyObject::OnLoad(); }
void CHOManager::Uninitialize() { CHierarchyObject::Uninitialize(); }
std::shared_ptr<CHOManager> CHOManager::GetInstance() { return nullptr; }

}  // namespace zk
