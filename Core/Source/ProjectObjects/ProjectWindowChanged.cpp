// A new client size reaches every object of the shown hierarchies whose
// class has the reflected method "OnWindowChanged", then the project's own
// trigger. Hierarchies that are loaded but not shown are left alone.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectMapSwitching.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/RTTI/TriggerDef.h"

#include <unordered_map>

namespace zk {
namespace {

const std::string& WindowChangedName() {
    static const std::string name = "OnWindowChanged";
    return name;
}

// The method of a class for the size argument, looked up once per class in
// one walk: the objects of a map share few classes.
class CWindowChangedMethods {
public:
    explicit CWindowChangedMethods(std::shared_ptr<CFunctionType> signature) : m_Signature(std::move(signature)) {}

    CFunctionDef* Find(CClassTypeInfo* type) {
        auto [at, added] = m_ByClass.try_emplace(type, nullptr);
        if (added && type && m_Signature) {
            CClassTypeInfo::FunctionPtr method = type->FindFunction(WindowChangedName(), m_Signature);
            if (method && method->GetArgumentCount() == 1 && !method->IsStatic()) {
                at->second = method.get();
                m_Keep.push_back(std::move(method));
            }
        }
        return at->second;
    }

private:
    std::shared_ptr<CFunctionType> m_Signature;
    std::unordered_map<CClassTypeInfo*, CFunctionDef*> m_ByClass;
    std::vector<CClassTypeInfo::FunctionPtr> m_Keep;
};

struct SWindowChangedCall {
    std::shared_ptr<CRttiClass> target;
    CFunctionDef* method;
};

void CollectWindowChangedCalls(CHierarchyObject* object, CWindowChangedMethods& methods,
                               std::vector<SWindowChangedCall>& calls) {
    if (!object) return;
    if (CFunctionDef* method = methods.Find(object->GetClassTypeInfoRaw()))
        if (std::shared_ptr<CRttiClass> self = object->GetSelf()) calls.push_back({std::move(self), method});
    for (CHierarchyObject* child : object->GetChildren()) CollectWindowChangedCalls(child, methods, calls);
}

}  // namespace

void CProject::NotifyWindowChanged(const vec2i& size) {
    nativeWidth = size.x;
    nativeHeight = size.y;
    std::vector<std::shared_ptr<IHierarchy>> shown;
    if (structureHierarchy) shown.push_back(structureHierarchy);
    if (currentHierarchy) shown.push_back(currentHierarchy);
    for (const std::weak_ptr<CProject_TypedHUD>& weak : m_MapSwitching->GetTypedHUDs()) {
        std::shared_ptr<CProject_TypedHUD> hud = weak.lock();
        if (hud && hud->IsAttached())
            if (std::shared_ptr<CHierarchy> hierarchy = GetHierarchyForNode(hud.get())) shown.push_back(hierarchy);
    }
    CClassTypeInfo::TriggerPtr definition = CProject::GetStaticTypeInfo()->FindTriggerDef(WindowChangedName());
    CWindowChangedMethods methods(definition ? definition->GetFunctionType() : nullptr);
    // The calls are gathered first: a handler may change the tree it sits in.
    std::vector<SWindowChangedCall> calls;
    for (const std::shared_ptr<IHierarchy>& hierarchy : shown) {
        auto map = std::dynamic_pointer_cast<CHierarchy>(hierarchy);
        if (map) CollectWindowChangedCalls(CHierarchyObject::From(map->GetRoot()), methods, calls);
    }
    vec2i argument = size;
    for (const SWindowChangedCall& call : calls) {
        SEventCallInfo info{call.target};
        void* table[2] = {&info, &argument};
        call.method->Invoke(2, table, call.target.get());
    }
    if (std::shared_ptr<CTrigger> trigger = FindTrigger(WindowChangedName())) {
        SEventCallInfo info{GetSelf()};
        void* table[2] = {&info, &argument};
        trigger->Fire(2, table);
    }
}

}  // namespace zk
