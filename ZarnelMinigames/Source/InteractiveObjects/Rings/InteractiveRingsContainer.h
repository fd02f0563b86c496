#pragma once
// CInteractiveRingsContainer: an interactive object whose rings (minigame
// pieces placed anywhere in the scene and listed in "Ring objects") are
// turned until each stands at its desired angle. A ring turns while it is
// pressed and the pointer goes round its pivot, or, when allowed, by a fixed
// step per click. A ring may drag partner rings with it, each by a whole
// multiple of its own turn ("Partners description"). Each ring's highlight
// widget fades in while the ring is held. Once every ring lies within the
// tolerance the container turns them exactly into place over one second
// and then finishes. It hints by a short wobble of all rings or by a hint
// effect on a ring that is still wrong, scrambles the rings at its first
// set-up, and "Reshuffle" scrambles an exactly covering group of rings
// again with an eased animation.
//
// Files: InteractiveRingsContainer.cpp (fields, set-up, life cycle, load),
// InteractiveRingsContainerPartners.cpp (the partner links' grammar),
// InteractiveRingsContainerTurning.cpp (turning rings: the scramble, press,
// release, click and the frame), InteractiveRingsContainerSolving.cpp (the
// win test, the snap, the reshuffle's exact-cover search),
// InteractiveRingsContainerHints.cpp (the hint query, the wobble and the
// hint effect).

#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CMinigameObject;
class CWidget;
struct SEventCallInfo;

// A ring that follows another one, turned by factor x the other's turn.
struct SRingPartner {
    std::shared_ptr<CMinigameObject> ring;
    float factor = 0.0f;
    // The partner's ring number less one: the exact-cover search marks by it.
    int32_t index = -1;
};

// One entry of "Ring objects" (its ring empty when the entry does not
// resolve) with the rings it drags along.
struct SRingRecord {
    std::shared_ptr<CMinigameObject> ring;
    std::vector<SRingPartner> partners;
};

// One ring of a running reshuffle: the record (by its index) and its speed.
struct SReshuffleMove {
    size_t record = 0;
    float speed = 0.0f;  // radians per second
};

class CInteractiveRingsContainer : public CBaseInteractiveObject {
    ZK_RTTI_CLASS(CInteractiveRingsContainer)

public:
    static constexpr float kTwoPi = 6.2831855f;
    // The randomisation timeout beyond the scramble's own time.
    static constexpr float kRandomizationGrace = 0.1f;
    // A click's turn takes this long.
    static constexpr float kClickTurnTime = 0.25f;
    // The snap into place takes this long.
    static constexpr float kSnapTime = 1.0f;
    // Degrees within which the rings count as solved.
    static constexpr float kSolvedDegrees = 0.5f;
    // The wobble's amplitude (5 degrees) and its whole swings over its time.
    static constexpr float kWobbleAmplitude = 0.0872665f;
    static constexpr float kWobbleSwings = 3.0f;
    // The turn at touch and the one at the click may differ this much for
    // the click to count.
    static constexpr float kClickTurnSlack = 0.01f;
    // A click step below this is replaced by the full step.
    static constexpr float kClickStepMinimum = 0.001f;
    // The primary pointer button's engine key code.
    static constexpr int kPrimaryButton = 1;
    // The largest ring count whose reshuffle is searched: beyond it the
    // search over all subsets would stall a frame.
    static constexpr size_t kReshuffleRingLimit = 20;

    CInteractiveRingsContainer() noexcept = default;
    ~CInteractiveRingsContainer() override;

    // --- Inherited operations ---
    // The base's frame, then one of the reshuffle, the wobble, the held
    // ring's turn or the idle win test, while running outside the editor.
    void Update(float timeStep) override;
    // The ring records go, then the base's step.
    void Uninitialize() override;
    // One "Hint start point offsets" entry per ring, in a hierarchy of play.
    void OnLoad() override;
    // Some ring still needs a turn beyond the tolerance.
    bool HasHintToShow() override;
    // The base's "OnShowHint", then the wobble or the hint effect on a ring
    // that is still wrong.
    void RefreshHintState() override;
    // The base's step, then the held ring's highlight fades out.
    void DropHoldObject() override;
    // The rings' hover cursors off, then the base's step.
    void Finish() override;
    // The scramble completed, the rings turned into place at once.
    void Skip() override;
    // Connects the rings, builds the records and partners and scrambles the
    // rings (not again on an object restored from a save).
    void Initialize() override;
    using CBaseInteractiveObject::Initialize;
    // The rings' hover cursors on.
    void Start() override;
    // Not available: a message.
    void Reset() override;

    // --- Operations added by the class ---
    // Scrambles an exactly covering group of rings again, animated; nothing
    // while one runs.
    virtual void Reshuffle();

    // Reflected "OnRingClick": a ring's simple touch began.
    void OnRingClick(const SEventCallInfo& info);
    // Reflected "OnRingClickRotate": a ring was clicked.
    void OnRingClickRotate(const SEventCallInfo& info);

    // --- Internal operations, public for the tests ---
    // The partner links read from "Partners description" into the records;
    // false at the first malformed or out-of-range entry (the earlier ones
    // stay).
    bool ParsePartners();
    // Turns every ring by a random angle over the seconds.
    void Randomize(float seconds);
    // Turns the ring over the seconds (an animator), or at once for 0.
    void RotateRing(const std::shared_ptr<CMinigameObject>& ring, float angle, float seconds);
    // The ring and its partners, each by its factor.
    void RotateRingWithPartners(const std::shared_ptr<CMinigameObject>& ring, float angle, float seconds);
    // Every ring within the degrees of its desired angle.
    bool AreRingsWithin(float degrees);
    // Turns every ring the short way to its desired angle over one second.
    void SnapToDesired();
    // The subset (record indices) marks each ring once, itself and its
    // partners, by the records' cover masks (CoverMasks); all holds a bit
    // per ring.
    static bool IsExactCover(const std::vector<size_t>& subset, const std::vector<uint64_t>& covers, uint64_t all);
    // Per record the rings it marks, as bits of their indices; kMarksTwice
    // when it marks one ring twice by itself. Up to 63 rings (more than the
    // reshuffle searches); beyond that every mask is 0.
    std::vector<uint64_t> CoverMasks() const;
    static constexpr uint64_t kMarksTwice = ~uint64_t{0};
    // The last record holding the ring; -1 when none does.
    int32_t FindRingIndex(const std::shared_ptr<CMinigameObject>& ring) const;
    // The next k-subset of 0 ... n - 1 in lexicographic order; false after
    // the last.
    static bool NextCombination(std::vector<size_t>& subset, size_t n);

    // --- Angle helpers ---
    // fmod(x, 2 pi).
    static float Wrap(float angle);
    // A hint rotation brought into [0, 2 pi).
    static float NormalizeHintRotation(float rotation);

    // --- State read by the tests ---
    const std::vector<SRingRecord>& GetRingRecords() const { return m_Rings; }
    const std::vector<SReshuffleMove>& GetReshuffleMoves() const { return m_ReshuffleMoves; }
    const std::shared_ptr<CMinigameObject>& GetHeldRing() const { return m_HeldRing; }
    bool IsSnapping() const { return m_Snapping; }
    bool IsWobbling() const { return m_WobbleRunning; }
    // The desired angle of ring i (0 without an entry).
    float GetDesiredAngle(size_t index) const;

    // --- Fields, in registration order ---
    std::string m_PartnersDescription;                          // "Partners description"
    float m_RingAngleTolerance = 10.0f;                         // "Ring Angle Tolerance" (degrees)
    bool m_SimpleHintsOnly = false;                             // "Simple hints only"
    std::vector<vec2> m_HintStartPointOffsets;                  // "Hint start point offsets"
    std::vector<reference_ptr<CMinigameObject>> m_RingObjects;  // "Ring objects"
    std::vector<float> m_DesiredDegrees;                        // "Desired Degrees" (radians)
    std::vector<reference_ptr<CWidget>> m_HighlightWidgets;     // "Highlight widgets"
    float m_HighlightFadeTime = 0.5f;                           // "Highlight fade time"
    float m_ReshuffleActionTime = 2.0f;                         // "Reshuffle action time"
    bool m_AllowRotateRingByClick = false;                      // "Allow rotate ring by click"
    float m_RotationStepByClicking = 1.5707964f;                // "Rotation step by clicking"
    std::string m_SoundOnRotate;                                // "Sound on rotate"
    float m_TimeToFireSound = 0.0f;                             // "Time to fire sound"
    // State fields.
    float m_RandomizationTimeout = 0.0f;       // "Randomization Timeout"
    bool m_PerformSkip = false;                // "Perform Skip"
    float m_CurrentReshuffle = 0.0f;           // "Current Reshuffle"
    std::vector<float> m_HintRotation;         // "Hint Rotation"
    vec2 m_HintStartPointOffset{0.0f, 50.0f};  // "Hint start point offset"

private:
    // Initialize's first step: the rings' flags and connections.
    void ConnectRings();
    // The highlight widget of the record, when it resolves.
    std::shared_ptr<CWidget> HighlightOf(int32_t index) const;
    // The ring of a sender found among the records, with its index.
    std::shared_ptr<CMinigameObject> RingOfSender(const SEventCallInfo& info, int32_t& index) const;
    // The four branches of the frame.
    void UpdateReshuffle(float timeStep);
    void UpdateWobble(float timeStep);
    void UpdateHeldRing(float timeStep);
    void UpdateIdle(float timeStep);
    // The ring of the record still needs a turn beyond the tolerance.
    bool NeedsHint(size_t index) const;
    // The hint effect's two points on a ring that is still wrong.
    void ShowRingHint();

    std::vector<SRingRecord> m_Rings;
    std::vector<SReshuffleMove> m_ReshuffleMoves;
    std::shared_ptr<CMinigameObject> m_HeldRing;
    vec2 m_LastPointerPosition{0.0f, 0.0f};
    float m_RotationAtTouch = 0.0f;
    bool m_Snapping = false;
    bool m_WobbleRunning = false;
    float m_WobbleTimeLeft = 0.0f;
    float m_WobbleDuration = 1.0f;
    float m_WobbleOffset = 0.0f;
    float m_SoundTimer = 0.0f;
};

}  // namespace zk
