// The resources hierarchy's texture tree: "textures" under the resources
// root, with the folders "used", "unused" and "missing" holding one resource
// object per texture, kept in step with the last gathering. The objects
// carry the per-texture atlas settings that people edit; each
// synchronisation copies those back into the descriptors.

#include "Core/Source/ResourceInformation/TextureInformationManager.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"
#include "Core/Source/ProjectObjects/ProjectResources.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <unordered_map>

namespace zk {
namespace {

const char kTextureResourcesSource[] = "Core/Source/ResourceInformation/TextureResourceHierarchy";
// Where the tools keep the game's data, relative to the folder they run in.
const char kResourcesExportFolder[] = "..\\..\\Game\\data\\Game\\";
const char* const kResourceGroupFolders[] = {"used", "unused", "missing"};

using ResourceObjectList = std::vector<std::shared_ptr<CHierarchyObject>>;

template <class T>
bool IsResourceKind(CHierarchyObject& object) {
    return object.IsKindOf(T::GetStaticTypeInfo().get());
}

std::shared_ptr<CHierarchyObject> ResourceChildNamed(CHierarchyObject& parent, const std::string& name) {
    return std::dynamic_pointer_cast<CHierarchyObject>(parent.FindChild(name));
}

std::shared_ptr<CHierarchyObject> ResourceParentOf(CHierarchyObject& object) {
    return std::dynamic_pointer_cast<CHierarchyObject>(object.GetParent());
}

// Depth first, the object before its children, as CHierarchy::CollectSubtree
// walks; only the objects of the kind are held, not every one on the way.
template <class T>
void CollectResourceObjects(CHierarchyObject& object, const HierarchyObjectPtr& held, ResourceObjectList& out) {
    if (IsResourceKind<T>(object))
        if (auto typed = std::dynamic_pointer_cast<CHierarchyObject>(held)) out.push_back(std::move(typed));
    for (CHierarchyObject* child : object.GetChildren())
        if (HierarchyObjectPtr childHeld = child->GetObjectSelf()) CollectResourceObjects<T>(*child, childHeld, out);
}

template <class T>
ResourceObjectList ResourceObjectsBelow(const std::shared_ptr<CHierarchyObject>& top) {
    ResourceObjectList out;
    if (top) CollectResourceObjects<T>(*top, top, out);
    return out;
}

ResourceObjectList ResourcesRootsOf(CHierarchy& hierarchy) {
    return hierarchy.HasRoot() ? ResourceObjectsBelow<CProject_ResourcesRoot>(
                                     std::dynamic_pointer_cast<CHierarchyObject>(hierarchy.GetRoot()))
                               : ResourceObjectList();
}

std::shared_ptr<CHierarchyObject> FindOrCreateTextureFolder(CHierarchyObject& parent, const std::string& name) {
    if (auto found = ResourceChildNamed(parent, name)) return found;
    CHierarchy* hierarchy = parent.GetHierarchyRaw();
    if (!hierarchy) return nullptr;
    return std::dynamic_pointer_cast<CHierarchyObject>(
        hierarchy->CreateObject(CProject_TextureResources::GetStaticTypeInfo(), name, parent.GetObjectSelf()));
}

// A child that holds the name a resource needs steps aside under the first
// free "<name>_<n>", so that no two siblings ever share a name.
void MoveNameClashAside(CHierarchyObject& folder, const std::string& name) {
    std::shared_ptr<CHierarchyObject> clash = ResourceChildNamed(folder, name);
    if (!clash) return;
    for (int n = 1;; ++n) {
        const std::string candidate = name + "_" + std::to_string(n);
        if (!folder.FindChild(candidate)) {
            clash->Rename(candidate);
            return;
        }
    }
}

std::shared_ptr<CHierarchyObject> CreateTextureResource(CHierarchyObject& folder, const std::string& key) {
    CHierarchy* hierarchy = folder.GetHierarchyRaw();
    if (!hierarchy) return nullptr;
    return std::dynamic_pointer_cast<CHierarchyObject>(
        hierarchy->CreateObject(CProject_TextureResource::GetStaticTypeInfo(), key, folder.GetObjectSelf()));
}

// The export folder as a full path: the file layer keeps relative paths
// inside their base, so the climb to the data folder is taken from the
// working folder here.
std::string ResourcesExportFolder() {
    std::error_code error;
    const std::string working = std::filesystem::current_path(error).string();
    std::string folder;
    if (error || !CombinePath(folder, working, kResourcesExportFolder)) return kResourcesExportFolder;
    return folder;
}

}  // namespace

const TextureMap& CTextureInformationManager::GroupMap(int group) const {
    return group == 0 ? m_UsedTextures : group == 1 ? m_UnusedTextures : m_MissingTextures;
}

std::shared_ptr<IHierarchy> CTextureInformationManager::LoadResourcesHierarchy(const std::string& fileName) {
    IMorl* root = m_Root.Get();
    std::shared_ptr<CHierarchy> hierarchy = root ? root->CreateHierarchy(true, false) : nullptr;
    if (!hierarchy) return nullptr;
    if (hierarchy->Load(ResolveGameFilePath(fileName), true) && ResourcesRootsOf(*hierarchy).size() == 1)
        return hierarchy;
    hierarchy->Finalize();
    return nullptr;
}

void CTextureInformationManager::LoadUsedTextures(const std::string& fileName) {
    IMorl* root = m_Root.Get();
    std::shared_ptr<IFileSystem> files = Files();
    if (!root) return;
    if (files && files->HasFile("usedtextures.dump")) {
        std::shared_ptr<IXMLNode> list = root->LoadXMLNode(files->ReadStream("usedtextures.dump"));
        for (int i = 0; list && i < list->GetChildCount(); ++i) {
            std::shared_ptr<IXMLNode> texture = list->GetChild(i);
            const char* name = texture ? texture->GetAttribute("name") : nullptr;
            if (!name) continue;
            const std::string key = ToLowerUtf8(name);
            m_UsedTextures[key] = std::make_shared<TextureDescriptor>(key);
        }
        return;
    }
    auto hierarchy = std::dynamic_pointer_cast<CHierarchy>(LoadResourcesHierarchy(fileName));
    if (!hierarchy) return;
    const ResourceObjectList roots = ResourcesRootsOf(*hierarchy);
    std::shared_ptr<CHierarchyObject> textures =
        roots.empty() ? nullptr : ResourceChildNamed(*roots.front(), "textures");
    std::shared_ptr<CHierarchyObject> used = textures ? ResourceChildNamed(*textures, "used") : nullptr;
    if (used) {
        m_UsedTextures.clear();
        for (CHierarchyObject* child : used->GetChildren()) {
            if (!child) continue;
            const std::string key = ToLowerUtf8(child->GetName());
            m_UsedTextures[key] = std::make_shared<TextureDescriptor>(key);
        }
    }
    hierarchy->Finalize();
}

std::shared_ptr<IHierarchy> CTextureInformationManager::ExportResourcesHierarchy(
    const std::string& hierarchyName, const std::shared_ptr<IHierarchy>& project) {
    IMorl* root = m_Root.Get();
    std::shared_ptr<CHierarchy> hierarchy = root ? root->CreateHierarchy(true, false) : nullptr;
    if (!hierarchy) return nullptr;
    PrepareResourcesHierarchy(hierarchy, project);
    // A failed save is logged by the hierarchy; the tree is still handed out.
    hierarchy->Save(hierarchyName, ResourcesExportFolder());
    return hierarchy;
}

std::shared_ptr<IHierarchy> CTextureInformationManager::PrepareResourcesHierarchy(
    const std::shared_ptr<IHierarchy>& target, const std::shared_ptr<IHierarchy>& project) {
    ResetProgress();
    std::shared_ptr<CHierarchyObject> resourcesRoot;
    if (auto hierarchy = std::dynamic_pointer_cast<CHierarchy>(target)) {
        const ResourceObjectList roots = ResourcesRootsOf(*hierarchy);
        if (!roots.empty()) {
            resourcesRoot = roots.front();
        } else {
            // A resources root is a hierarchy root: in an empty hierarchy it
            // becomes the root, otherwise it goes under the existing one.
            const HierarchyObjectPtr parent = hierarchy->HasRoot() ? hierarchy->GetRoot() : HierarchyObjectPtr();
            resourcesRoot = std::dynamic_pointer_cast<CHierarchyObject>(
                hierarchy->CreateObject(CProject_ResourcesRoot::GetStaticTypeInfo(), "resources", parent));
        }
    }
    if (resourcesRoot) {
        GatherTextureInformation(project);
        SynchronizeTextureResources(resourcesRoot);
    }
    NotifyFinished();
    return target;
}

void CTextureInformationManager::SynchronizeTextureResources(const std::shared_ptr<CHierarchyObject>& resourcesRoot) {
    if (!resourcesRoot) return;
    std::shared_ptr<CHierarchyObject> textures = ResourceChildNamed(*resourcesRoot, "textures");
    SetPhase(kSynchronisation, 0.0f);
    NotifyStatus("Synchronizing texture resource hierarchies...");
    if (textures)
        UpdateTextureResources(textures);
    else
        CreateTextureResources(resourcesRoot);
    SetPhase(kSynchronisation, 1.0f);
}

void CTextureInformationManager::CreateTextureResources(const std::shared_ptr<CHierarchyObject>& resourcesRoot) {
    std::shared_ptr<CHierarchyObject> textures = FindOrCreateTextureFolder(*resourcesRoot, "textures");
    if (!textures) return;
    std::shared_ptr<CHierarchyObject> folders[3];
    for (int group : {2, 0, 1}) folders[group] = FindOrCreateTextureFolder(*textures, kResourceGroupFolders[group]);
    for (int group : {0, 2, 1}) {
        if (!folders[group]) continue;
        for (const auto& [key, descriptor] : GroupMap(group)) {
            auto resource =
                std::dynamic_pointer_cast<CProject_TextureResource>(CreateTextureResource(*folders[group], key));
            if (!resource) continue;
            resource->m_AtlasCategory = 0;
            resource->m_ForceCommonGroup = false;
            resource->m_ExcludeFromAtlas = false;
        }
    }
}

void CTextureInformationManager::UpdateTextureResources(const std::shared_ptr<CHierarchyObject>& textures) {
    std::shared_ptr<CHierarchyObject> folders[3];
    for (int group : {2, 0, 1}) folders[group] = FindOrCreateTextureFolder(*textures, kResourceGroupFolders[group]);

    // FindTexture and GetTextureGroup for each object, answered from one
    // hash look-up: the maps are searched in the same order (missing, used,
    // unused) and the first holds the name. None of them changes below, so
    // the entries name their keys in place.
    struct SKnownTexture {
        int group;
        TextureDescriptorPtr descriptor;
        // The groups whose folder holds an object of exactly the key's name.
        unsigned present = 0;
    };
    std::unordered_map<std::string_view, SKnownTexture> known;
    known.reserve(m_MissingTextures.size() + m_UsedTextures.size() + m_UnusedTextures.size());
    for (const auto& [map, group] :
         {std::pair<const TextureMap*, int>{&m_MissingTextures, 2}, {&m_UsedTextures, 0}, {&m_UnusedTextures, 1}})
        for (const auto& [key, descriptor] : *map) known.emplace(key, SKnownTexture{group, descriptor});
    std::string key;
    const auto lookUp = [&](const std::string& name) -> const SKnownTexture* {
        key = name;
        ToLowerInPlace(key);
        auto found = known.find(key);
        return found == known.end() ? nullptr : &found->second;
    };

    // The settings people edited go back into the descriptors; objects of
    // textures that are gone go away.
    for (const auto& object : ResourceObjectsBelow<CProject_TextureResource>(textures)) {
        const SKnownTexture* texture = lookUp(object->GetName());
        TextureDescriptorPtr descriptor = texture ? texture->descriptor : nullptr;
        if (!descriptor) {
            if (CHierarchy* hierarchy = object->GetHierarchyRaw()) hierarchy->DestroyObject(object);
            continue;
        }
        auto resource = std::static_pointer_cast<CProject_TextureResource>(object);
        descriptor->forceCommonGroup = resource->IsForcedCommonGroup();
        descriptor->atlasCategory = resource->GetAtlasGroupNumber();
        descriptor->excludeFromAtlas = resource->IsExcludedFromAtlas();
        descriptor->atlasDownscaleFactor = resource->GetAtlasDownscaleFactor();
    }
    for (const auto& object : ResourceObjectsBelow<CProject_TextureResource>(textures)) {
        const SKnownTexture* texture = lookUp(object->GetName());
        const int wanted = texture ? texture->group : 2;
        if (GetResourceGroup(*object) != wanted) MoveObjectToGroup(textures, wanted, object);
    }

    for (int group : {2, 0, 1}) {
        if (!folders[group]) continue;
        // The names already present, marked on the textures of the same
        // name (the group's keys are all known, and only they are asked).
        for (const auto& object : ResourceObjectsBelow<CProject_TextureResource>(folders[group])) {
            auto found = known.find(object->GetName());
            if (found != known.end()) found->second.present |= 1u << group;
        }
        for (const auto& [key, descriptor] : GroupMap(group)) {
            auto found = known.find(key);
            if (found != known.end() && (found->second.present & (1u << group)) != 0) continue;
            MoveNameClashAside(*folders[group], key);
            CreateTextureResource(*folders[group], key);
        }
    }
}

int CTextureInformationManager::GetResourceGroup(CHierarchyObject& object) {
    std::shared_ptr<CHierarchyObject> folder = ResourceParentOf(object);
    while (folder && folder->GetParent() && !IsResourceKind<CProject_TextureResources>(*folder))
        folder = ResourceParentOf(*folder);
    const std::string name = folder ? folder->GetName() : std::string();
    if (name == "used") return 0;
    if (name == "unused") return 1;
    return 2;
}

void CTextureInformationManager::MoveObjectToGroup(const std::shared_ptr<CHierarchyObject>& textures, int group,
                                                   const std::shared_ptr<CHierarchyObject>& object) {
    std::shared_ptr<CHierarchyObject> target =
        textures && group >= 0 && group <= 2 ? ResourceChildNamed(*textures, kResourceGroupFolders[group]) : nullptr;
    CHierarchy* hierarchy = object ? object->GetHierarchyRaw() : nullptr;
    if (!target || !hierarchy) {
        LogWarning(kTextureResourcesSource, __LINE__, "zk::CTextureInformationManager::MoveObjectToGroup", 0,
                   "Failed to move resource to given group. Group isn't exist!");
        return;
    }
    std::vector<std::string> path;
    for (auto folder = ResourceParentOf(*object);
         folder && folder->GetParent() && !IsResourceKind<CProject_TextureResources>(*folder);
         folder = ResourceParentOf(*folder))
        path.push_back(folder->GetName());
    std::shared_ptr<CHierarchyObject> current = target;
    for (auto name = path.rbegin(); name != path.rend() && current; ++name) {
        std::shared_ptr<CHierarchyObject> next = ResourceChildNamed(*current, *name);
        if (!next || !IsResourceKind<CProject_Group>(*next))
            next = std::dynamic_pointer_cast<CHierarchyObject>(
                hierarchy->CreateObject(CProject_Group::GetStaticTypeInfo(), *name, current->GetObjectSelf()));
        current = next;
    }
    if (!current) return;
    MoveNameClashAside(*current, object->GetName());
    hierarchy->MoveObjectInHierarchy(object, current->GetObjectSelf());
}

}  // namespace zk
