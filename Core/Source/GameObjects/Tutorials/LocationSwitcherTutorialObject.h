#pragma once
// CLocationSwitcherTutorialObject: a tutorial that reacts whenever the
// player taps, or starts or performs a gesture, on anything but its
// targets: it fires "On Miss Tap". It listens as an input listener of the
// widgets input manager while it is active (asking for no gesture kinds of
// its own); the kind of gesture is not looked at, so one tap that also
// starts a gesture may fire the actions more than once.

#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"

#include <memory>

namespace zk {

class CLocationSwitcherTutorialObject : public CTutorialObject {
    ZK_RTTI_CLASS(CLocationSwitcherTutorialObject)

public:
    CLocationSwitcherTutorialObject() noexcept = default;

    // The gesture hooks of an input listener: one body for the three.
    void OnTap(const std::shared_ptr<CWidget>& object, const vec2& position) override;
    void OnGestureStart(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) override;
    void OnGesturePerformed(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) override;
    // The base activation, then the listener; the base deactivation, then
    // the listener goes.
    void ActivateTutorial() override;
    void DeactivateTutorial() override;

private:
    // "On Miss Tap" unless the object is one of the targets.
    void JudgeMissTap(const std::shared_ptr<CWidget>& object);
};

}  // namespace zk
