#pragma once
// The engine root's enumeration tables: the names the editor shows and the
// data files store for platforms, scene types and the media encodings of the
// build settings. Name look-ups compare exactly (case-sensitive).

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <string>

namespace zk {

namespace EPlatform {
enum : int32_t {
    Windows = 0,
    MacOSX = 1,
    iOS = 2,
    Android = 3,
    Metro = 4,
    Phone8 = 5,
    QNX = 6,
    Tizen = 7,
    Linux = 8,
    Durango = 9
};
constexpr int32_t kCount = 10;
// "UNKNOWN" outside the table.
const char* ToString(int32_t value);
}  // namespace EPlatform

namespace ESceneType {
enum : int32_t { Location = 0, HO, Cutscene, Minigame, Diary, Zoom, Mainmenu, Dialog, Unspecified, HUD, Items };
constexpr int32_t kCount = 11;
// "Unspecified" outside the table.
const char* ToString(int32_t value);
}  // namespace ESceneType

namespace ETextureCompression {
constexpr int32_t kCount = 5;
}  // namespace ETextureCompression

namespace ETextureContainer {
enum : int32_t { DDS = 0, PVR = 1, PKM = 2, JPG = 3 };
constexpr int32_t kCount = 4;
const char* ToString(int32_t value);
}  // namespace ETextureContainer

namespace ETextureFormat {
enum : int32_t { DXT5 = 0, A8R8G8B8, OGLPVRTC4, OGL4444, OGL8888, ETC1, OGLPVRTC2, JPG };
constexpr int32_t kCount = 8;
const char* ToString(int32_t value);
}  // namespace ETextureFormat

namespace ESoundCategory {
enum : int32_t { Sound = 0, VoiceOver = 1, Music = 2 };
constexpr int32_t kCount = 3;
}  // namespace ESoundCategory

// Names of the engine unit's enumerations. Name to value compares exactly
// and answers the table's length plus one when no name matches; value to
// name answers "Unknown" outside the table (negative values included). The
// names live until the program ends.
int32_t TextureFileTypeFromString(const std::string& text);  // 5 unknown
int32_t TextureFormatFromString(const std::string& text);    // 9 unknown
int32_t SoundCategoryFromString(const std::string& text);    // 4 unknown
const std::string& SoundCategoryToString(int32_t value);
const std::string& TextureCompressionToString(int32_t value);
const std::string& DifficultyToString(int32_t value);
const std::string& GamepadButtonToString(int32_t value);
const std::string& GamepadStickToString(int32_t value);
const std::string& GamepadTriggerToString(int32_t value);
const std::string& QualityLevelToString(int32_t value);
const std::string& GamepadInputActionToString(int32_t value);
// The next texture compression to try: value + 1 for 0 to 4, else 1.
int32_t NextCompressionStep(int32_t value);
// 0xAARRGGBB, each component times 255 truncated, not clamped.
uint32_t ColorToARGB(const color& value);

// The gamepad button a thumbstick (1 left, 2 right) or trigger (1 left,
// 2 right) stands for: the thumbstick-shift buttons 17 and 18, the trigger
// buttons 13 and 14; 20 (no button) for anything else.
int32_t ThumbstickToButton(int32_t stick);
int32_t TriggerToButton(int32_t trigger);
// The input manager's active-widgets filter kinds; "UNKNOWN" for others.
std::string WidgetsFilterKindToString(int32_t kind);

// The remaining media tables answer "Unknown" outside their range and -1
// from FromString when no name matches.
namespace ESoundContainer {
enum : int32_t { WAV = 0, OGG, CAF, M4A };
constexpr int32_t kCount = 4;
const char* ToString(int32_t value);
int32_t FromString(const std::string& text);
}  // namespace ESoundContainer

namespace ESoundCodec {
enum : int32_t { PCM = 0, Vorbis, AAC, IMA4, ALAC };
constexpr int32_t kCount = 5;
const char* ToString(int32_t value);
int32_t FromString(const std::string& text);
}  // namespace ESoundCodec

namespace ESampleRate {
enum : int32_t { Hz8000 = 0, Hz11025, Hz16000, Hz22050, Hz32000, Hz44100, Hz48000 };
constexpr int32_t kCount = 7;
const char* ToString(int32_t value);
int32_t FromString(const std::string& text);
}  // namespace ESampleRate

namespace EBitrate {
enum : int32_t { Irrelevant = 0, k64, k80, k96, k128, k160, k192, k224, k256, k320 };
constexpr int32_t kCount = 10;
const char* ToString(int32_t value);
int32_t FromString(const std::string& text);
}  // namespace EBitrate

namespace EVideoContainer {
enum : int32_t { OGG = 0, WEBM, MP4, BINK };
constexpr int32_t kCount = 4;
const char* ToString(int32_t value);
int32_t FromString(const std::string& text);
}  // namespace EVideoContainer

namespace EVideoCodec {
enum : int32_t { Theora = 0, VP8, H264, Bink, VP9 };
constexpr int32_t kCount = 5;
const char* ToString(int32_t value);
int32_t FromString(const std::string& text);
}  // namespace EVideoCodec

namespace EVideoCodecProfile {
enum : int32_t { Baseline = 0, Main, High };
constexpr int32_t kCount = 3;
const char* ToString(int32_t value);
int32_t FromString(const std::string& text);
}  // namespace EVideoCodecProfile

}  // namespace zk
