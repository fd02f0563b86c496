// Player profile files of any bytes: the reader must take whatever a crash,
// a full disk or a hand edit left, keep its defaults for what is missing and
// write the record out again, never crash.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Profile/Profile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectConfigObjects.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        // The catalogue's tutorial groups live in a hierarchy: the engine
        // root registers the classes once, as at start-up.
        static zk::CMorl* root = new zk::CMorl();
        if (!zk::CRTTISystem::RegisterStaticTypes()) return false;
        auto manager = zk::CProfileManager::CreateInstance();
        static auto project = std::make_shared<zk::CProject>();
        static std::shared_ptr<zk::CHierarchy> catalogue = root->CreateHierarchy(false, false);
        zk::HierarchyObjectPtr settings =
            catalogue->CreateObject(zk::CProject_DifficultySettings::GetStaticTypeInfo(), "Difficulty", nullptr);
        zk::HierarchyObjectPtr groups =
            catalogue->CreateObject(zk::CGroup::GetStaticTypeInfo(), "Tutorial Groups", settings);
        for (const char* name : {"Inventory", "Map"})
            catalogue->CreateObject(zk::CTutorialGroup::GetStaticTypeInfo(), name, groups);
        zk::CHierarchyObject* held = zk::CHierarchyObject::From(settings);
        project->RegisterDifficultySettings(
            held ? zk::rtti_pointer_cast<zk::CProject_DifficultySettings>(held->GetSelf()) : nullptr);
        manager->SetProject(project);
        return true;
    }();
    if (!ready) return 0;
    std::shared_ptr<zk::IStream> memory =
        zk::MemoryStream::Create(data, static_cast<uint32_t>(size), false, true, "fuzz.prf");
    std::shared_ptr<zk::IStreamReader> reader = zk::StreamReader::Create(memory, true);
    auto profile = std::make_shared<zk::CProfile>();
    profile->LoadFromFile(reader);
    const std::string text = profile->ToXML();
    (void)profile->ComputeHash();
    (void)profile->GetSaveName(profile->GetName());
    return text.empty() ? 0 : 0;
}
