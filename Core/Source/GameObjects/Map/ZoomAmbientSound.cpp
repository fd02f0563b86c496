// CZoomAmbientSound: its declaration, the volume and pan it takes in and out
// of its own zoom, and the start, fade and stop as zooms open and close.

#include "Core/Source/GameObjects/Map/ZoomAmbientSound.h"

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomAmbientSound, CAmbientSound, 0)

bool CZoomAmbientSound::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CZoomAmbientSound;
    FieldTable<C> fields(type);
    fields.Field("Zoom content", &C::m_ZoomContent)
        .Description("First level zoom content in which this sound will use 'Zoom volume'");
    return true;
}

void CZoomAmbientSound::OnZoomChanged(const std::shared_ptr<CZoomContent>& content) {
    const float volume = GetVolume(content);
    std::shared_ptr<CSoundInstance> instance = m_Instance.lock();
    if (instance && instance->IsActive()) {
        if (volume > 0.0f) {
            instance->FadeVolume(volume, kZoomFadeSeconds);
            instance->MovePan(GetPan(content), kZoomFadeSeconds);
        } else {
            // Through the sound manager, as the plain stop does.
            CAmbientSound::Stop();
        }
        return;
    }
    if (volume <= 0.0f) return;
    Start(content);
    // Started silent and faded in; the pan is the one the start set.
    if (std::shared_ptr<CSoundInstance> started = m_Instance.lock()) {
        started->SetVolume(0.0f);
        started->FadeVolume(volume, kZoomFadeSeconds);
    }
}

float CZoomAmbientSound::GetVolume(const std::shared_ptr<CZoomContent>& content) {
    return IsOwnZoom(content) ? m_ZoomVolume : m_Volume;
}

float CZoomAmbientSound::GetPan(const std::shared_ptr<CZoomContent>& content) {
    return IsOwnZoom(content) ? m_ZoomPan : m_Pan;
}

bool CZoomAmbientSound::IsOwnZoom(const std::shared_ptr<CZoomContent>& content) const {
    return content && m_ZoomContent.lock() == content;
}

}  // namespace zk
