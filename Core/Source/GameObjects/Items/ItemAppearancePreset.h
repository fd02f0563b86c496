#pragma once
// CItemAppearancePreset: in a definition's "Appearances", the look of one
// appearance kind: an appearance the designer names, or a texture, a hit
// mask and two offsets from which the definition builds one.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CItemV2Appearance;

class CItemAppearancePreset : public CHierarchyObject {
    ZK_RTTI_CLASS(CItemAppearancePreset)

public:
    CItemAppearancePreset() = default;

    int32_t GetAppearanceState() const { return m_AppearanceState; }
    const std::string& GetTextureName() const { return m_TextureName; }
    const std::string& GetHitmapName() const { return m_HitmapName; }
    const vec2& GetHintOffset() const { return m_HintOffset; }
    const vec2& GetHotspotOffset() const { return m_HotspotOffset; }
    std::shared_ptr<CItemV2Appearance> GetAppearance();
    void SetAppearance(const std::shared_ptr<CItemV2Appearance>& appearance);

private:
    int32_t m_AppearanceState = 0;                  // "AppearanceState"
    std::string m_TextureName;                      // "TextureName"
    std::string m_HitmapName;                       // "Hitmap Name"
    vec2 m_HintOffset{0.0f, 0.0f};                  // "Hint Offset"
    vec2 m_HotspotOffset{0.0f, 0.0f};               // "Hotspot Offset"
    reference_ptr<CItemV2Appearance> m_Appearance;  // "Appearance"
};

}  // namespace zk
