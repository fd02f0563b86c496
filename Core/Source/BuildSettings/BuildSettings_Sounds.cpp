#include "Core/Source/BuildSettings/BuildSettings_Sounds.h"

#include "Core/Source/BuildSettings/BuildSettingsFieldTable.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cstddef>

namespace zk {

ZK_RTTI_IMPLEMENT(CBuildSettings_Sounds, CBuildSettings_Texts, 0)

namespace {

std::vector<SSoundPreset>& PresetTable() {
    static std::vector<SSoundPreset> presets;
    return presets;
}

// True while a preset is being applied from a "Preset" edit, so the writes of
// the preset's values do not drop the preset again.
bool g_applyingPreset = false;

SSoundPreset Preset(const char* name, int32_t container, int32_t codec, bool mono, int32_t bitrate) {
    return SSoundPreset{name, SAudioSettings{container, codec, ESampleRate::Hz44100, mono, bitrate}};
}

}  // namespace

bool CBuildSettings_Sounds::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CBuildSettings_Sounds;
    BuildSettingsFieldTable<C> fields(type);
    fields.Category("Audio");
    const uint32_t choice = kBuildFieldChoice | kBuildFieldEdited;
    for (int32_t category = 0; category < ESoundCategory::kCount; ++category) {
        const char* group = SoundCategoryToString(category).c_str();
        auto at = [category](size_t member) { return ElementOffset<C>(&C::m_Audio, category, member); };
        fields.At<int32_t>(group, "Preset", ElementOffset<C>(&C::m_Presets, category, 0), choice)
            .Description("Predefined audio settings");
        fields.At<int32_t>(group, "Container Type", at(offsetof(SAudioSettings, m_ContainerType)), choice)
            .Description("Target audio file container format");
        fields.At<int32_t>(group, "Codec", at(offsetof(SAudioSettings, m_Codec)), choice)
            .Description("Audio codec which will be used for encoding a sound");
        fields.At<int32_t>(group, "Sample rate", at(offsetof(SAudioSettings, m_SampleRate)), choice)
            .Description("Sample rate of target audio file in Hz");
        fields.At<bool>(group, "Mono", at(offsetof(SAudioSettings, m_Mono)), kBuildFieldEdited)
            .Description("If checked multichannel sound will be converted to mono");
        fields.At<int32_t>(group, "Bit rate", at(offsetof(SAudioSettings, m_Bitrate)), choice)
            .Description("Bitrate of audio file in formats which support bitrate");
    }
    return true;
}

CBuildSettings_Sounds::CBuildSettings_Sounds() noexcept { InitPresets(); }

void CBuildSettings_Sounds::InitPresets() {
    std::vector<SSoundPreset>& presets = PresetTable();
    if (!presets.empty()) return;
    using namespace ESoundContainer;
    presets = {
        Preset("PC Sound - High Quality", WAV, ESoundCodec::PCM, false, EBitrate::Irrelevant),
        Preset("PC Music - High Quality", OGG, ESoundCodec::Vorbis, false, EBitrate::k160),
        Preset("iOS Sound - High Quality", CAF, ESoundCodec::IMA4, false, EBitrate::Irrelevant),
        Preset("iOS Music - High Quality", CAF, ESoundCodec::AAC, false, EBitrate::k160),
        Preset("Metro Sound - wav", WAV, ESoundCodec::PCM, false, EBitrate::Irrelevant),
        Preset("Metro Sound - ima", CAF, ESoundCodec::IMA4, false, EBitrate::Irrelevant),
        Preset("Metro Music - High Quality", OGG, ESoundCodec::Vorbis, false, EBitrate::k160),
        Preset("Android Sound - Medium Quality", CAF, ESoundCodec::IMA4, true, EBitrate::Irrelevant),
        Preset("Android Music - Medium Quality", OGG, ESoundCodec::Vorbis, true, EBitrate::k96),
    };
}

const std::vector<SSoundPreset>& CBuildSettings_Sounds::GetPresets() {
    InitPresets();
    return PresetTable();
}

SAudioSettings CBuildSettings_Sounds::GetPresetSettings(int32_t index) {
    const std::vector<SSoundPreset>& presets = GetPresets();
    if (index < 0 || static_cast<size_t>(index) >= presets.size()) return SAudioSettings();
    return presets[static_cast<size_t>(index)].settings;
}

int32_t CBuildSettings_Sounds::GetPresetIndex(const std::string& name) {
    const std::vector<SSoundPreset>& presets = GetPresets();
    for (size_t i = 0; i < presets.size(); ++i)
        if (presets[i].name == name) return static_cast<int32_t>(i);
    return -1;
}

void CBuildSettings_Sounds::SetPreset(int32_t category, int32_t index) {
    const char* group = SoundCategoryToString(category).c_str();
    WriteInt(group, "Preset", index);
    const SAudioSettings settings = GetPresetSettings(index);
    WriteInt(group, "Container Type", settings.m_ContainerType);
    WriteInt(group, "Codec", settings.m_Codec);
    WriteInt(group, "Sample rate", settings.m_SampleRate);
    WriteBool(group, "Mono", settings.m_Mono);
    WriteInt(group, "Bit rate", settings.m_Bitrate);
}

void CBuildSettings_Sounds::SetPreset(int32_t category, const std::string& presetName) {
    SetPreset(category, GetPresetIndex(presetName));
}

void CBuildSettings_Sounds::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    if (field && !g_applyingPreset) {
        const int32_t category = SoundCategoryFromString(field->GetGroup());
        const bool known = category >= 0 && category < ESoundCategory::kCount;
        if (field->GetName() == "Preset") {
            if (known && m_Presets[category] != -1) {
                g_applyingPreset = true;
                SetPreset(category, m_Presets[category]);
                g_applyingPreset = false;
            }
        } else if (known && field->GetOwnerRaw() == GetStaticTypeInfo().get()) {
            // An edited setting no longer follows the preset.
            WriteInt(field->GetGroup().c_str(), "Preset", -1);
        }
    }
    CBuildSettings_Texts::OnPropertyChange(field);
}

void CBuildSettings_Sounds::SetDefaults() {
    CBuildSettings_Texts::SetDefaults();
    InitPresets();
    const char* sound = "PC Sound - High Quality";
    const char* music = "PC Music - High Quality";
    switch (GetGroupPlatform()) {
        case EPlatform::iOS:
            sound = "iOS Sound - High Quality";
            music = "iOS Music - High Quality";
            break;
        case EPlatform::Android:
            sound = "Android Sound - Medium Quality";
            music = "Android Music - Medium Quality";
            break;
        case EPlatform::Metro:
            sound = "Metro Sound - wav";
            music = "Metro Music - High Quality";
            break;
        default:
            break;
    }
    SetPreset(ESoundCategory::Sound, sound);
    SetPreset(ESoundCategory::VoiceOver, sound);
    SetPreset(ESoundCategory::Music, music);
}

}  // namespace zk
