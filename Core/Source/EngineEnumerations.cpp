#include "Core/Source/EngineEnumerations.h"

#include <iterator>

namespace zk {
namespace {

template <size_t N>
const char* NameAt(const char* const (&names)[N], int32_t value, const char* fallback) {
    return value >= 0 && static_cast<size_t>(value) < N ? names[value] : fallback;
}

template <size_t N>
int32_t IndexOf(const char* const (&names)[N], const std::string& text, int32_t fallback) {
    for (size_t i = 0; i < N; ++i)
        if (text == names[i]) return static_cast<int32_t>(i);
    return fallback;
}

const char* const kPlatforms[] = {"Windows", "Mac OS X", "iOS",   "Android", "Metro",
                                  "Phone8",  "QNX",      "Tizen", "Linux",   "Durango"};
const char* const kSceneTypes[] = {"Location", "HO",     "Cutscene",    "Minigame", "Diary", "Zoom",
                                   "Mainmenu", "Dialog", "Unspecified", "HUD",      "Items"};
const char* const kTextureContainers[] = {"DDS", "PVR", "PKM", "JPG"};
const char* const kTextureFormats[] = {"DXT5",    "A8R8G8B8", "OGLPVRTC4", "OGL4444",
                                       "OGL8888", "ETC1",     "OGLPVRTC2", "JPG"};
const char* const kSoundCategories[] = {"Sound", "VoiceOver", "Music"};
const char* const kSoundContainers[] = {"WAV", "OGG", "CAF", "M4A"};
const char* const kSoundCodecs[] = {"PCM", "Vorbis", "AAC", "IMA4", "ALAC"};
const char* const kSampleRates[] = {"8000", "11025", "16000", "22050", "32000", "44100", "48000"};
const char* const kBitrates[] = {"Irrelevant", "64k", "80k", "96k", "128k", "160k", "192k", "224k", "256k", "320k"};
const char* const kVideoContainers[] = {"OGG", "WEBM", "MP4", "BINK"};
const char* const kVideoCodecs[] = {"Theora", "VP8", "H264", "Bink", "VP9"};
const char* const kVideoProfiles[] = {"Baseline", "Main", "High"};

}  // namespace

const char* EPlatform::ToString(int32_t value) { return NameAt(kPlatforms, value, "UNKNOWN"); }
const char* ESceneType::ToString(int32_t value) { return NameAt(kSceneTypes, value, "Unspecified"); }
const char* ETextureContainer::ToString(int32_t value) { return NameAt(kTextureContainers, value, "Unknown"); }
const char* ETextureFormat::ToString(int32_t value) { return NameAt(kTextureFormats, value, "Unknown"); }

int32_t TextureFileTypeFromString(const std::string& text) { return IndexOf(kTextureContainers, text, 5); }
int32_t TextureFormatFromString(const std::string& text) { return IndexOf(kTextureFormats, text, 9); }
int32_t SoundCategoryFromString(const std::string& text) { return IndexOf(kSoundCategories, text, 4); }

namespace {

const std::string& Unknown() {
    static const std::string unknown = "Unknown";
    return unknown;
}

// A stored table of names; the value is taken as unsigned.
template <size_t N>
const std::string& StoredName(const std::string (&names)[N], int32_t value) {
    return static_cast<uint32_t>(value) < N ? names[value] : Unknown();
}

const std::string kSoundCategoryNames[] = {"Sound", "VoiceOver", "Music"};
const std::string kCompressionNames[] = {"Compressed", "Optimize For Size", "Optimize For Size (gradients)",
                                         "Best Quality", "Optimize For Size (alpha)"};
const std::string kDifficultyNames[] = {"EASY", "MEDIUM", "HARD"};
const std::string kGamepadButtonNames[] = {"None",
                                           "A",
                                           "B",
                                           "X",
                                           "Y",
                                           "DpadUp",
                                           "DpadDown",
                                           "DpadLeft",
                                           "DpadRight",
                                           "LeftThumbstick",
                                           "RightThumbstick",
                                           "LeftBumper",
                                           "RightBumper",
                                           "LeftTrigger",
                                           "RightTrigger",
                                           "Menu",
                                           "View",
                                           "LeftThumbstickShift",
                                           "RightThumbstickShift"};
const std::string kGamepadStickNames[] = {"None", "LeftThumbstick", "RightThumbstick"};
const std::string kGamepadTriggerNames[] = {"None", "LeftTrigger", "RightTrigger"};
const std::string kQualityLevelNames[] = {"VeryLow", "Low", "Default", "High", "VeryHigh"};
const std::string kGamepadInputActionNames[] = {"None",
                                                "Select",
                                                "Deselect",
                                                "Press",
                                                "SlideLeft",
                                                "SlideRight",
                                                "Check",
                                                "Switch",
                                                "SwitchCloseUp",
                                                "SwitchBack",
                                                "Zoom",
                                                "Pick",
                                                "Examine",
                                                "UseItem",
                                                "Skip",
                                                "Grab",
                                                "PutBack",
                                                "UseItemV2",
                                                "View",
                                                "ViewEnd",
                                                "TabLeft",
                                                "TabRight",
                                                "PickHO",
                                                "Miss",
                                                "Step",
                                                "UseItemEmptyInv",
                                                "UseItemEmptyIhosInv",
                                                "MoveLeft",
                                                "MoveRight",
                                                "MoveUp",
                                                "MoveDown",
                                                "RotateCW",
                                                "RotateCCW",
                                                "ShowMinigameHelp",
                                                "HideMinigameHelp",
                                                "Talk"};

}  // namespace

const std::string& SoundCategoryToString(int32_t value) { return StoredName(kSoundCategoryNames, value); }
const std::string& TextureCompressionToString(int32_t value) { return StoredName(kCompressionNames, value); }
const std::string& DifficultyToString(int32_t value) { return StoredName(kDifficultyNames, value); }
const std::string& GamepadButtonToString(int32_t value) { return StoredName(kGamepadButtonNames, value); }
const std::string& GamepadStickToString(int32_t value) { return StoredName(kGamepadStickNames, value); }
const std::string& GamepadTriggerToString(int32_t value) { return StoredName(kGamepadTriggerNames, value); }
const std::string& QualityLevelToString(int32_t value) { return StoredName(kQualityLevelNames, value); }
const std::string& GamepadInputActionToString(int32_t value) { return StoredName(kGamepadInputActionNames, value); }

int32_t NextCompressionStep(int32_t value) { return value >= 0 && value <= 4 ? value + 1 : 1; }

uint32_t ColorToARGB(const color& value) {
    const auto channel = [](float component) {
        return static_cast<uint32_t>(static_cast<int32_t>(component * 255.0f));
    };
    return (channel(value.a) << 24) | ((channel(value.r) & 0xFF) << 16) | ((channel(value.g) & 0xFF) << 8) |
           (channel(value.b) & 0xFF);
}

int32_t ThumbstickToButton(int32_t stick) { return stick == 1 ? 17 : stick == 2 ? 18 : 20; }
int32_t TriggerToButton(int32_t trigger) { return trigger == 1 ? 13 : trigger == 2 ? 14 : 20; }

std::string WidgetsFilterKindToString(int32_t kind) {
    switch (kind) {
        case 0:
            return "EVIDENCE";
        case 1:
            return "MINIGAME";
        case 2:
            return "HO_PUNISH";
        case 3:
            return "INV_ITEM";
        case 5:
            return "MATCHMANY";
        case 6:
            return "CUTSCENE";
        case 7:
            return "CURSOR_ANIMATION";
        case 8:
            return "SUDDEN_ZOOM";
        case 9:
            return "MAPSWITCH";
        case 10:
            return "TUTORIAL";
        case 11:
            return "DIALOG";
        default:
            return "UNKNOWN";
    }
}

const char* ESoundContainer::ToString(int32_t value) { return NameAt(kSoundContainers, value, "Unknown"); }
int32_t ESoundContainer::FromString(const std::string& text) { return IndexOf(kSoundContainers, text, -1); }
const char* ESoundCodec::ToString(int32_t value) { return NameAt(kSoundCodecs, value, "Unknown"); }
int32_t ESoundCodec::FromString(const std::string& text) { return IndexOf(kSoundCodecs, text, -1); }
const char* ESampleRate::ToString(int32_t value) { return NameAt(kSampleRates, value, "Unknown"); }
int32_t ESampleRate::FromString(const std::string& text) { return IndexOf(kSampleRates, text, -1); }
const char* EBitrate::ToString(int32_t value) { return NameAt(kBitrates, value, "Unknown"); }
int32_t EBitrate::FromString(const std::string& text) { return IndexOf(kBitrates, text, -1); }
const char* EVideoContainer::ToString(int32_t value) { return NameAt(kVideoContainers, value, "Unknown"); }
int32_t EVideoContainer::FromString(const std::string& text) { return IndexOf(kVideoContainers, text, -1); }
const char* EVideoCodec::ToString(int32_t value) { return NameAt(kVideoCodecs, value, "Unknown"); }
int32_t EVideoCodec::FromString(const std::string& text) { return IndexOf(kVideoCodecs, text, -1); }
const char* EVideoCodecProfile::ToString(int32_t value) { return NameAt(kVideoProfiles, value, "Unknown"); }
int32_t EVideoCodecProfile::FromString(const std::string& text) { return IndexOf(kVideoProfiles, text, -1); }

}  // namespace zk
