#include "Core/Source/ResourceInformation/TextureInformationManager.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Lipsync.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"

#include <algorithm>
#include <clocale>
#include <cstring>
#include <cwctype>
#include <set>

#include <locale.h>
#include <wctype.h>

namespace zk {
namespace {

const char kTextureInfoSource[] = "Core/Source/ResourceInformation/TextureInformationManager";
// Share of each phase in the progress. The third phase is never advanced,
// so the sum is taken over the others: a gathering followed by the
// resources synchronisation reports 100 at its end.
constexpr float kPhaseWeights[] = {0.1f, 0.8f, 0.05f, 0.05f, 0.1f};
constexpr float kWeightSum = 1.05f;
constexpr uint32_t kFlaggedPropertyBit = 0x20000;
const char* const kTextureExtensions[] = {"png", "dds", "jpg", "jpeg", "bmp", "ogv", "webm", "zarnelmovie"};
const char* const kPatternExtensions[] = {"png", "jpg", "jpeg", "dds", "bmp", "ogv", "webm", "zarnelmovie"};
const char* const kNodeClasses[] = {"CProject_Location", "CProject_HUD", "CProject_InGameMenu", "CProject_Hierarchy",
                                    "CProject_CutScene"};

bool TextContains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A file name ending somewhere in "<name>.<extension>" with a name of
// characters a file name may hold.
bool NamesTextureFile(const std::string& key) {
    for (const char* extension : kPatternExtensions) {
        const std::string suffix = std::string(".") + extension;
        for (size_t at = key.find(suffix); at != std::string::npos; at = key.find(suffix, at + 1))
            if (at > 0 && !std::strchr("\\/:*?\"<>|", key[at - 1])) return true;
    }
    return false;
}

void AddOnce(std::vector<std::string>& list, const std::string& entry) {
    if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
}

bool IsKindOfClass(const CHierarchyObject& object, const char* className) {
    const ClassTypeInfoPtr type = CRTTISystem::FindType(className, false);
    return type && object.IsKindOf(type.get());
}

std::vector<std::shared_ptr<CHierarchyObject>> ObjectsOf(CHierarchy& hierarchy) {
    std::vector<std::shared_ptr<CHierarchyObject>> out;
    if (!hierarchy.HasRoot()) return out;
    std::vector<HierarchyObjectPtr> all;
    CHierarchy::CollectSubtree(hierarchy.GetRoot(), all);
    for (const HierarchyObjectPtr& object : all)
        if (auto typed = std::dynamic_pointer_cast<CHierarchyObject>(object)) out.push_back(typed);
    return out;
}

std::string PropertyText(CHierarchyObject& object, const char* name) {
    std::shared_ptr<IProperty> property = object.FindProperty(name, "");
    return property ? property->GetString() : std::string();
}

std::string AtlasGroupName(CHierarchyObject& node) {
    const std::string className = node.GetClassName();
    if (className == "CProject_HUD" || className == "CProject_InGameMenu") return "hud";
    if (className == "CProject_CutScene") return "cutscene." + node.GetPath();
    return node.GetPath();
}

std::string ZoomAtlasGroupName(CHierarchyObject& node) {
    if (IsKindOfClass(node, "CProject_Zoom")) {
        std::shared_ptr<IProperty> own = node.FindProperty("Use Own Res Group", "");
        if (own && own->GetBool()) return node.GetPath();
        std::string lower = node.GetName();
        ToLowerInPlace(lower);
        auto parent = std::dynamic_pointer_cast<CHierarchyObject>(node.GetParent());
        if (lower.find("poe") == std::string::npos && parent) return parent->GetPath();
    }
    return node.GetPath();
}

// The wide-character lower-case mapping of Unicode, whatever locale the
// process runs in (the "C" locale would lower ASCII only).
char32_t LowerCodePoint(char32_t point) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    const wint_t wide = static_cast<wint_t>(point);
    return static_cast<char32_t>(unicode ? towlower_l(wide, unicode) : std::towlower(wide));
}

}  // namespace

std::string ToLowerUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80         ? 1
                              : (lead >> 5) == 6  ? 2
                              : (lead >> 4) == 14 ? 3
                              : (lead >> 3) == 30 ? 4
                                                  : 1;
        if (length == 1 || i + length > text.size()) {
            out += static_cast<char>(lead < 0x80 ? std::tolower(lead) : lead);
            ++i;
            continue;
        }
        char32_t point = lead & (0xFF >> (length + 1));
        for (size_t k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        const char32_t lowered = LowerCodePoint(point);
        // Lowering keeps the encoded length for the letters it changes here;
        // a letter whose lower form is longer or shorter is kept as it is.
        const size_t loweredLength = lowered < 0x80 ? 1 : lowered < 0x800 ? 2 : lowered < 0x10000 ? 3 : 4;
        if (loweredLength != length) {
            out.append(text, i, length);
        } else if (length == 2) {
            out += static_cast<char>(0xC0 | (lowered >> 6));
            out += static_cast<char>(0x80 | (lowered & 0x3F));
        } else if (length == 3) {
            out += static_cast<char>(0xE0 | (lowered >> 12));
            out += static_cast<char>(0x80 | ((lowered >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (lowered & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (lowered >> 18));
            out += static_cast<char>(0x80 | ((lowered >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((lowered >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (lowered & 0x3F));
        }
        i += length;
    }
    return out;
}

void WriteReportText(IStreamWriter& stream, const std::string& text) {
    stream.Write(text.data(), static_cast<uint32_t>(text.size()));
}

std::string EscapeHtml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void CTextureInformationManager::AddListener(ITextureInformationListener* listener) {
    if (listener && std::find(m_Listeners.begin(), m_Listeners.end(), listener) == m_Listeners.end())
        m_Listeners.push_back(listener);
}

void CTextureInformationManager::RemoveListener(ITextureInformationListener* listener) {
    auto found = std::find(m_Listeners.begin(), m_Listeners.end(), listener);
    if (found != m_Listeners.end()) m_Listeners.erase(found);
}

void CTextureInformationManager::RemoveAllListeners() { m_Listeners.clear(); }

void CTextureInformationManager::GetUsedTextures(std::vector<TextureDescriptorPtr>& out) {
    for (const auto& [key, descriptor] : m_UsedTextures) out.push_back(descriptor);
}

void CTextureInformationManager::Clear() {
    RemoveAllListeners();
    std::fill(std::begin(m_Phases), std::end(m_Phases), 0.0f);
    m_AllTextures.clear();
    m_UsedTextures.clear();
    m_UnusedTextures.clear();
    m_MissingTextures.clear();
    m_Project.reset();
    m_Visited.clear();
    m_Errors.clear();
}

int CTextureInformationManager::GetTextureGroup(const std::string& name) {
    std::string key = name;
    ToLowerInPlace(key);
    if (m_MissingTextures.count(key)) return 2;
    if (m_UsedTextures.count(key)) return 0;
    if (m_UnusedTextures.count(key)) return 1;
    return 2;
}

TextureDescriptorPtr CTextureInformationManager::FindTexture(const std::string& name) {
    std::string key = name;
    ToLowerInPlace(key);
    for (const TextureMap* map : {&m_MissingTextures, &m_UsedTextures, &m_UnusedTextures}) {
        auto found = map->find(key);
        if (found != map->end()) return found->second;
    }
    return nullptr;
}

void CTextureInformationManager::SetPhase(Phase phase, float fraction) {
    m_Phases[phase] = fraction;
    NotifyProgress();
}

void CTextureInformationManager::NotifyProgress() {
    float sum = 0.0f;
    for (int i = 0; i < kPhaseCount; ++i) sum += m_Phases[i] * kPhaseWeights[i];
    const float percent = 100.0f * sum / kWeightSum;
    if (percent > 1.0f && percent < 99.0f && percent < m_LastPercent + 1.0f) return;
    for (ITextureInformationListener* listener : m_Listeners)
        if (listener) listener->OnProgress(percent);
    m_LastPercent = percent;
}

void CTextureInformationManager::NotifyStatus(const std::string& text) {
    for (ITextureInformationListener* listener : m_Listeners)
        if (listener) listener->OnStatus(text);
}

void CTextureInformationManager::ResetProgress() {
    for (ITextureInformationListener* listener : m_Listeners)
        if (listener) listener->OnStarted();
    std::fill(std::begin(m_Phases), std::end(m_Phases), 0.0f);
    m_LastPercent = 0.0f;
    NotifyProgress();
}

void CTextureInformationManager::NotifyFinished() {
    for (ITextureInformationListener* listener : m_Listeners)
        if (listener) listener->OnFinished();
    NotifyProgress();
}

bool CTextureInformationManager::GatherTextureInformation(const std::shared_ptr<IHierarchy>& project) {
    m_Project = project;
    m_AllTextures.clear();
    GatherFromFileSystem();
    GatherFromHierarchies();
    FinalizeTextureInformation();
    m_Errors.clear();
    for (const auto& [key, descriptor] : m_MissingTextures) m_Errors.push_back("Missing texture: \"" + key + "\"!");
    return m_Errors.empty();
}

void CTextureInformationManager::GatherFromFileSystem() {
    SetPhase(kDiskScan, 0.0f);
    NotifyStatus("Gathering data from filesystem...");
    std::shared_ptr<IFileSystem> files = Files();
    if (files) files->Rescan(nullptr);
    SetPhase(kDiskScan, 0.3f);
    SetPhase(kDiskScan, 0.5f);
    FileRecordList listed;
    if (files)
        files->FindFilesByExtension(
            std::vector<std::string>(std::begin(kTextureExtensions), std::end(kTextureExtensions)), listed, true);
    SetPhase(kDiskScan, 0.8f);
    // The listing gives full paths; the file system knows a file by its
    // name without folders, and so do the objects that name it.
    std::vector<std::string> roots;
    if (files) files->GetRootPaths(roots);
    for (const auto& [path, number] : listed) {
        const std::string name = path.substr(path.find_last_of('/') + 1);
        std::string rootDirectory;
        for (const std::string& rootPath : roots) {
            std::string prefix = rootPath;
            ToLowerInPlace(prefix);
            if (!prefix.empty() && prefix.back() != '/') prefix += '/';
            if (path.rfind(prefix, 0) == 0) {
                rootDirectory = rootPath;
                break;
            }
        }
        TextureDescriptorPtr& slot = m_AllTextures[name];
        if (!slot) {
            slot = std::make_shared<TextureDescriptor>(name);
            slot->fileMapValue = static_cast<int32_t>(number);
            slot->rootDirectory = rootDirectory;
        }
        slot->existsOnDisk = true;
    }
    SetPhase(kDiskScan, 1.0f);
}

void CTextureInformationManager::GatherFromHierarchies() {
    SetPhase(kHierarchyWalk, 0.0f);
    NotifyStatus("Gathering data from hierarchies...");
    m_Visited.clear();
    auto project = std::dynamic_pointer_cast<CHierarchy>(m_Project);
    if (!project) {
        SetPhase(kHierarchyWalk, 1.0f);
        return;
    }
    const std::vector<std::shared_ptr<CHierarchyObject>> objects = ObjectsOf(*project);
    std::vector<std::vector<std::shared_ptr<CHierarchyObject>>> lists;
    size_t total = 0;
    for (const char* className : kNodeClasses) {
        lists.emplace_back();
        for (const auto& object : objects)
            if (IsKindOfClass(*object, className)) lists.back().push_back(object);
        total += lists.back().size();
    }
    auto visited = [this](const std::shared_ptr<CHierarchyObject>& node) {
        return std::find(m_Visited.begin(), m_Visited.end(), node) != m_Visited.end();
    };
    size_t done = 0;
    for (const auto& list : lists) {
        for (const auto& node : list) {
            if (visited(node)) {
                ++done;
                continue;
            }
            m_Visited.push_back(node);
            NotifyStatus("Gathering data from hierarchies... [" + std::to_string(done) + "/" + std::to_string(total) +
                         "]");
            GatherFromProjectNode(*node, AtlasGroupName(*node));
            for (CHierarchyObject* childRaw : node->GetChildren()) {
                auto child =
                    childRaw ? std::dynamic_pointer_cast<CHierarchyObject>(childRaw->GetObjectSelf()) : nullptr;
                if (!child || !IsKindOfClass(*child, "CProject_Hierarchy") || visited(child)) continue;
                m_Visited.push_back(child);
                GatherFromProjectNode(*child, ZoomAtlasGroupName(*child));
            }
            ++done;
            SetPhase(kHierarchyWalk, total ? float(done) / float(total) : 1.0f);
        }
    }
    GatherFromHierarchy(*project, "project");
    SetPhase(kHierarchyWalk, 1.0f);
}

void CTextureInformationManager::GatherFromProjectNode(CHierarchyObject& node, const std::string& group) {
    std::shared_ptr<IProperty> noGroup = node.FindProperty("No Res Group", "");
    if (noGroup && noGroup->GetBool()) return;
    const std::string fileName = PropertyText(node, "Filename");
    IMorl* root = m_Root.Get();
    if (fileName.empty() || !root) return;
    std::shared_ptr<CHierarchy> hierarchy = root->CreateHierarchy(true, false);
    if (!hierarchy) return;
    if (hierarchy->Load(ResolveGameFilePath(fileName), true)) GatherFromHierarchy(*hierarchy, group);
    hierarchy->Finalize();
}

void CTextureInformationManager::GatherFromHierarchy(CHierarchy& hierarchy, const std::string& group) {
    for (const std::shared_ptr<CHierarchyObject>& object : ObjectsOf(hierarchy)) {
        const int32_t count = object->GetPropertyCount();
        for (int32_t i = 0; i < count; ++i) {
            std::shared_ptr<IProperty> property = object->GetProperty(i);
            if (!property || !property->IsTextSubtype4()) continue;
            const bool isHitmap = property->GetName() == "Hitmap file";
            const bool flagged = property->HasFlags(kFlaggedPropertyBit);
            if (property->IsList()) {
                for (uint32_t k = 0; k < property->GetCount(); ++k) {
                    std::string item;
                    if (property->GetItemAsString(k, item) && !item.empty())
                        AddTextureForProperty(group, *object, item, isHitmap, flagged);
                }
                continue;
            }
            const std::string value = property->GetString();
            if (!value.empty()) AddTextureForProperty(group, *object, value, isHitmap, flagged);
        }
    }
}

void CTextureInformationManager::AddTextureForProperty(const std::string& givenGroup, CHierarchyObject& object,
                                                       const std::string& givenName, bool isHitmap, bool flagged) {
    std::string group = IsKindOfClass(object, "CItem") ? "items" : givenGroup;
    std::string fileName = givenName;
    ToLowerInPlace(fileName);
    const std::string user = object.GetPath();
    auto addUser = [&](const TextureDescriptorPtr& descriptor) {
        if (descriptor) AddOnce(descriptor->users, user);
    };
    IMorl* root = m_Root.Get();
    std::shared_ptr<IFileSystem> files = Files();
    const bool effect = TextContains(fileName, ".zarneleffect") || TextContains(fileName, ".morl_effect");
    if (TextContains(fileName, ".morlimage") || effect) {
        std::vector<std::string> dependencies;
        if (!root || !root->GetResourceDependencies(fileName, dependencies)) return;
        const std::set<std::string> distinct(dependencies.begin(), dependencies.end());
        for (const std::string& dependency : distinct) {
            if (effect && TextContains(dependency, ".dds")) {
                LogError(kTextureInfoSource, __LINE__, "zk::CTextureInformationManager::AddTextureForProperty", 0,
                         "Effect texture shoud not be in dds format %s", dependency.c_str());
                continue;
            }
            if (effect) group = dependency.substr(0, dependency.rfind('.'));
            addUser(AddTexture(dependency, group));
        }
        return;
    }
    if (TextContains(fileName, ".zarnelmovie")) {
        addUser(AddTexture(fileName, group));
        return;
    }
    if (TextContains(fileName, ".ogv") || TextContains(fileName, ".webm")) {
        const std::string descriptorName = fileName.substr(0, fileName.rfind('.')) + ".zarnelmovie";
        addUser(AddTexture(files && files->HasFile(descriptorName) ? descriptorName : fileName, group));
        return;
    }
    // A lip-sync character names its mouth pictures in its own file; one
    // that cannot be read adds nothing.
    if (TextContains(fileName, ".lipchar")) {
        std::vector<std::string> mouths;
        CLipsync::GetCharacterTextures(givenName, mouths);
        for (const std::string& mouth : mouths) addUser(AddTexture(mouth, group));
        return;
    }
    TextureDescriptorPtr descriptor = AddTexture(fileName, group);
    if (!descriptor) return;
    descriptor->fromFlaggedProperty = flagged;
    addUser(descriptor);
    if (isHitmap) descriptor->isHitmap = true;
}

TextureDescriptorPtr CTextureInformationManager::AddTexture(const std::string& name, const std::string& group) {
    const std::string key = ToLowerUtf8(name);
    if (!NamesTextureFile(key)) return nullptr;
    TextureDescriptorPtr& slot = m_AllTextures[key];
    if (!slot) slot = std::make_shared<TextureDescriptor>(name);
    AddOnce(slot->groups, group);
    return slot;
}

void CTextureInformationManager::FinalizeTextureInformation() {
    SetPhase(kFinalisation, 0.0f);
    NotifyStatus("Finalizing texture informations...");
    m_UsedTextures.clear();
    m_MissingTextures.clear();
    m_UnusedTextures.clear();
    const size_t count = m_AllTextures.size();
    size_t index = 0;
    // The keys come in the maps' own order: each goes in at the end.
    for (const auto& [key, descriptor] : m_AllTextures) {
        const bool named = !descriptor->groups.empty();
        if (descriptor->existsOnDisk && named) m_UsedTextures.emplace_hint(m_UsedTextures.end(), key, descriptor);
        if (!descriptor->existsOnDisk && named)
            m_MissingTextures.emplace_hint(m_MissingTextures.end(), key, descriptor);
        if (descriptor->existsOnDisk && !named) m_UnusedTextures.emplace_hint(m_UnusedTextures.end(), key, descriptor);
        SetPhase(kFinalisation, float(index++) / float(count));
    }
    SetPhase(kFinalisation, 1.0f);
}

std::shared_ptr<IFileSystem> CTextureInformationManager::Files() const {
    IMorl* root = m_Root.Get();
    return root ? root->GetFileSystem() : nullptr;
}

}  // namespace zk
