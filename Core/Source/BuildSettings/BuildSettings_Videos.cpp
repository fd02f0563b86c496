#include "Core/Source/BuildSettings/BuildSettings_Videos.h"

#include "Core/Source/BuildSettings/BuildSettingsFieldTable.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cstddef>

namespace zk {

ZK_RTTI_IMPLEMENT(CBuildSettings_Videos, CBuildSettings_Sounds, 0)

namespace {

const char* const kCopyButton = "Copy settings from Target format";

template <class C, class M>
void DeclareMovieRecord(BuildSettingsFieldTable<C>& fields, M C::*record, const char* flagName, const char* group) {
    const size_t base = MemberOffsetIn<C>(record);
    const uint32_t choice = kBuildFieldChoice | kBuildFieldEdited;
    const uint32_t edited = kBuildFieldEdited;
    fields.template At<bool>("", flagName, base + offsetof(SVideoSettings, m_SourceFormat), edited)
        .Description("If checked no conversion is performed and repository files will be copied to package");
    fields.template At<int32_t>(group, "Container", base + offsetof(SVideoSettings, m_Container), choice)
        .Description("Target video file format");
    fields.template At<int32_t>(group, "Codec", base + offsetof(SVideoSettings, m_Codec), choice)
        .Description("Codec which will be used for encoding a movie");
    fields.template At<int32_t>(group, "Codec profile", base + offsetof(SVideoSettings, m_CodecProfile), choice)
        .Description("Choose best profile your target devices support. Applies only to certain codecs");
    fields.template At<int32_t>(group, "Codec level", base + offsetof(SVideoSettings, m_CodecLevel), edited)
        .Description(
            "Set of constraints that indicate a degree of required decoder performance. Applies only to "
            "certain codecs");
    fields.template At<int32_t>(group, "Reference frames", base + offsetof(SVideoSettings, m_ReferenceFrames), edited)
        .Description("Applies only to certain codecs");
    fields.template At<int32_t>(group, "Reference bitrate", base + offsetof(SVideoSettings, m_ReferenceBitrate), edited)
        .Description("Bitrate which would be used for movie with 1 megapixel area");
    fields.template At<int32_t>(group, "Min bitrate", base + offsetof(SVideoSettings, m_MinBitrate), edited)
        .Description("Minimal bitrate for movie");
    fields.template At<int32_t>(group, "Max bitrate", base + offsetof(SVideoSettings, m_MaxBitrate), edited)
        .Description("Max bitrate tolerance");
    fields.template At<int32_t>(group, "Max buffer size", base + offsetof(SVideoSettings, m_MaxBufferSize), edited)
        .Description("Ratecontrol buffer size");
    fields
        .template At<float>(group, "Scale from original", base + offsetof(SVideoSettings, m_ScaleFromOriginal), edited)
        .Precision(4)
        .Description("Scale of a target movies in reference to its originals");
    fields.template At<bool>(group, "Outside packages", base + offsetof(SVideoSettings, m_OutsidePackages), edited)
        .Description("Place files outside packages");
}

}  // namespace

bool CBuildSettings_Videos::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CBuildSettings_Videos;
    BuildSettingsFieldTable<C> fields(type);
    fields.Category("Videos");
    DeclareMovieRecord(fields, &C::m_Video, "Source fromat", "Target format");
    DeclareMovieRecord(fields, &C::m_FullscreenVideo, "Fullscreen Video Source fromat",
                       "Fullscreen Video Target format");
    fields.Plain("Fullscreen Video Target format", kCopyButton, kBuildFieldButton);
    return true;
}

void CBuildSettings_Videos::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    if (field && field->GetName() == kCopyButton) {
        m_FullscreenVideo = m_Video;
        FireAllPropertyChanges();
    }
    CBuildSettings_Sounds::OnPropertyChange(field);
}

void CBuildSettings_Videos::SetDefaults() {
    CBuildSettings_Sounds::SetDefaults();
    m_Video.m_Container = EVideoContainer::WEBM;
    m_Video.m_Codec = EVideoCodec::VP8;
    m_Video.m_ReferenceBitrate = 4000;
    m_Video.m_MinBitrate = 1000;
    switch (GetGroupPlatform()) {
        case EPlatform::Windows:
        case EPlatform::MacOSX:
            m_Video.m_ScaleFromOriginal = 0.67f;
            break;
        case EPlatform::iOS:
        case EPlatform::Android:
        case EPlatform::Metro:
            m_Video.m_ScaleFromOriginal = 0.375f;
            break;
        default:
            m_Video.m_ScaleFromOriginal = 0.5f;
            break;
    }
    m_FullscreenVideo = m_Video;
}

}  // namespace zk
