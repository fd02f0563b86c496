#pragma once
// Helpers of the build settings tests: a hierarchy of the engine root holding
// a group of resource sets, device types registered for the length of a test,
// and typed access to objects made through the class factories.

#include "Core/Source/BuildSettings/BuildSettings_Build.h"
#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/RTTI/Property.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bstest {

using namespace zk;

template <class T>
std::shared_ptr<T> As(const HierarchyObjectPtr& object) {
    CHierarchyObject* raw = CHierarchyObject::From(object);
    return raw ? rtti_pointer_cast<T>(raw->GetSelf()) : std::shared_ptr<T>();
}

// Device types known to the porting manager while the scope lasts.
class ScopedDeviceTypes {
public:
    struct Device {
        std::string name;
        int32_t platform;
        std::map<std::string, std::string> values;
    };
    explicit ScopedDeviceTypes(const std::vector<Device>& devices) {
        GetPortingManager()->ClearDeviceTypeInfos();
        for (const Device& device : devices) {
            auto info = CreateDeviceTypeInfo(0, device.name.c_str(), device.name.c_str(), {}, device.platform);
            for (const auto& [key, value] : device.values) info->SetValue(key.c_str(), value.c_str());
            GetPortingManager()->AddDeviceTypeInfo(info);
        }
    }
    ~ScopedDeviceTypes() { GetPortingManager()->RestoreBuiltInDeviceTypes(); }
    ScopedDeviceTypes(const ScopedDeviceTypes&) = delete;
    ScopedDeviceTypes& operator=(const ScopedDeviceTypes&) = delete;
};

// A hierarchy of the engine root, finalised when the holder goes.
class Tree {
public:
    Tree() : m_Hierarchy(CMorl::Morl()->CreateHierarchy(false, false)) {
        m_Hierarchy->CreateObject("CHierarchyRoot", "BuildSystemConfiguration", HierarchyObjectPtr());
    }
    ~Tree() {
        if (m_Hierarchy && m_Hierarchy->IsInitialized()) m_Hierarchy->Finalize();
    }
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    CHierarchy& operator*() const { return *m_Hierarchy; }
    CHierarchy* operator->() const { return m_Hierarchy.get(); }

    template <class T>
    std::shared_ptr<T> Make(const std::string& className, const std::string& name,
                            const HierarchyObjectPtr& parent = HierarchyObjectPtr()) {
        HierarchyObjectPtr under = parent ? parent : m_Hierarchy->GetRoot();
        return As<T>(m_Hierarchy->CreateObject(className, name, under));
    }
    std::shared_ptr<CBuildSettings_ResSetGroup> Group(int32_t platform, const std::string& name = "group") {
        auto group = Make<CBuildSettings_ResSetGroup>("CBuildSettings_ResSetGroup", name);
        if (group) group->SetTargetPlatform(platform);
        return group;
    }

private:
    std::shared_ptr<CHierarchy> m_Hierarchy;
};

// The property of the object by group and name; fails the test when missing.
inline std::shared_ptr<IProperty> Property(CRttiClass& object, const std::string& group, const std::string& name) {
    std::shared_ptr<IProperty> property = object.FindProperty(name, group);
    EXPECT_TRUE(property) << group << "." << name;
    return property;
}

}  // namespace bstest
