#include "Core/Source/ResourceInformation/ResourceInformationManager.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/MorlMovies.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/ResourceInformation/TextureInformationManager.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

const char kResourceInfoSource[] = "Core/Source/ResourceInformation/ResourceInformationManager";

std::vector<std::shared_ptr<CHierarchyObject>> ObjectsOfKind(CHierarchy& hierarchy, const char* className) {
    std::vector<std::shared_ptr<CHierarchyObject>> out;
    const ClassTypeInfoPtr type = className ? CRTTISystem::FindType(className, false) : nullptr;
    if (!hierarchy.HasRoot() || (className && !type)) return out;
    std::vector<HierarchyObjectPtr> all;
    CHierarchy::CollectSubtree(hierarchy.GetRoot(), all);
    for (const HierarchyObjectPtr& object : all) {
        auto typed = std::dynamic_pointer_cast<CHierarchyObject>(object);
        if (typed && (!type || typed->IsKindOf(type.get()))) out.push_back(typed);
    }
    return out;
}

}  // namespace

int CResourceInformationManager::GetResourceStatus(const std::string& name) {
    return m_UsedResources.count(name) ? 0 : 2;
}

bool CResourceInformationManager::IsResourceUsed(const std::string& name) { return GetResourceStatus(name) == 0; }

void CResourceInformationManager::GatherAll(const std::string& projectFile) {
    GatherSoundsAndVoices(projectFile, true, true, true);
}

void CResourceInformationManager::GatherSoundsAndVoices(const std::string& projectFile, bool writeItemsReport,
                                                        bool copyItemImages, bool writeSoundsAndTextsReports) {
    const char* function = "zk::CResourceInformationManager::GatherSoundsAndVoices";
    LogMessage(kResourceInfoSource, __LINE__, function, 0, "Gathering sounds and voices");
    IMorl* root = m_Root.Get();
    std::shared_ptr<CProject> project = root ? LoadProjectFile(root, projectFile, false, false) : nullptr;
    if (!project) return;
    auto own = std::dynamic_pointer_cast<CHierarchy>(project->GetHierarchy());
    std::vector<std::string> sounds, texts, itemNames, itemTextures;
    if (own) {
        for (const auto& node : ObjectsOfKind(*own, "CProject_Hierarchy")) {
            std::shared_ptr<IProperty> file = node->FindProperty("Filename", "");
            const std::string fileName = file ? file->GetString() : std::string();
            std::shared_ptr<CHierarchy> hierarchy = root->CreateHierarchy(true, true);
            if (!hierarchy) continue;
            LogMessage(kResourceInfoSource, __LINE__, function, 0, "Hierarchy: %s", fileName.c_str());
            if (!fileName.empty() && hierarchy->Load(ResolveGameFilePath(fileName), true)) {
                hierarchy->GatherSoundsAndTexts(sounds, texts);
                hierarchy->GatherItemTextures(itemNames, itemTextures);
            }
            hierarchy->Finalize();
            m_UsedResources.insert(sounds.begin(), sounds.end());
            sounds.clear();
        }
        own->GatherSoundsAndTexts(sounds, texts);
        m_UsedResources.insert(sounds.begin(), sounds.end());
        for (const auto& song : ObjectsOfKind(*own, "CProject_Song")) {
            std::shared_ptr<IProperty> file = song->FindProperty("Filename", "");
            if (file && !file->GetString().empty()) m_UsedResources.insert(file->GetString());
        }
    }
    project->Close(true);
    if (writeItemsReport) WriteHoItemsReport(projectFile, itemNames, itemTextures, copyItemImages);
    if (writeSoundsAndTextsReports) WriteSoundsAndTextsReports(projectFile, texts, {});
}

void CResourceInformationManager::LoadUsedTextures(const std::string& fileName) {
    IMorl* root = m_Root.Get();
    std::shared_ptr<IFileSystem> files = Files();
    if (!root || !files) return;
    auto use = [this](const std::string& name) {
        const std::string lowered = ToLowerUtf8(name);
        std::string resolved;
        ResolveFilename(lowered, resolved);
        m_UsedResources.insert(resolved);
        m_UsedResources.insert(lowered);
    };
    if (files->HasFile("usedtextures.dump")) {
        std::shared_ptr<IXMLNode> list = root->LoadXMLNode(files->ReadStream("usedtextures.dump"));
        for (int i = 0; list && i < list->GetChildCount(); ++i) {
            std::shared_ptr<IXMLNode> texture = list->GetChild(i);
            const char* name = texture ? texture->GetAttribute("name") : nullptr;
            if (name) use(name);
        }
        return;
    }
    std::shared_ptr<CHierarchy> hierarchy = root->CreateHierarchy(true, false);
    if (!hierarchy) return;
    if (hierarchy->Load(ResolveGameFilePath(fileName), true) && hierarchy->HasRoot()) {
        HierarchyObjectPtr textures = hierarchy->GetRoot()->FindChild("textures");
        HierarchyObjectPtr used = textures ? textures->FindChild("used") : nullptr;
        for (uint32_t i = 0; used && i < used->GetChildCount(); ++i)
            if (HierarchyObjectPtr child = used->GetChild(i)) use(child->GetName());
    }
    hierarchy->Finalize();
}

void CResourceInformationManager::ResolveFilename(const std::string& name, std::string& out) {
    if (name.find(".zarnelmovie") == std::string::npos) {
        out = name;
        return;
    }
    if (!ResolveMovieFile(name, out, kMovieByDevice)) out = name;
    LogMessage(kResourceInfoSource, __LINE__, "zk::CResourceInformationManager::ResolveFilename", 0,
               "ResolveFilename %s %s", name.c_str(), out.c_str());
}

std::shared_ptr<IFileSystem> CResourceInformationManager::Files() const {
    IMorl* root = m_Root.Get();
    return root ? root->GetFileSystem() : nullptr;
}

}  // namespace zk
