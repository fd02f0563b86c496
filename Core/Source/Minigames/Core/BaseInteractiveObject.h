#pragma once
// CBaseInteractiveObject: the base of the small puzzles placed directly in a
// scene (rings, scrollable parts, linked sliders, the lock pick). It follows
// the minigame's life cycle in a lighter form: launched, paused and launched
// again, finished once; it drops what the player holds when a dialog opens,
// the location is left or the right button goes down; it fires the four
// life-cycle triggers of a minigame; and it answers the hint system through
// its "__HintHook" child (CBaseInteractiveObjectHintHook). No minigame view,
// skip timer, play clock, achievements or reports.
//
// Files: BaseInteractiveObject.cpp (fields, life cycle, location and zoom,
// update, hints), BaseInteractiveObjectHold.cpp (the held piece, the cursor,
// the input filter and the dialog connection).

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Core/Source/Minigames/Core/AnimatorList.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>

namespace zk {

class CHierarchyObject2D;
class CLinePath;
class CMinigameObject;
class CPathWalker;
class CRotator;
class CSimpleFader;
class CZoomContent;

class CBaseInteractiveObject : public CGameObject {
    ZK_RTTI_CLASS(CBaseInteractiveObject)

public:
    // The name of the hint hook child made at load.
    static constexpr const char* kHintHookName = "__HintHook";
    // The input filter set the held piece and the piece restriction use.
    static constexpr int kInputFilterSet = 1;
    // The cursor layer that shows a held texture.
    static constexpr int kHoldCursorLayer = 8;

    CBaseInteractiveObject() noexcept = default;
    ~CBaseInteractiveObject() override;

    // --- Inherited operations ---
    // Busy, with no blocking object, while an animator is pending.
    bool IsBusy(float& remainingTime) override;
    // The panel's step, then every animator finished, the last made first.
    void FastForward() override;
    // The panel's update, the animators, the piece that follows the pointer,
    // and the right button dropping the held piece while running.
    void Update(float timeStep) override;
    // The one-time Initialize (unless finished) and, outside a zoom
    // content, the dialog connection.
    void EnterLocation() override;
    void LeaveLocation() override;
    // Registers the mechanics-sound names in editor hierarchies. Where a
    // panel would make its image (creation and load) the object sets its
    // own "No Input": it takes no pointer input itself, its pieces do.
    void OnCreate(bool loading) override;
    // Outside editor hierarchies, unless the hook reference resolves: takes
    // up the "__HintHook" child, made when missing.
    void OnLoad() override;
    // Pauses a running object.
    void Stop() override;
    // "Active".
    bool IsActive() override { return m_Active; }
    void OnZoomShowed() override;
    void OnZoomClosed() override;
    // Launches, unless the hierarchy is an editor one; Deactivate pauses.
    void Activate() override;
    void Deactivate() override { Stop(); }
    bool CanGlimmer() override { return false; }
    // "Should use up hint".
    bool IsHintRelevant() override { return m_ShouldUseUpHint; }
    bool HasHintToShow() override { return true; }
    // The object's own hint: the actions of "OnShowHint".
    void RefreshHintState() override;
    // The game object's step, Skip, then Finish.
    void OnStateValidated(bool valid) override;

    // --- Operations added by the class, in their order ---
    // Lets go of the held piece: the cursor shows again, the piece's
    // texture comes back, the piece restriction ends.
    virtual void DropHoldObject();
    // Ends the object as solved, once: nothing unless running.
    virtual void Finish();
    // The subclass puts the puzzle into its solved arrangement.
    virtual void Skip() {}
    // Reflected "OnOpenDialog": a dialog opened, so the held piece goes.
    virtual void OnOpenDialog();
    // The subclass's one-time set-up, before the first launch or on entering.
    virtual void Initialize() {}
    using CGameObject::Initialize;
    // Every launch, after Initialize and before "OnStart".
    virtual void Start() {}
    // Not supported by the base: a warning naming the object.
    virtual void Reset();

    // --- Life cycle ---
    // The launch proper: nothing while "Active" or "Finished".
    void DoLaunch();
    bool IsFinished() const { return m_Finished; }
    bool IsPuzzleInitialized() const { return m_Initialized; }
    bool IsFirstInitializationPending() const { return m_FirstInitializationPending; }
    bool IsFirstStartPending() const { return m_FirstStartPending; }
    // The hint system could show a hint for the object now: HasHintToShow,
    // and outside a zoom content or inside an active one.
    bool CanTakeHint();
    // The nearest zoom content around the object (itself included).
    std::shared_ptr<CZoomContent> GetZoomContent();
    // The hint hook child, while it lives.
    std::shared_ptr<CHintLogicObjectHook> GetHintHook() const { return m_HintHook.lock(); }

    // --- The held piece ---
    // The piece the player carries, following the pointer or shown as the
    // cursor's texture (SetHoldCursor); the subclass sets it.
    void SetHoldObject(const std::shared_ptr<CMinigameObject>& piece, bool followPointer);
    const std::shared_ptr<CMinigameObject>& GetHoldObject() const { return m_HoldObject; }
    bool IsFollowPointer() const { return m_FollowPointer; }
    // Cursor layer 8 shows the texture at the hotspot; an empty name clears
    // it. Buttons are blocked while a texture hangs on the cursor.
    void SetHoldCursor(const std::string& textureName, const vec2& hotspot);
    bool HasHoldCursor() const { return m_HoldCursor; }
    // Filter set 1: switchers and buttons blocked (true), or the set cleared.
    void BlockButtonsWhileHolding(bool block);
    // Filter set 1: only minigame pieces and interactive objects take input
    // (true), or the set cleared.
    void RestrictInputToPieces(bool restrict);
    // The project's "OnOpenDialog" connected to the object's, once.
    void ConnectDialogEvent();
    // Drops the held piece, then removes that connection.
    void DisconnectDialogEvent();

    // --- Animators ---
    // Fade the target in or out over the duration, move it along a copy of
    // the path, or turn it by the angle over the duration, each once the
    // start delay (seconds) has run out; the animator runs from the next
    // frame on and is returned to watch or finish it.
    std::shared_ptr<CSimpleFader> FadeObject(std::shared_ptr<CHierarchyObject2D> target, bool fadeIn, float duration,
                                             float delay);
    std::shared_ptr<CPathWalker> MoveObjectAlongPath(std::shared_ptr<CHierarchyObject2D> target, const CLinePath& path,
                                                     float delay);
    std::shared_ptr<CRotator> RotateObject(std::shared_ptr<CHierarchyObject2D> target, float angle, float duration,
                                           float delay);
    // A walk of the element to the position (parent coordinates, or
    // absolute ones turned into this object's frame); with a time of 0 or
    // less the element is placed at once and nothing is returned.
    std::shared_ptr<CPathWalker> MoveElementOnLinePath(const std::shared_ptr<CHierarchyObject2D>& element,
                                                       const vec2& target, float time);
    std::shared_ptr<CPathWalker> MoveElementOnLinePathAbsolute(const std::shared_ptr<CHierarchyObject2D>& element,
                                                               const vec2& target, float time);
    bool AreTimedTasksDone() const { return m_Animators.IsEmpty(); }
    CAnimatorList& GetAnimators() { return m_Animators; }

    // --- Fields ---
    bool m_PlaysMechanicsSounds = true;  // "Plays mechanics sounds"
    bool m_ShouldUseUpHint = false;      // "Should use up hint"
    bool m_Active = false;               // "Active"
    bool m_Finished = false;             // "Finished"

private:
    // Initialize, once per object instance.
    void InitializeOnce();
    // Sets the object's own "No Input" (it makes no image of its own).
    void TakeNoPointerInput();
    // Takes up the "__HintHook" child, made when there is none.
    void AttachHintHook();

    bool m_Initialized = false;
    bool m_FirstInitializationPending = true;
    bool m_FirstStartPending = true;
    bool m_HoldCursor = false;
    bool m_FollowPointer = false;
    CAnimatorList m_Animators;
    reference_ptr<CHintLogicObjectHook> m_HintHook;
    std::shared_ptr<CMinigameObject> m_HoldObject;
};

}  // namespace zk
