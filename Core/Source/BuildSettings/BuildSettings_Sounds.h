#pragma once
// Sound settings of a resource set: the encoding of each sound category,
// usually taken from a named preset.

#include "Core/Source/BuildSettings/BuildSettings_Texts.h"
#include "Core/Source/EngineEnumerations.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zk {

struct SAudioSettings {
    int32_t m_ContainerType = 0;
    int32_t m_Codec = 0;
    int32_t m_SampleRate = 5;
    bool m_Mono = false;
    int32_t m_Bitrate = 0;

    friend bool operator==(const SAudioSettings&, const SAudioSettings&) = default;
};

struct SSoundPreset {
    std::string name;
    SAudioSettings settings;
};

class CBuildSettings_Sounds : public CBuildSettings_Texts {
    ZK_RTTI_CLASS(CBuildSettings_Sounds)

public:
    CBuildSettings_Sounds() noexcept;

    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void SetDefaults() override;

    // The process-wide preset table, filled once.
    static void InitPresets();
    static const std::vector<SSoundPreset>& GetPresets();
    // The generic record for an index outside the table.
    static SAudioSettings GetPresetSettings(int32_t index);
    // -1 when no preset has exactly that name.
    static int32_t GetPresetIndex(const std::string& name);

    void SetPreset(int32_t category, int32_t index);
    void SetPreset(int32_t category, const std::string& presetName);

    int32_t GetPreset(int32_t category) const { return m_Presets[category]; }
    const SAudioSettings& GetAudioSettings(int32_t category) const { return m_Audio[category]; }

    int32_t m_Presets[ESoundCategory::kCount] = {0, 0, 0};
    SAudioSettings m_Audio[ESoundCategory::kCount];
};

}  // namespace zk
