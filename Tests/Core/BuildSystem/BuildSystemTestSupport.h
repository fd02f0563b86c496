#pragma once
// Helpers of the build system tests: the engine's option store and file
// system installed for one test, the device the game runs on, and the bytes
// of a "loadinfo.morlbin" made from a build definition the way the build
// tools make it.

#include "Core/Source/BuildSettings/BuildSettings_Build.h"
#include "Core/Source/BuildSystem/LoadInfo.h"
#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/FileSystem/DataServices.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/PortingManager.h"
#include "Tests/Core/FileSystem/FileSystemTestSupport.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace buildtest {

using namespace zk;

template <class T>
std::shared_ptr<T> As(const HierarchyObjectPtr& object) {
    CHierarchyObject* raw = CHierarchyObject::From(object);
    return raw ? rtti_pointer_cast<T>(raw->GetSelf()) : std::shared_ptr<T>();
}

// The option store (and a file system, when given) the engine hands out
// while the scope lasts.
class ScopedServices {
public:
    explicit ScopedServices(const std::map<std::string, std::string>& options,
                            std::shared_ptr<IFileSystem> fileSystem = {}) {
        SetDataServices(fstest::MakeConfig(options), std::move(fileSystem));
    }
    ~ScopedServices() { SetDataServices(nullptr, nullptr); }
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;
};

struct Device {
    std::string name;
    std::map<std::string, std::string> values;
};

// The device the game runs on, and the device types the porting manager
// knows (their "HD" values decide whether a set is high resolution).
class ScopedDevice {
public:
    explicit ScopedDevice(const Device& current, const std::vector<Device>& known = {}) {
        auto info = CreateDeviceTypeInfo(0, current.name.c_str(), current.name.c_str(), {}, 0);
        for (const auto& [key, value] : current.values) info->SetValue(key.c_str(), value.c_str());
        SetDeviceTypeInfo(info);
        GetPortingManager()->ClearDeviceTypeInfos();
        for (const Device& device : known) {
            auto type = CreateDeviceTypeInfo(0, device.name.c_str(), device.name.c_str(), {}, 0);
            for (const auto& [key, value] : device.values) type->SetValue(key.c_str(), value.c_str());
            GetPortingManager()->AddDeviceTypeInfo(type);
        }
    }
    ~ScopedDevice() {
        SetDeviceTypeInfo(nullptr);
        GetPortingManager()->RestoreBuiltInDeviceTypes();
    }
    ScopedDevice(const ScopedDevice&) = delete;
    ScopedDevice& operator=(const ScopedDevice&) = delete;
};

// One resource set of a build definition, with what the build tools add.
struct SetSpec {
    std::string name;
    std::vector<std::string> devices;
    std::vector<std::string> packages;
    std::vector<std::string> locPackages;
    std::vector<std::string> textFiles;
};

// A build definition in an editor hierarchy: a build "release" whose group
// holds the sets in order.
class BuildDefinition {
public:
    explicit BuildDefinition(const std::vector<SetSpec>& sets)
        : hierarchy(CMorl::Morl()->CreateHierarchy(true, false)) {
        HierarchyObjectPtr root = hierarchy->CreateObject("CHierarchyRoot", "BuildSystemConfiguration", {});
        auto group =
            As<CBuildSettings_ResSetGroup>(hierarchy->CreateObject("CBuildSettings_ResSetGroup", "release_sets", root));
        for (const SetSpec& spec : sets) {
            auto set = As<CBuildSettings_ResourcesSet>(
                hierarchy->CreateObject("CBuildSettings_ResourcesSet", spec.name, group->GetObjectSelf()));
            set->m_SupportedDevices = spec.devices;
            set->m_TextFiles = spec.textFiles;
        }
        build = As<CBuildSettings_Build>(hierarchy->CreateObject("CBuildSettings_Build", "release", root));
        build->SetResourcesSetsGroup(group);
    }
    ~BuildDefinition() {
        build.reset();
        hierarchy->Finalize();
    }
    BuildDefinition(const BuildDefinition&) = delete;
    BuildDefinition& operator=(const BuildDefinition&) = delete;

    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CBuildSettings_Build> build;
};

// "loadinfo.morlbin" of a build with those sets: derived from the definition
// by the engine, given the packages the build tools prepared, then saved in
// the binary form. Empty when any step fails.
inline std::string MakeLoadInfoFile(const std::vector<SetSpec>& sets,
                                    const std::vector<std::string>& langPackages = {}) {
    BuildDefinition definition(sets);
    CLoadInfo prepared;
    if (!prepared.PrepareFromBuild(definition.build)) return {};
    prepared.GetBuildLoadInfo()->m_LangPackages = langPackages;
    for (uint32_t i = 0; i < prepared.GetBuildLoadInfo()->GetResourcesSetsCount(); ++i) {
        auto set = rtti_pointer_cast<CBuildSettings_ResSetLoadInfo>(
            prepared.GetBuildLoadInfo()->GetResourcesSetAt(i)->GetSelf());
        if (!set || i >= sets.size()) return {};
        set->m_Packages = sets[i].packages;
        set->m_LocPackages = sets[i].locPackages;
    }
    std::shared_ptr<IStream> stream = MemoryStream::Create("loadinfo.morlbin");
    {
        std::shared_ptr<IStreamWriter> writer = StreamWriter::Create(stream, false);
        if (!prepared.SaveToStream(writer)) return {};
    }
    stream->Seek(0, SeekBegin);
    return StreamReader::Create(stream, false)->ReadAll();
}

inline std::shared_ptr<IStreamReader> ReaderOf(const std::string& bytes) {
    return StreamReader::Create(
        MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, true, "loadinfo.morlbin"), true);
}

}  // namespace buildtest
