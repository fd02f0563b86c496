#pragma once
// Texture settings of a resource set: atlas formats per compression kind,
// the DPI and zoom limit of each scene type and the scale of item slots.

#include "Core/Source/BuildSettings/BuildSettings_ResourcesSetBase.h"
#include "Core/Source/EngineEnumerations.h"

#include <cstdint>

namespace zk {

// The atlas settings of one compression kind. The members without a field
// name are kept for the build tools and only copied here.
struct SAtlasFormat {
    int32_t m_ContainerFormat = 0;
    int32_t m_TextureFormat = 0;
    int32_t m_Reserved = 16;
    int32_t m_MaxSize = 1024;
    int32_t m_FrameSize = 1;
    int32_t m_TextureQuality = 95;
    int32_t m_ColorDownscale = 1;
    int32_t m_AlphaDownscale = 2;
    bool m_Dithering = false;
    bool m_SquareOnly = false;
    bool m_ReservedFlag1 = true;
    bool m_ReservedFlag2 = true;
    int32_t m_ReservedValue = 1;

    friend bool operator==(const SAtlasFormat&, const SAtlasFormat&) = default;
};

struct SSceneZoom {
    float m_TexturesDpiFactor = 1.0f;
    float m_MaxZoomFactor = 1.0f;
};

class CBuildSettings_Textures : public CBuildSettings_ResourcesSetBase {
    ZK_RTTI_CLASS(CBuildSettings_Textures)

public:
    static constexpr int32_t kAlphaKind = 4;  // "Optimize For Size (alpha)"

    CBuildSettings_Textures() noexcept = default;

    void Initialize(CHierarchy* hierarchy) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void SetDefaults() override;

    // 1.0 for a scene type outside the table.
    float GetMaxZoomFactor(int32_t sceneType) const;
    float GetItemSlotScale() const { return m_ItemSlotScale; }
    // Marks the two downscale fields active only for the formats that use
    // them (PKM/ETC1 and JPG/JPG).
    void UpdateDownscaleFields();

    const SAtlasFormat& GetAtlasFormat(int32_t kind) const { return m_AtlasFormats[kind]; }

    float m_DefaultDpi = 100.0f;
    SAtlasFormat m_AtlasFormats[ETextureCompression::kCount];
    bool m_UseZarnelTextureFormat = false;
    SSceneZoom m_SceneZoom[ESceneType::kCount];
    float m_ItemSlotScale = 1.0f;
    bool m_ItemSlotScaleDefault = true;

protected:
    // The SetDefaults of this class without the final property-change pass.
    void ApplyTextureDefaults();
};

}  // namespace zk
