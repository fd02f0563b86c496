// The classic hidden-object instance as an HO switcher sees it, and the
// hidden-object wing's source of such wrappers: the instances of a target
// hierarchy, or below a mini-HO zoom, that belong to the current kind of
// content.

#include "Core/Source/GameObjects/Switchers/SimpleHoInstanceWrapper.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"

#include <vector>

namespace zk {

namespace {

// The instances below the object (itself included) whose "Extras Instance"
// matches the kind of content, in hierarchy order.
void WrapSimpleInstancesBelow(CHierarchyObject& top, bool extras, HoInstanceWrappers& out) {
    std::vector<std::shared_ptr<CHOInstance>> instances;
    top.CollectDescendants(instances);
    for (const std::shared_ptr<CHOInstance>& instance : instances)
        if (instance->m_ExtrasInstance == extras) out.push_back(std::make_shared<cSimpleHoInstanceWrapper>(instance));
}

class CSimpleHoInstanceSource : public IHoInstanceWrapperSource {
public:
    void CollectForHierarchy(const std::shared_ptr<CHierarchy>& target, bool extras, HoInstanceWrappers& out) override {
        CHierarchyObject* root = target ? CHierarchyObject::From(target->GetExistingRoot()) : nullptr;
        if (root) WrapSimpleInstancesBelow(*root, extras, out);
    }
    void CollectBelow(CHierarchyObject& root, bool extras, HoInstanceWrappers& out) override {
        WrapSimpleInstancesBelow(root, extras, out);
    }
    std::shared_ptr<cHoInstanceWrapper> Wrap(const std::shared_ptr<CHierarchyObject>& object) override {
        std::shared_ptr<CHOInstance> instance = object ? rtti_pointer_cast<CHOInstance>(object->GetSelf()) : nullptr;
        return instance ? std::make_shared<cSimpleHoInstanceWrapper>(instance) : nullptr;
    }
};

}  // namespace

ZK_HO_INSTANCE_WRAPPER_SOURCE(CSimpleHoInstanceSource);

cSimpleHoInstanceWrapper::cSimpleHoInstanceWrapper(const std::shared_ptr<CHOInstance>& instance)
    : cHoInstanceWrapper(instance) {}

std::shared_ptr<CHOInstance> cSimpleHoInstanceWrapper::Instance() const {
    // Made from an instance only: the object is one while it lives.
    return std::static_pointer_cast<CHOInstance>(GetObject());
}

bool cSimpleHoInstanceWrapper::IsAvailable() const {
    std::shared_ptr<CHOInstance> instance = Instance();
    return instance && instance->IsLaunchedAutomatically();
}

int cSimpleHoInstanceWrapper::GetOrderNumber() const {
    std::shared_ptr<CHOInstance> instance = Instance();
    return instance ? instance->GetOrderNumber() : 0;
}

bool cSimpleHoInstanceWrapper::IsFinished() const {
    std::shared_ptr<CHOInstance> instance = Instance();
    return instance && instance->IsFinished(false);
}

void cSimpleHoInstanceWrapper::Start() {
    if (std::shared_ptr<CHOInstance> instance = Instance()) instance->StartHoGame();
}

}  // namespace zk
