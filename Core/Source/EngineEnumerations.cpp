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
const char* const kCompressions[] = {"Compressed", "Optimize For Size", "Optimize For Size (gradients)",
                                     "Best Quality", "Optimize For Size (alpha)"};
const char* const kTextureContainers[] = {"DDS", "PVR", "PKM", "JPG"};
const char* const kTextureFormats[] = {"DXT5", "A8R8G8B8", "OGLPVRTC4", "OGL4444",
                                       "OGL8888", "ETC1", "OGLPVRTC2", "JPG"};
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
const char* ETextureCompression::ToString(int32_t value) { return NameAt(kCompressions, value, "Unknown"); }

const char* ETextureContainer::ToString(int32_t value) { return NameAt(kTextureContainers, value, "Unknown"); }
int32_t ETextureContainer::FromString(const std::string& text) { return IndexOf(kTextureContainers, text, 5); }
const char* ETextureFormat::ToString(int32_t value) { return NameAt(kTextureFormats, value, "Unknown"); }
int32_t ETextureFormat::FromString(const std::string& text) { return IndexOf(kTextureFormats, text, 9); }

const char* ESoundCategory::ToString(int32_t value) { return NameAt(kSoundCategories, value, "Unknown"); }
int32_t ESoundCategory::FromString(const std::string& text) { return IndexOf(kSoundCategories, text, 4); }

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
