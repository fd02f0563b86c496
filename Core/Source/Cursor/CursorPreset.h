#pragma once
// CCursorPreset: the editor-made table that gives each of the 40 cursor
// types an image, a hot spot and the place of the cursor-context label. A
// loaded preset registers itself with the cursor service; the "Custom
// Preset" mark registers it as the custom one.

#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <array>

namespace zk {

struct SCursorPresetEntry {
    std::string ImageName;
    vec2 HotSpot{0.0f, 0.0f};
    int32_t HotSpotType = 0;
    vec2 HintContextOffset{0.0f, 0.0f};
};

class CCursorPreset : public CHierarchyObject {
    ZK_RTTI_CLASS(CCursorPreset)

public:
    CCursorPreset() = default;

    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;

    // Fills the request from the entry of its type name; false (request
    // unchanged) when the name is no cursor type.
    bool ApplyTo(SCursorDescription& request) const;

    bool IsCustomPreset() const { return m_CustomPreset; }
    void SetCustomPreset(bool custom) { m_CustomPreset = custom; }
    SCursorPresetEntry& GetEntry(int type) { return m_Entries[static_cast<size_t>(type)]; }

private:
    void Register();

    bool m_CustomPreset = false;  // "Custom Preset"
    std::array<SCursorPresetEntry, kCursorTypeCount> m_Entries;
};

}  // namespace zk
