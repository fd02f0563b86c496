// The interactive hidden-object instance as an HO switcher sees it, and the
// item wing's source of such wrappers: the registered instances that lie in
// the target hierarchy, in registration order.

#include "Core/Source/GameObjects/Switchers/IHOSInstanceWrapper.h"

#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"

namespace zk {

namespace {

class CIHOSInstanceSource : public IHoInstanceWrapperSource {
public:
    void CollectForHierarchy(const std::shared_ptr<CHierarchy>& target, bool /*extras*/,
                             HoInstanceWrappers& out) override {
        if (!target) return;
        const unsigned count = CIHOSInstance::GetInstanceCount();
        for (unsigned i = 0; i < count; ++i) {
            std::shared_ptr<CIHOSInstance> instance = CIHOSInstance::GetInstanceAt(i);
            if (instance && instance->GetOwnerHierarchy() == target)
                out.push_back(std::make_shared<cIHOSInstanceWrapper>(instance));
        }
    }
    // A mini-HO zoom holds classic instances only.
    void CollectBelow(CHierarchyObject& /*root*/, bool /*extras*/, HoInstanceWrappers& /*out*/) override {}
    std::shared_ptr<cHoInstanceWrapper> Wrap(const std::shared_ptr<CHierarchyObject>& object) override {
        std::shared_ptr<CIHOSInstance> instance =
            object ? rtti_pointer_cast<CIHOSInstance>(object->GetSelf()) : nullptr;
        return instance ? std::make_shared<cIHOSInstanceWrapper>(instance) : nullptr;
    }
};

}  // namespace

ZK_HO_INSTANCE_WRAPPER_SOURCE(CIHOSInstanceSource);

cIHOSInstanceWrapper::cIHOSInstanceWrapper(const std::shared_ptr<CIHOSInstance>& instance)
    : cHoInstanceWrapper(instance) {}

std::shared_ptr<CIHOSInstance> cIHOSInstanceWrapper::Instance() const {
    // Made from an instance only: the object is one while it lives.
    return std::static_pointer_cast<CIHOSInstance>(GetObject());
}

bool cIHOSInstanceWrapper::IsAvailable() const {
    std::shared_ptr<CIHOSInstance> instance = Instance();
    return instance && (instance->CheckStartConditions() || instance->IsIHOSEnabled());
}

bool cIHOSInstanceWrapper::IsFinished() const {
    std::shared_ptr<CIHOSInstance> instance = Instance();
    return instance && instance->IsFinished();
}

void cIHOSInstanceWrapper::Start() {
    if (std::shared_ptr<CIHOSInstance> instance = Instance()) instance->DoStartInstance();
}

}  // namespace zk
