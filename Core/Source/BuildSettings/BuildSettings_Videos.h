#pragma once
// Movie settings of a resource set: one record for movies in scenes, one for
// full-screen movies, and the button that copies the first to the second.

#include "Core/Source/BuildSettings/BuildSettings_Sounds.h"

#include <cstdint>

namespace zk {

// The members without a field name are kept for the build tools and only
// copied with the whole record here.
struct SVideoSettings {
    bool m_SourceFormat = false;
    int32_t m_Container = 0;
    int32_t m_Codec = 0;
    int32_t m_CodecProfile = 2;
    int32_t m_CodecLevel = 30;
    int32_t m_ReferenceFrames = 1;
    int32_t m_ReferenceBitrate = 4000;
    int32_t m_MinBitrate = 1000;
    int32_t m_MaxBitrate = 10000;
    int32_t m_MaxBufferSize = 10000;
    float m_ScaleFromOriginal = 1.0f;
    int32_t m_Reserved[4] = {-1, -1, -1, -1};
    bool m_ReservedFlag = true;
    bool m_OutsidePackages = false;

    friend bool operator==(const SVideoSettings&, const SVideoSettings&) = default;
};

class CBuildSettings_Videos : public CBuildSettings_Sounds {
    ZK_RTTI_CLASS(CBuildSettings_Videos)

public:
    CBuildSettings_Videos() noexcept = default;

    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void SetDefaults() override;

    // Scene movies (the engine's movie lookup reads its container) and
    // full-screen movies.
    const SVideoSettings& GetVideoSettings() const { return m_Video; }
    const SVideoSettings& GetFullscreenVideoSettings() const { return m_FullscreenVideo; }

    SVideoSettings m_Video;
    SVideoSettings m_FullscreenVideo;
};

}  // namespace zk
