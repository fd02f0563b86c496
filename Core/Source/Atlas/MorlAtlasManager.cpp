// Lookups, wide textures and the choice of descriptor files.
#include "Core/Source/Atlas/MorlAtlasManager.h"

#include "Core/Source/BuildSystem/ILoadInfo.h"
#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <vector>

namespace zk {

std::string AtlasLowerAscii(const std::string& text) {
    std::string lowered = text;
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lowered;
}

void CMorlAtlasManager::Initialize() {
    std::shared_ptr<IConfig> config = m_Services.Config();
    bool useAtlas = false;
    if (!config) return;
    if (!config->GetBool("UseAtlas", useAtlas)) {
        config->SetBool("UseAtlas", false);
        return;
    }
    if (useAtlas) LoadAtlases();
}

void CMorlAtlasManager::Clear() { m_Textures.Clear(); }

void CMorlAtlasManager::Store(const std::string& name, std::shared_ptr<atlas_data> record) {
    if (atlas_data* stored = m_Textures.FindOrAdd(name)) {
        *stored = std::move(*record);
        return;
    }
    LogError(__FILE__, __LINE__, "zk::CMorlAtlasManager::Store", 0, "Atlas table full, texture %s left out",
             name.c_str());
}

const atlas_data* CMorlAtlasManager::Find(const std::string& name) const { return m_Textures.Find(name); }

const atlas_data* CMorlAtlasManager::FindLowered(const std::string& name) const { return m_Textures.FindLowered(name); }

bool CMorlAtlasManager::HasTexture(const std::string& name) { return FindLowered(name) != nullptr; }

const std::string& CMorlAtlasManager::GetAtlasName(const std::string& name) {
    const atlas_data* record = FindLowered(name);
    return record ? record->atlasName : m_Empty;
}

const atlas_rect& CMorlAtlasManager::GetUV(const std::string& name) {
    const atlas_data* record = FindLowered(name);
    return record ? record->uv : m_WholeTexture;
}

atlas_rect CMorlAtlasManager::MapUV(const std::string& name, const atlas_rect& sub) {
    const atlas_data* record = FindLowered(name);
    if (!record) return m_WholeTexture;
    const atlas_rect& uv = record->uv;
    const float w = uv.right - uv.left;
    const float h = uv.bottom - uv.top;
    // A rotated texture lies turned in the atlas: its own x runs along the
    // atlas' y and the other way round.
    if (record->rotated)
        return {uv.left + sub.top * w, uv.top + sub.left * h, uv.left + sub.bottom * w, uv.top + sub.right * h};
    return {uv.left + sub.left * w, uv.top + sub.top * h, uv.left + sub.right * w, uv.top + sub.bottom * h};
}

std::shared_ptr<uv_transformer> CMorlAtlasManager::CreateUVTransformer(const std::string& name) {
    const atlas_data* record = FindLowered(name);
    if (!record) return nullptr;
    auto transformer = std::make_shared<uv_transformer>();
    transformer->uv = record->uv;
    transformer->rotated = record->rotated;
    return transformer;
}

bool CMorlAtlasManager::IsRotated(const std::string& name) {
    const atlas_data* record = FindLowered(name);
    return record && record->rotated;
}

bool CMorlAtlasManager::GetTextureInfo(const std::string& name, std::string& atlasName, atlas_rect& uv, bool& rotated,
                                       uint32_t& width, uint32_t& height, uint32_t& uniWidth, uint32_t& uniHeight) {
    const atlas_data* record = Find(name);
    if (!record) return false;
    atlasName = record->atlasName;
    uv = record->uv;
    rotated = record->rotated;
    width = record->width;
    height = record->height;
    uniWidth = record->uniWidth;
    uniHeight = record->uniHeight;
    return true;
}

int CMorlAtlasManager::GetWideTextureCount(const std::string& name) {
    if (HasTexture(name)) return 1;
    if (HasTexture(name + "_center")) return 3;
    return 0;
}

bool CMorlAtlasManager::GetWideTextureInfo(const std::string& name, int count, std::string* names, atlas_rect* rects,
                                           uint32_t& width, uint32_t& height) {
    static constexpr const char* kFunction = "zk::CMorlAtlasManager::GetWideTextureInfo";
    if (count == 1) {
        names[0] = name;
    } else if (count == 3) {
        names[0] = name + "_left";
        names[1] = name + "_right";
        names[2] = name + "_center";
    } else {
        LogError(__FILE__, __LINE__, kFunction, 0,
                 "Filed to get WideTexture info. Unsupported count of textures: %d for %s", count, name.c_str());
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const atlas_data* part = Find(names[i]);
        if (!part) {
            LogError(__FILE__, __LINE__, kFunction, 0, "Filed to get WideTexture info. Can't find texture: %s for %s",
                     names[i].c_str(), name.c_str());
            return false;
        }
        width = part->width;
        height = part->height;
        rects[i] = {0.0f, 0.0f, static_cast<float>(part->width), static_cast<float>(part->height)};
    }
    if (count == 1) return true;
    if (!ComputeWideOffsets(rects, width, height)) {
        LogError(__FILE__, __LINE__, kFunction, 0, "Filed to get WideTexture info. Error calculating offsets for: %s",
                 name.c_str());
        return false;
    }
    return true;
}

bool CMorlAtlasManager::ComputeWideOffsets(atlas_rect* rects, uint32_t& width, uint32_t& height) {
    // rects hold left, right and center in that order, each from x = 0.
    auto pixels = [](const atlas_rect& r) { return static_cast<int64_t>(r.right - r.left + 0.5f); };
    const int64_t left = pixels(rects[0]);
    const int64_t right = pixels(rects[1]);
    const int64_t center = pixels(rects[2]);
    if (left < 2 || right < 2) return false;
    const int64_t h = static_cast<int64_t>(rects[2].bottom - rects[2].top + 0.5f);
    width = static_cast<uint32_t>(left + center + right - 4);
    height = static_cast<uint32_t>(h);
    const float fh = static_cast<float>(h);
    rects[0] = {0.0f, 0.0f, static_cast<float>(left), fh};
    rects[2] = {static_cast<float>(left - 2), 0.0f, static_cast<float>(left - 2 + center), fh};
    rects[1] = {static_cast<float>(left + center - 4), 0.0f, static_cast<float>(left + center - 4 + right), fh};
    return true;
}

void CMorlAtlasManager::LoadAtlases() {
    Clear();
    std::shared_ptr<IFileSystem> fileSystem = m_Services.FileSystem();
    if (!fileSystem) return;
    const std::string language = fileSystem->GetLanguage();

    std::vector<std::string> packages;
    std::vector<std::string> locPackages;
    std::shared_ptr<ILoadInfo> loadInfo = m_Services.LoadInfo(true);
    if (loadInfo && loadInfo->GetPackageLists(packages, locPackages)) {
        // The build lists its packages; descriptors it lacks are simply absent.
        for (const std::string& package : packages) {
            const std::string path = "atlas_" + package + ".zarnelatlas";
            if (fileSystem->HasFile(path)) LoadDescriptorsFromStream(path);
        }
        for (const std::string& package : locPackages) {
            const std::string path = "atlas_" + package + "_" + language + ".zarnelatlas";
            if (fileSystem->HasFile(path)) LoadDescriptorsFromStream(path);
        }
        return;
    }
    for (const std::string& base : {std::string("atlas"), language + "atlas"}) {
        if (!LoadDescriptorsFromStream(base + ".zarnelatlas")) LoadDescriptorsFromXml(base + ".xml");
    }
}

}  // namespace zk
