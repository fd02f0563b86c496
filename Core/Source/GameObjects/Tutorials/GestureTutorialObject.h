#pragma once
// CGestureTutorialObject: a tutorial that waits for gestures instead of
// clicks. While it is active only its listed gesture kinds reach the scene
// (layer 10's allowed gestures; the excluded objects and the skip button
// keep every kind), and it listens to the gestures of the whole scene as an
// input listener of the widgets input manager: a listed gesture on one of
// its targets fires that target's "OnClickTarget" entry and then
// "OnGestureRecognized"; with no targets, a listed gesture on no object
// fires "OnGestureRecognized". Pinches count by their final scale ("Pinch
// Type"). It does not listen for clicks on its targets.

#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CGestureTutorialObject : public CTutorialObject {
    ZK_RTTI_CLASS(CGestureTutorialObject)

public:
    // "Pinch Type": which pinches count.
    static constexpr int32_t kPinchAny = 0;
    static constexpr int32_t kPinchOut = 1;  // final scale above 1.0
    static constexpr int32_t kPinchIn = 2;   // final scale below 1.0

    CGestureTutorialObject() : m_GestureNames{0} {}

    // --- Inherited operations ---
    // A stored "Gesturename" (one kind) becomes the only kind listed.
    void LoadMissingField(const std::string& name, const std::string& group, const std::string& value) override;
    // The editor visibility of "Pinch Type" follows "Gesture Names".
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    // The gesture hooks of an input listener.
    void OnTap(const std::shared_ptr<CWidget>& object, const vec2& position) override;
    void OnGestureStart(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) override;
    void OnGestureEnd(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) override;
    void OnGestureCancel(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) override;
    void OnGesturePerformed(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) override;
    // The base activation, then the listener and the allowed gestures.
    void ActivateTutorial() override;
    // The listener goes, then the base deactivation.
    void DeactivateTutorial() override;
    // Nothing: the gestures, not the clicks, count.
    void ConnectEventsToTargets(const std::shared_ptr<CWidget>& target) override;

    // --- Queries ---
    bool ListsGesture(int32_t kind) const;
    // "Pinch Type" admits a pinch ending at this scale.
    bool AdmitsPinchScale(float scale) const;
    // Whether the editor shows "Pinch Type" (only while a pinch is listed);
    // decided in editor hierarchies, true elsewhere.
    bool IsPinchTypeShown() const { return m_PinchTypeShown; }

    // --- Fields ---
    std::vector<int32_t> m_GestureNames;                    // "Gesture Names"
    int32_t m_PinchType = kPinchAny;                        // "Pinch Type"
    std::vector<reference_ptr<CWidget>> m_ExcludedObjects;  // "Excluded Objects"
    bool m_BlockIfDialogOpened = false;                     // "Block If Dialog Opened"

private:
    // The target the object is, then "OnGestureRecognized"; see the class
    // comment.
    void RecognizeGesture(const std::shared_ptr<CWidget>& object);
    // An ended (or cancelled) gesture of a listed kind; a pinch also by its
    // scale.
    void JudgeGestureEnd(const std::shared_ptr<CWidget>& object, const SGestureEventInfo& info);
    void RefreshPinchTypeVisibility();

    bool m_PinchTypeShown = true;
};

}  // namespace zk
