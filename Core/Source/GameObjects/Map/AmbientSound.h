#pragma once
// CAmbientSound: a background sound of a location (birds, wind, a machine).
// The location starts it on entry, stops it on leave and tells it when a
// zoom opens or closes over the location; inside a zoom it plays with its
// zoom volume and pan. It keeps only a weak handle to the playing instance,
// which the sound manager owns.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CSoundInstance;
class CZoomContent;

class CAmbientSound : public CHierarchyObject {
    ZK_RTTI_CLASS(CAmbientSound)

public:
    // Flag word bits.
    static constexpr uint32_t kAllConditionsBit = 0x20000000;
    // While on, the zoom values follow the plain ones after a load.
    static constexpr uint32_t kCompatibilityBit = 0x1;
    // Volume and pan move over this time when a zoom opens or closes.
    static constexpr float kZoomFadeSeconds = 0.5f;

    CAmbientSound() noexcept { m_BoolFields |= kAllConditionsBit | kCompatibilityBit; }

    void Uninitialize() override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    // Plays the sound unless its conditions fail or it already runs; true
    // when it plays (started now or already running) or a fast-forward
    // skips it.
    virtual bool Start(const std::shared_ptr<CZoomContent>& content);
    // Fades towards the zoom values (a content is open) or the plain ones.
    virtual void OnZoomChanged(const std::shared_ptr<CZoomContent>& content);
    virtual void Stop();
    virtual float GetVolume(const std::shared_ptr<CZoomContent>& content);
    virtual float GetPan(const std::shared_ptr<CZoomContent>& content);

    std::shared_ptr<CSoundInstance> GetInstance() const { return m_Instance.lock(); }
    bool IsCompatibility() const { return (m_BoolFields & kCompatibilityBit) != 0; }
    bool IsAllConditionsRequired() const { return (m_BoolFields & kAllConditionsBit) != 0; }

    std::string m_Sound;        // "Sound"
    float m_Pan = 0.0f;         // "Pan"
    float m_ZoomPan = 0.0f;     // "Zoom pan"
    float m_Pitch = 1.0f;       // "Pitch"
    float m_Volume = 1.0f;      // "Volume"
    float m_ZoomVolume = 1.0f;  // "Zoom volume"

protected:
    std::weak_ptr<CSoundInstance> m_Instance;
};

}  // namespace zk
