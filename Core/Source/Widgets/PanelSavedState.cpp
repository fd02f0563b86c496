// The panel's saved animation state: one 32-bit word in custom-data chunk 1,
// written while there is something to restore and applied to the image at
// its next refresh. Older saves hold the word in a 16-bit form.

#include "Core/Source/Widgets/Panel.h"

#include "Core/Source/RTTI/Serialization/CustomDataChunk.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

namespace {

constexpr uint32_t kPanelNewFormFrameMask = 0x00FFFFFF;
// The older form: playing 0x8000, paused 0x4000, looped 0x2000, the frame
// in the low byte.
constexpr uint32_t kPanelOldPlaying = 0x8000;
constexpr uint32_t kPanelOldPaused = 0x4000;
constexpr uint32_t kPanelOldLooped = 0x2000;
constexpr uint32_t kPanelOldFrameMask = 0xFF;

struct SPanelAnimationState {
    bool playing = false;
    bool paused = false;
    bool looped = false;
    uint32_t frame = 0;
};

SPanelAnimationState DecodePanelState(uint32_t word) {
    SPanelAnimationState state;
    if (word & CPanel::kStateNewForm) {
        state.playing = (word & CPanel::kStatePlaying) != 0;
        state.paused = (word & CPanel::kStatePaused) != 0;
        state.looped = (word & CPanel::kStateLooped) != 0;
        state.frame = word & kPanelNewFormFrameMask;
    } else {
        state.playing = (word & kPanelOldPlaying) != 0;
        state.paused = (word & kPanelOldPaused) != 0;
        state.looped = (word & kPanelOldLooped) != 0;
        state.frame = word & kPanelOldFrameMask;
    }
    return state;
}

}  // namespace

uint32_t CPanel::GetAnimationStateWord() const {
    if (!m_Image) return 0;
    const bool playing = m_Image->IsAnimationPlaying();
    const bool paused = m_Image->IsAnimationPaused();
    const bool looped = m_Image->IsAnimationLooped();
    const uint32_t frame = static_cast<uint32_t>(std::max(m_Image->GetAnimationFrame(), 0));
    if (!playing && !paused && !looped && frame == 0) return 0;
    uint32_t word = (frame & kPanelNewFormFrameMask) | (playing ? kStateNewForm | kStatePlaying : kStateNewForm);
    if (paused) word |= kStatePaused;
    if (looped) word |= kStateLooped;
    return word;
}

void CPanel::ApplySavedAnimationState() {
    const SPanelAnimationState state = DecodePanelState(m_SavedAnimationState);
    if (state.playing) m_Image->PlayAnimation(state.looped);
    if (state.paused) m_Image->PauseAnimation();
    m_Image->SetAnimationFrame(static_cast<int>(state.frame));
}

bool CPanel::HasCustomData(bool binary) { return CWidget::HasCustomData(binary) || GetAnimationStateWord() != 0; }

bool CPanel::SaveCustomData(const std::shared_ptr<IStreamWriter>& blob) {
    if (!CWidget::SaveCustomData(blob)) return false;
    const uint32_t word = GetAnimationStateWord();
    if (word == 0 || !blob) return true;
    const uint32_t position = BeginCustomDataChunk(kStateChunk, *blob);
    blob->Write(word);
    return EndCustomDataChunk(position, sizeof(word), *blob);
}

bool CPanel::LoadCustomData(const std::shared_ptr<IStreamReader>& blob, const SLoadContext& context) {
    const bool loaded = CWidget::LoadCustomData(blob, context);
    std::shared_ptr<IStream> stream = blob ? blob->GetStream() : nullptr;
    if (!stream) return loaded;
    const uint32_t start = stream->Tell();
    const uint32_t size = ReadCustomDataChunkHeader(kStateChunk, *blob);
    if (stream->Tell() == start) return loaded;  // no chunk 1
    // The payload as far as the blob really holds it.
    const uint32_t left = stream->GetSize() > stream->Tell() ? stream->GetSize() - stream->Tell() : 0;
    const uint32_t payload = std::min(size, left);
    if (payload < sizeof(uint32_t)) {
        ZK_LOG_WARNING(0, "Saved animation state of %s is %u bytes long, ignored", GetPath().c_str(), payload);
    } else {
        uint32_t word = 0;
        if (blob->Read(&word, sizeof(word)) == sizeof(word)) m_SavedAnimationState = word;
    }
    stream->Seek(static_cast<int32_t>(start + 8 + payload), SeekBegin);
    return loaded;
}

}  // namespace zk
