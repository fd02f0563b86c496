#pragma once
// Classes: CProject_ResourcesRoot, CProject_Resources, CProject_TextureResources, CProject_TextureResourcesUsed,
//    CProject_TextureResourcesUnused, CProject_Resource, CProject_SoundResource, CProject_VideoResource,
//    CProject_TextureResource, CProject_FontResource, CProject_LocalizedTextResource, CProject_TextureAtlasResource,
//    CProject_SpineSkeletonResource
// Descriptions of the game's resources kept in the resources hierarchy: the
// root, groups of descriptions, and the description of one resource, which
// records its kind and the messages gathered about it, with per-kind
// settings for atlases, packs and movies.
//
// Bodies: ProjectResources.cpp (registration), ResourceMessages.cpp (the
// message store and the kinds), ResourceSettingsCoupling.cpp (the editor
// couplings of texture and video settings).

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zk {

// A message is recorded against a resource under three strings.
struct SResourceMessageKey {
    std::string first;
    std::string second;
    std::string third;
    // The stored key: the three joined with "-".
    std::string Join() const { return first + "-" + second + "-" + third; }
};

class CProject_ResourcesRoot : public CHierarchyRoot {
    ZK_RTTI_CLASS(CProject_ResourcesRoot)
public:
    CProject_ResourcesRoot() = default;
    std::vector<std::string> m_GatheredContexts;  // "GatheredContexts"
};

// A plain group of resource descriptions.
class CProject_Resources : public CHierarchyObject {
    ZK_RTTI_CLASS(CProject_Resources)
public:
    CProject_Resources() = default;
};

// A group of textures; its name tells their state ("used", "unused",
// "missing").
class CProject_TextureResources : public CProject_Resources {
    ZK_RTTI_CLASS(CProject_TextureResources)
public:
    enum ETextureState : int32_t { kUsed = 0, kUnused = 1, kMissing = 2 };
    CProject_TextureResources() = default;
    // The state of a texture by the nearest enclosing texture group.
    static int32_t GetTextureState(CHierarchyObject& texture);
};

class CProject_TextureResourcesUsed : public CProject_Resources {
    ZK_RTTI_CLASS(CProject_TextureResourcesUsed)
public:
    CProject_TextureResourcesUsed() = default;
};

class CProject_TextureResourcesUnused : public CProject_Resources {
    ZK_RTTI_CLASS(CProject_TextureResourcesUnused)
public:
    CProject_TextureResourcesUnused() = default;
};

class CProject_Resource : public CHierarchyObject {
    ZK_RTTI_CLASS(CProject_Resource)
public:
    // No kind recorded.
    static constexpr int32_t kNoResourceType = 12;

    CProject_Resource() = default;

    virtual void ClearMessages();
    virtual bool HasMessage(const SResourceMessageKey& key) const;
    virtual std::string GetMessage(const SResourceMessageKey& key) const;
    // Records, replaces or (with an empty message) removes the message.
    virtual void SetMessage(const std::string& message, const SResourceMessageKey& key);
    virtual int32_t GetResourceType() const { return m_ResourceType; }
    virtual void SetResourceType(int32_t type) { m_ResourceType = type; }

    const std::vector<std::string>& GetMessageKeys() const { return m_MessageKeys; }
    const std::vector<std::string>& GetErrorMessages() const { return m_ErrorMessages; }
    int32_t GetStoredResourceType() const { return m_ResourceType; }

protected:
    std::vector<std::string> m_MessageKeys;  // parallel to m_ErrorMessages
    std::vector<std::string> m_ErrorMessages;
    int32_t m_ResourceType = kNoResourceType;
};

#define ZK_PROJECT_PLAIN_RESOURCE(ClassName)     \
    class ClassName : public CProject_Resource { \
        ZK_RTTI_CLASS(ClassName)                 \
    public:                                      \
        ClassName() = default;                   \
    };
ZK_PROJECT_PLAIN_RESOURCE(CProject_FontResource)
ZK_PROJECT_PLAIN_RESOURCE(CProject_LocalizedTextResource)
ZK_PROJECT_PLAIN_RESOURCE(CProject_TextureAtlasResource)
ZK_PROJECT_PLAIN_RESOURCE(CProject_SpineSkeletonResource)
#undef ZK_PROJECT_PLAIN_RESOURCE

class CProject_SoundResource : public CProject_Resource {
    ZK_RTTI_CLASS(CProject_SoundResource)
public:
    CProject_SoundResource() = default;
    int32_t m_SoundCategory = 0;  // "Sound category"
};

class CProject_VideoResource : public CProject_Resource {
    ZK_RTTI_CLASS(CProject_VideoResource)
public:
    // The kind a video reports while none is recorded.
    static constexpr int32_t kVideoType = 2;
    CProject_VideoResource() = default;
    int32_t GetResourceType() const override;
    void SetResourceType(int32_t type) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    bool m_ForceSourceFormat = false;  // "Force source format"
    bool m_FullscreenVideo = false;    // "Fullscreen video"
    float m_SizeScale = 1.0f;          // "Size scale"
    float m_BitrateScale = 1.0f;       // "Bitrate scale"
};

class CProject_TextureResource : public CProject_Resource {
    ZK_RTTI_CLASS(CProject_TextureResource)
public:
    // The kind a texture reports while none is recorded.
    static constexpr int32_t kTextureType = 0;
    CProject_TextureResource() = default;
    int32_t GetResourceType() const override;
    void SetResourceType(int32_t type) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    // The scale factor of an "Atlas downscale factor" choice (1 for others).
    static float DownscaleFactorOf(int32_t choice);
    float GetAtlasDownscaleFactor() const { return DownscaleFactorOf(m_AtlasDownscaleFactor); }
    bool IsExcludedFromAtlas() const { return m_ExcludeFromAtlas; }
    bool IsForcedCommonGroup() const { return m_ForceCommonGroup; }
    // The atlas group index plus one, as the texture tools number groups.
    int32_t GetAtlasGroupNumber() const { return m_AtlasCategory + 1; }

    int32_t m_AtlasCategory = 0;         // "Atlas category"
    bool m_ExcludeFromAtlas = false;     // "Exclude from atlas"
    bool m_ForceCommonGroup = false;     // "Force common group"
    bool m_SharpenIfScaled = true;       // "Sharpen if scaled"
    bool m_IsWrapped = false;            // "Is wrapped"
    int32_t m_AtlasDownscaleFactor = 0;  // "Atlas downscale factor"
    std::string m_Unreflected;

private:
    void ApplySharpenRule();
};

}  // namespace zk
