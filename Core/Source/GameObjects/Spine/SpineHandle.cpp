// Loading and releasing shared skeletons, their cross-fades, and reading
// their files through the engine's file system.

#include "Core/Source/GameObjects/Spine/SpineHandle.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Libraries/spine/SkelAnimation.h"
#include "Core/Source/Libraries/spine/SkelAnimationState.h"
#include "Core/Source/Libraries/spine/SkelAtlas.h"
#include "Core/Source/Libraries/spine/SkelData.h"
#include "Core/Source/Libraries/spine/SkeletonBinary.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/IO/Stream.h"

namespace zk {

std::optional<std::vector<uint8_t>> ReadSpineFile(std::string_view path) {
    const std::shared_ptr<IFileSystem> files = GetFileSystem();
    const std::shared_ptr<IStreamReader> reader = files ? files->ReadStream(std::string(path)) : nullptr;
    const std::shared_ptr<IStream> stream = reader ? reader->GetStream() : nullptr;
    if (!stream) return std::nullopt;
    const uint32_t size = stream->GetSize();
    // Atlases are held to the skeletons' cap: neither is read above it.
    if (size > skel::kMaxSkeletonFileBytes) return std::nullopt;
    std::vector<uint8_t> bytes(size);
    // A short read would hand the parsers bytes the file does not hold.
    if (size > 0 && reader->Read(bytes.data(), size) != size) return std::nullopt;
    return bytes;
}

CSpineHandle::CSpineHandle() = default;

CSpineHandle::~CSpineHandle() { Release(); }

void CSpineHandle::Release() {
    m_MixTable.reset();
    m_SkeletonData.reset();
    m_Atlas.reset();
}

bool CSpineHandle::Fail(const std::string& file, const std::string& error) {
    Release();
    m_FailedFile = file;
    m_Error = error;
    return false;
}

bool CSpineHandle::Load(const std::string& skeletonPath, const std::string& atlasPath, float scale) {
    if (skeletonPath.empty() || atlasPath.empty())
        return Fail(skeletonPath.empty() ? atlasPath : skeletonPath, "no skeleton or atlas file given");
    Release();
    m_FailedFile.clear();
    m_Error.clear();
    skel::SetYDown(true);
    skel::SetFileReader(&ReadSpineFile);
    std::string error;
    m_Atlas = skel::CAtlas::Load(atlasPath, &ReadSpineFile, error, this);
    if (!m_Atlas) return Fail(atlasPath, error);
    skel::CAtlasAttachmentLoader loader(*m_Atlas);
    skel::SLoadContext context{scale, &loader, {}};
    m_SkeletonData = skel::SkeletonBinaryReader::ReadSkeletonDataFile(context, skeletonPath);
    if (!m_SkeletonData) return Fail(skeletonPath, context.m_Error);
    m_MixTable = std::make_unique<skel::CMixTable>(*m_SkeletonData);
    return true;
}

bool CSpineHandle::SetMix(const std::string& from, const std::string& to, float duration) {
    if (!m_MixTable || !m_SkeletonData) return false;
    const skel::CAnimation* fromAnimation = m_SkeletonData->FindAnimation(from);
    const skel::CAnimation* toAnimation = m_SkeletonData->FindAnimation(to);
    if (fromAnimation == nullptr || toAnimation == nullptr) return false;
    return m_MixTable->SetMix(fromAnimation, toAnimation, duration);
}

}  // namespace zk
