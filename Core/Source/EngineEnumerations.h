#pragma once
// The engine root's enumeration tables: the names the editor shows and the
// data files store for platforms, scene types and the media encodings of the
// build settings. Name look-ups compare exactly (case-sensitive).

#include <cstdint>
#include <string>

namespace zk {

namespace EPlatform {
enum : int32_t { Windows = 0, MacOSX = 1, iOS = 2, Android = 3, Metro = 4, Phone8 = 5, QNX = 6, Tizen = 7, Linux = 8, Durango = 9 };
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
// "Unknown" outside the table.
const char* ToString(int32_t value);
}  // namespace ETextureCompression

namespace ETextureContainer {
enum : int32_t { DDS = 0, PVR = 1, PKM = 2, JPG = 3 };
constexpr int32_t kCount = 4;
const char* ToString(int32_t value);
// 5 when no name matches.
int32_t FromString(const std::string& text);
}  // namespace ETextureContainer

namespace ETextureFormat {
enum : int32_t { DXT5 = 0, A8R8G8B8, OGLPVRTC4, OGL4444, OGL8888, ETC1, OGLPVRTC2, JPG };
constexpr int32_t kCount = 8;
const char* ToString(int32_t value);
// 9 when no name matches.
int32_t FromString(const std::string& text);
}  // namespace ETextureFormat

namespace ESoundCategory {
enum : int32_t { Sound = 0, VoiceOver = 1, Music = 2 };
constexpr int32_t kCount = 3;
// "Unknown" outside the table.
const char* ToString(int32_t value);
// 4 when no name matches.
int32_t FromString(const std::string& text);
}  // namespace ESoundCategory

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
