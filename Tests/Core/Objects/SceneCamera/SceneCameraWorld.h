#pragma once
// The world of the scene camera tests: the engine's services over a game
// folder (with the renderer facade over the null back end), an optional real
// project (its "Native Resolution" and a window size it is told about), and
// hierarchies laid out by the test, written by the engine's writer (as XML,
// or with the binary twin) and loaded back through the real loader.

#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/LogCapture.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace scenecameratest {

using zk::TestSupport::LogCapture;

class SceneCameraWorld {
public:
    // nativeResolution of 0 or more: a real project with that "Native
    // Resolution", written before the services start and loaded; a window
    // size above zero is then reported to it (the screen size).
    explicit SceneCameraWorld(int32_t nativeResolution = -1, const zk::vec2i& window = zk::vec2i{});
    ~SceneCameraWorld();
    SceneCameraWorld(const SceneCameraWorld&) = delete;
    SceneCameraWorld& operator=(const SceneCameraWorld&) = delete;

    // The game services start the renderer facade over the null back end.
    bool HasRenderer() const { return zk::GetRenderer() != nullptr; }

    bool HasProject() const { return m_LoadedProject != nullptr; }

    // An object of the class in the hierarchy being written, under the
    // parent (the root when none).
    template <class T>
    std::shared_ptr<T> Add(const std::string& name, const std::shared_ptr<zk::CRttiClass>& parent = nullptr) {
        return m_Builder->Add<T>(name, ParentOf(parent));
    }
    // A field of a written object, by name, from text.
    static bool Set(const std::shared_ptr<zk::CRttiClass>& object, const std::string& field, const std::string& text);
    // A reference field of a written object naming another written object.
    static bool Link(const std::shared_ptr<zk::CRttiClass>& object, const std::string& field,
                     const std::shared_ptr<zk::CRttiClass>& target);
    // The text of a field.
    static std::string Get(const std::shared_ptr<zk::CRttiClass>& object, const std::string& field);

    // Writes the hierarchy (with its twin, which is then read, when asked)
    // and loads it as a game hierarchy; empty when the load fails.
    std::shared_ptr<zk::CHierarchy> Load(bool twin = false);
    std::shared_ptr<zk::CHierarchy> Loaded() const { return m_Loaded; }
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) const {
        return projecttest::FindAs<T>(m_Loaded, name);
    }
    // A fresh game hierarchy built in code (not written).
    std::shared_ptr<zk::CHierarchy> MakeHierarchy();
    // One frame of the loaded hierarchy.
    void Step(float seconds) { m_Loaded->Update(seconds); }

private:
    zk::HierarchyObjectPtr ParentOf(const std::shared_ptr<zk::CRttiClass>& parent) const;

    projecttest::ProjectWorld m_Project;
    std::shared_ptr<zk::CProject> m_LoadedProject;
    std::unique_ptr<projecttest::FileBuilder> m_Builder;
    std::shared_ptr<zk::CHierarchy> m_Loaded;
    std::vector<std::shared_ptr<zk::CHierarchy>> m_Made;
    int m_Files = 0;
};

// An object of the class made in code under the parent (the root when none).
template <class T>
std::shared_ptr<T> MakeIn(zk::CHierarchy& hierarchy, const std::string& name,
                          const std::shared_ptr<zk::CRttiClass>& parent = nullptr) {
    const std::shared_ptr<zk::CHierarchyObject> under = zk::rtti_pointer_cast<zk::CHierarchyObject>(parent);
    zk::HierarchyObjectPtr made =
        hierarchy.CreateObject(T::GetStaticTypeInfo(), name, under ? under->GetObjectSelf() : hierarchy.GetRoot());
    zk::CHierarchyObject* object = zk::CHierarchyObject::From(made);
    return object ? zk::rtti_pointer_cast<T>(object->GetSelf()) : nullptr;
}

// Installs a device profile as the engine's for the scope (null: none) and
// puts the one before back.
class ScopedDevice {
public:
    explicit ScopedDevice(std::shared_ptr<zk::IDeviceTypeInfo> device);
    ~ScopedDevice();
    ScopedDevice(const ScopedDevice&) = delete;
    ScopedDevice& operator=(const ScopedDevice&) = delete;

private:
    std::shared_ptr<zk::IDeviceTypeInfo> m_Previous;
};

// A built-in device profile by name; empty when there is none.
std::shared_ptr<zk::IDeviceTypeInfo> BuiltInDevice(const std::string& name);
// A profile of this test made from "key=value" pairs.
std::shared_ptr<zk::IDeviceTypeInfo> MakeDevice(const std::string& name,
                                                const std::vector<std::pair<std::string, std::string>>& values);
// A device whose every scene type of the table allows the zoom.
std::shared_ptr<zk::IDeviceTypeInfo> ZoomDevice(float maxZoom);

}  // namespace scenecameratest
