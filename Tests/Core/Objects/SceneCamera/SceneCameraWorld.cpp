// The scene camera tests' world: the project, writing, loading and finding.

#include "Tests/Core/Objects/SceneCamera/SceneCameraWorld.h"

#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"

#include <gtest/gtest.h>

#include <map>

namespace scenecameratest {

SceneCameraWorld::SceneCameraWorld(int32_t nativeResolution, const zk::vec2i& window)
    : m_Project(std::map<std::string, std::string>{{"USE_SAVE", "0"}}) {
    if (nativeResolution >= 0) {
        projecttest::ProjectBuilder builder;
        EXPECT_TRUE(Set(builder.project, "Native Resolution", std::to_string(nativeResolution)));
        builder.SaveProject(m_Project.Game());
    }
    m_Project.Start();
    if (nativeResolution >= 0) {
        m_LoadedProject = m_Project.LoadProject();
        EXPECT_TRUE(m_LoadedProject) << "the project file did not load";
        if (m_LoadedProject && window.x > 0 && window.y > 0) m_LoadedProject->NotifyWindowChanged(window);
    }
    m_Builder = std::make_unique<projecttest::FileBuilder>();
}

SceneCameraWorld::~SceneCameraWorld() {
    if (m_Loaded) m_Loaded->Finalize();
    m_Loaded.reset();
    for (const std::shared_ptr<zk::CHierarchy>& made : m_Made)
        if (made->IsInitialized()) made->Finalize();
    m_Made.clear();
    m_Builder.reset();
    if (m_LoadedProject) m_LoadedProject->Close(true);
    m_LoadedProject.reset();
    // The pooled render targets go before this world's renderer does.
    zk::ClearCachedRenderTargets();
}

zk::HierarchyObjectPtr SceneCameraWorld::ParentOf(const std::shared_ptr<zk::CRttiClass>& parent) const {
    const std::shared_ptr<zk::CHierarchyObject> object = zk::rtti_pointer_cast<zk::CHierarchyObject>(parent);
    return object ? object->GetObjectSelf() : m_Builder->Root();
}

bool SceneCameraWorld::Set(const std::shared_ptr<zk::CRttiClass>& object, const std::string& field,
                           const std::string& text) {
    std::shared_ptr<zk::IProperty> property = object ? object->FindProperty(field, "") : nullptr;
    return property && property->SetString(text);
}

bool SceneCameraWorld::Link(const std::shared_ptr<zk::CRttiClass>& object, const std::string& field,
                            const std::shared_ptr<zk::CRttiClass>& target) {
    return target && Set(object, field, zk::MORL_GUID::ToString(*target->GetGuid()));
}

std::string SceneCameraWorld::Get(const std::shared_ptr<zk::CRttiClass>& object, const std::string& field) {
    std::shared_ptr<zk::IProperty> property = object ? object->FindProperty(field, "") : nullptr;
    return property ? property->GetString() : std::string();
}

std::shared_ptr<zk::CHierarchy> SceneCameraWorld::Load(bool twin) {
    const std::string name = "scene" + std::to_string(++m_Files) + ".morlmap";
    m_Builder->Save(m_Project.Game(), name, twin);
    if (m_Loaded) m_Loaded->Finalize();
    m_Loaded = zk::CMorl::Morl()->CreateHierarchy(false, false);
    if (!m_Loaded->Load(m_Project.Game() + "/" + name, true)) {
        m_Loaded->Finalize();
        m_Loaded.reset();
    }
    m_Builder = std::make_unique<projecttest::FileBuilder>();
    return m_Loaded;
}

std::shared_ptr<zk::CHierarchy> SceneCameraWorld::MakeHierarchy() {
    m_Made.push_back(zk::CMorl::Morl()->CreateHierarchy(false, false));
    return m_Made.back();
}

ScopedDevice::ScopedDevice(std::shared_ptr<zk::IDeviceTypeInfo> device) : m_Previous(zk::GetDeviceTypeInfo()) {
    zk::SetDeviceTypeInfo(std::move(device));
}

ScopedDevice::~ScopedDevice() { zk::SetDeviceTypeInfo(m_Previous); }

std::shared_ptr<zk::IDeviceTypeInfo> BuiltInDevice(const std::string& name) {
    for (const std::shared_ptr<zk::IDeviceTypeInfo>& device : zk::GetBuiltInDeviceTypes())
        if (device && name == device->GetName()) return device;
    return nullptr;
}

std::shared_ptr<zk::IDeviceTypeInfo> MakeDevice(const std::string& name,
                                                const std::vector<std::pair<std::string, std::string>>& values) {
    std::shared_ptr<zk::IDeviceTypeInfo> device = zk::CreateDeviceTypeInfo(900, name.c_str(), name.c_str(), {}, 0);
    for (const auto& [key, value] : values) device->SetValue(key.c_str(), value.c_str());
    return device;
}

std::shared_ptr<zk::IDeviceTypeInfo> ZoomDevice(float maxZoom) {
    std::vector<std::pair<std::string, std::string>> values;
    for (const char* type : {"Location", "HO", "Cutscene", "Minigame", "Diary", "Zoom", "Mainmenu", "Dialog"})
        values.emplace_back(std::string("MaxZoomFactor.SceneType(") + type + ")", std::to_string(maxZoom));
    return MakeDevice("zoom_device", values);
}

}  // namespace scenecameratest
