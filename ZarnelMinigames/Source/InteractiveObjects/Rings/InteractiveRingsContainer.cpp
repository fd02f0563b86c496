// The rings container's class definition, its one-time set-up (the rings'
// connections, the records with their partners, the first scramble), the
// life-cycle steps it adds to the base's, its load step and the small
// look-ups the other files share.
#include "ZarnelMinigames/Source/InteractiveObjects/Rings/InteractiveRingsContainer.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CInteractiveRingsContainer, CBaseInteractiveObject, 0)

namespace {

constexpr const char* kIrSimpleHintsText =
    "If activated, hints will not show solution steps but only inform playet that this gmae is active and should be "
    "solved.";
constexpr const char* kIrOffsetsText =
    "List of offsets (from pivot) used for hint visualization. They represent radius and grab angle.";
constexpr const char* kIrRingsText = "List of rings connected with this container";
constexpr const char* kIrHighlightsText =
    "Each highlight widget must be child of corresponding ring in order to rotate with it";

}  // namespace

bool CInteractiveRingsContainer::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CInteractiveRingsContainer;
    FieldTable<C> fields(type);
    fields.Field("Partners description", &C::m_PartnersDescription);
    fields.Field("Ring Angle Tolerance", &C::m_RingAngleTolerance);
    fields.Field("Simple hints only", &C::m_SimpleHintsOnly).Description(kIrSimpleHintsText);
    fields.Field("Hint start point offsets", &C::m_HintStartPointOffsets).Description(kIrOffsetsText);
    fields.Field("Ring objects", &C::m_RingObjects).Description(kIrRingsText);
    fields.Field("Desired Degrees", &C::m_DesiredDegrees).Step(0.1f).Precision(2);
    fields.Field("Highlight widgets", &C::m_HighlightWidgets).Description(kIrHighlightsText);
    fields.Field("Highlight fade time", &C::m_HighlightFadeTime);
    fields.Field("Reshuffle action time", &C::m_ReshuffleActionTime);
    fields.Field("Allow rotate ring by click", &C::m_AllowRotateRingByClick);
    fields.Field("Rotation step by clicking", &C::m_RotationStepByClicking).Step(0.1f).Precision(2);
    fields.Field("Sound on rotate", &C::m_SoundOnRotate, kFieldResourceName).FileFilter(kSoundFileFilter);
    fields.Field("Time to fire sound", &C::m_TimeToFireSound);
    // The run's state, saved with the object.
    fields.Field("Randomization Timeout", &C::m_RandomizationTimeout, kFieldFlag1);
    fields.Field("Perform Skip", &C::m_PerformSkip, kFieldFlag1);
    fields.Field("Current Reshuffle", &C::m_CurrentReshuffle, kFieldFlag1);
    fields.Field("Hint Rotation", &C::m_HintRotation, kFieldFlag1);
    fields.Field("Hint start point offset", &C::m_HintStartPointOffset, kFieldFlag1);
    DeclareFunction(type, "OnRingClick", &C::OnRingClick);
    DeclareFunction(type, "OnRingClickRotate", &C::OnRingClickRotate);
    DeclareFunction(type, "DropHoldObject", &C::DropHoldObject);
    DeclareFunction(type, "Reshuffle", &C::Reshuffle);
    return true;
}

CInteractiveRingsContainer::~CInteractiveRingsContainer() {
    // The rings are let go before the base's held piece.
    m_HeldRing.reset();
    m_ReshuffleMoves.clear();
    m_Rings.clear();
}

// --- Set-up ---

void CInteractiveRingsContainer::ConnectRings() {
    const std::shared_ptr<CRttiClass> self = GetSelf();
    for (size_t i = 0; i < m_RingObjects.size(); ++i) {
        std::shared_ptr<CMinigameObject> ring = m_RingObjects[i].lock();
        if (!ring) continue;
        ring->SetDragDefaultRenderGroup(true);
        ring->ConnectUniqueTriggerTo("OnSimpleTouchStart", self, "OnRingClick");
        ring->ConnectUniqueTriggerTo("OnSimpleTouchEnd", self, "DropHoldObject");
        ring->ConnectUniqueTriggerTo("OnSimpleTouchCancel", self, "DropHoldObject");
        if (m_AllowRotateRingByClick) ring->ConnectUniqueTriggerTo("OnClick", self, "OnRingClickRotate");
        ring->SetAllowSimpleTouch(true);
        if (i < m_HighlightWidgets.size())
            if (std::shared_ptr<CWidget> highlight = m_HighlightWidgets[i].lock()) highlight->FadeOut(0.0f);
    }
}

void CInteractiveRingsContainer::Initialize() {
    ConnectRings();
    m_Rings.clear();
    m_ReshuffleMoves.clear();
    m_Rings.reserve(m_RingObjects.size());
    for (const reference_ptr<CMinigameObject>& entry : m_RingObjects) m_Rings.push_back(SRingRecord{entry.lock(), {}});
    if (!ParsePartners())
        LogError(__FILE__, __LINE__, "zk::CInteractiveRingsContainer::Initialize", 0,
                 "%s: Partners description parse error", GetPath().c_str());
    // An object restored from a save already holds one hint rotation per
    // ring, and its rings stand where the player left them: the scramble is
    // the first run's only.
    if (!m_Rings.empty() && m_HintRotation.size() == m_Rings.size()) return;
    m_HintRotation.assign(m_Rings.size(), 0.0f);
    for (size_t i = 0; i < m_Rings.size(); ++i)
        if (m_Rings[i].ring) m_HintRotation[i] = -m_Rings[i].ring->GetRotation();
    Randomize(0.0f);
}

void CInteractiveRingsContainer::Uninitialize() {
    m_HeldRing.reset();
    m_ReshuffleMoves.clear();
    m_Rings.clear();
    CBaseInteractiveObject::Uninitialize();
}

void CInteractiveRingsContainer::OnLoad() {
    CBaseInteractiveObject::OnLoad();
    if (!GetHierarchyRaw() || IsEditorMode()) return;
    const size_t count = m_RingObjects.size();
    if (m_HintStartPointOffsets.empty()) {
        m_HintStartPointOffsets.assign(count, m_HintStartPointOffset);
        return;
    }
    const vec2 last = m_HintStartPointOffsets.back();
    m_HintStartPointOffsets.resize(count, last);
}

// --- Life cycle ---

void CInteractiveRingsContainer::Start() {
    for (const SRingRecord& record : m_Rings)
        if (record.ring) record.ring->EnableOverCursor();
    // Already active while launching, so this adds nothing then.
    Activate();
}

void CInteractiveRingsContainer::Finish() {
    for (const SRingRecord& record : m_Rings)
        if (record.ring) record.ring->DisableOverCursor();
    CBaseInteractiveObject::Finish();
}

void CInteractiveRingsContainer::Skip() {
    if (m_RandomizationTimeout != 0.0f) {
        FastForward();
        m_RandomizationTimeout = 0.0f;
    }
    SnapToDesired();
    FastForward();
}

void CInteractiveRingsContainer::Reset() {
    LogMessage(__FILE__, __LINE__, "zk::CInteractiveRingsContainer::Reset", 0,
               "Reset not available in Interactive Rings");
}

// --- Look-ups ---

int32_t CInteractiveRingsContainer::FindRingIndex(const std::shared_ptr<CMinigameObject>& ring) const {
    if (!ring) return -1;
    for (size_t i = m_Rings.size(); i-- > 0;)
        if (m_Rings[i].ring == ring) return static_cast<int32_t>(i);
    return -1;
}

std::shared_ptr<CWidget> CInteractiveRingsContainer::HighlightOf(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_HighlightWidgets.size()) return nullptr;
    return m_HighlightWidgets[static_cast<size_t>(index)].lock();
}

std::shared_ptr<CMinigameObject> CInteractiveRingsContainer::RingOfSender(const SEventCallInfo& info,
                                                                          int32_t& index) const {
    std::shared_ptr<CMinigameObject> ring = rtti_pointer_cast<CMinigameObject>(info.sender);
    index = FindRingIndex(ring);
    return index < 0 ? nullptr : ring;
}

float CInteractiveRingsContainer::GetDesiredAngle(size_t index) const {
    return index < m_DesiredDegrees.size() ? m_DesiredDegrees[index] : 0.0f;
}

// --- Angles ---

float CInteractiveRingsContainer::Wrap(float angle) { return std::fmod(angle, kTwoPi); }

float CInteractiveRingsContainer::NormalizeHintRotation(float rotation) {
    if (rotation < 0.0f) rotation += std::ceil(rotation / -kTwoPi) * kTwoPi;
    return Wrap(rotation);
}

}  // namespace zk
