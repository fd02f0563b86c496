// The scrollable-parts container: its fields, the strips and the links of
// its description, the start offsets, scrolling through the links, the
// snap of all strips, the solution, the scroll sound and the skip.

#include "ZarnelMinigames/Source/InteractiveObjects/MatchScrollable/InteractiveScrollablePartsContainer.h"

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/Random.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"
#include "ZarnelKernel/Source/Utilities/ValueParse.h"
#include "ZarnelMinigames/Source/InteractiveObjects/MatchScrollable/InteractiveScrollablePart.h"

#include <cstddef>

namespace zk {

ZK_RTTI_IMPLEMENT(CInteractiveScrollablePartsContainer, CBaseInteractiveObject, 0)

bool CInteractiveScrollablePartsContainer::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CInteractiveScrollablePartsContainer;
    FieldTable<C> fields(type);
    fields.Field("Game description", &C::m_GameDescription)
        .Description("Description of connections between scrollable objects.");
    fields.Field("Scroll offset tolerance", &C::m_ScrollOffsetTolerance)
        .Description("Tolerance of scroll offsets in pixels");
    fields.Field("Simple hints only", &C::m_SimpleHintsOnly)
        .Description(
            "If activated, hints will not show solution steps but only inform player which part is in wrong "
            "position.");
    fields.Field("Time to fire sound", &C::m_TimeToFireSound)
        .Description("Defines how long the player must scroll the part before scroll sound will be played");
    fields.Field("Scroll sound", &C::m_ScrollSound, kFieldResourceName).FileFilter(kSoundFileFilter);
    fields.Field("Randomize start offset", &C::m_RandomizeStartOffset)
        .Description("Random moves will be made at start if this option is selected");
    fields.Field("Loaded from save", &C::m_LoadedFromSave, kFieldFlag1);
    return true;
}

CInteractiveScrollablePartsContainer::~CInteractiveScrollablePartsContainer() {
    m_Links.clear();
    m_Strips.clear();
}

std::vector<std::shared_ptr<CInteractiveScrollablePart>> CInteractiveScrollablePartsContainer::GetStrips() const {
    std::vector<std::shared_ptr<CInteractiveScrollablePart>> strips;
    strips.reserve(m_Strips.size());
    for (const std::weak_ptr<CInteractiveScrollablePart>& held : m_Strips)
        if (std::shared_ptr<CInteractiveScrollablePart> strip = held.lock()) strips.push_back(strip);
    return strips;
}

// --- Set-up ---

void CInteractiveScrollablePartsContainer::Initialize() {
    CollectStrips();
    ParseDescription();
    if (m_LoadedFromSave) return;
    if (m_RandomizeStartOffset)
        ApplyRandomStart();
    else
        ApplyStartScrolls();
    m_LoadedFromSave = true;
}

void CInteractiveScrollablePartsContainer::CollectStrips() {
    std::vector<std::shared_ptr<CInteractiveScrollablePart>> found;
    CollectDescendants(found);
    m_Strips.assign(found.begin(), found.end());
}

void CInteractiveScrollablePartsContainer::ParseDescription() {
    m_Links.clear();
    std::string text = m_GameDescription;
    UnescapeText(text);
    std::vector<std::string> lines;
    SplitString(lines, '\n', text);
    for (size_t number = 0; number < lines.size(); ++number) {
        std::vector<std::string> parts;
        SplitString(parts, ';', lines[number]);
        const char* refusal = nullptr;
        if (parts.size() != 3) {
            // A blank line is no link and no mistake.
            if (!lines[number].empty()) refusal = "it is not source;target;factor";
        } else {
            const auto source = static_cast<uint32_t>(StringToInt(parts[0]));
            const auto target = static_cast<uint32_t>(StringToInt(parts[1]));
            if (source < m_Strips.size() && target < m_Strips.size())
                m_Links.push_back(SScrollLink{m_Strips[source], m_Strips[target], StringToInt(parts[2])});
            else
                refusal = "a strip number is beyond the strips";
        }
        if (refusal)
            LogError(__FILE__, __LINE__, "zk::CInteractiveScrollablePartsContainer::Initialize", 0,
                     "%s: Game description line %u ignored, %s: %s", GetPath().c_str(),
                     static_cast<unsigned>(number + 1), refusal, lines[number].c_str());
    }
}

void CInteractiveScrollablePartsContainer::ApplyRandomStart() {
    for (const std::shared_ptr<CInteractiveScrollablePart>& strip : GetStrips()) {
        const int32_t moved = Rand() % 1000 + 1000;
        if (strip->GetTotalHeight() > 0) strip->SetCurrentOffset(int64_t{strip->GetCurrentOffset()} + moved);
        PropagateScroll(*strip, static_cast<float>(moved));
    }
}

void CInteractiveScrollablePartsContainer::ApplyStartScrolls() {
    // In strip order: a strip an earlier one moved keeps that move and adds
    // its own.
    for (const std::shared_ptr<CInteractiveScrollablePart>& strip : GetStrips()) {
        const int32_t start = strip->GetStartScroll();
        if (start == 0) continue;
        if (strip->GetTotalHeight() > 0) {
            strip->SetCurrentOffset(int64_t{strip->GetCurrentOffset()} + start);
            strip->AddSolutionScroll(-int64_t{start});
        }
        PropagateScroll(*strip, static_cast<float>(start));
    }
}

void CInteractiveScrollablePartsContainer::Uninitialize() {
    m_Strips.clear();
    m_Links.clear();
    CBaseInteractiveObject::Uninitialize();
}

// --- Play ---

void CInteractiveScrollablePartsContainer::PropagateScroll(CInteractiveScrollablePart& strip, float amount) {
    // Direct links only: a target's own links do not follow.
    for (const SScrollLink& link : m_Links) {
        if (link.source.lock().get() != &strip) continue;
        std::shared_ptr<CInteractiveScrollablePart> target = link.target.lock();
        if (!target || target->GetTotalHeight() <= 0) continue;
        const float moved = static_cast<float>(link.factor) * amount;
        target->SetCurrentOffset(int64_t{target->GetCurrentOffset()} +
                                 CInteractiveScrollablePart::RoundAwayFromZero(moved));
    }
}

void CInteractiveScrollablePartsContainer::TrySnapAll() {
    const std::vector<std::shared_ptr<CInteractiveScrollablePart>> strips = GetStrips();
    for (const std::shared_ptr<CInteractiveScrollablePart>& strip : strips)
        if (IsOutOfPlace(*strip)) return;
    for (const std::shared_ptr<CInteractiveScrollablePart>& strip : strips) strip->StartSnapping();
}

void CInteractiveScrollablePartsContainer::CheckSolved() {
    for (const std::shared_ptr<CInteractiveScrollablePart>& strip : GetStrips())
        if (strip->GetCurrentOffset() != CInteractiveScrollablePart::kTargetOffset) return;
    Finish();
}

void CInteractiveScrollablePartsContainer::Update(float timeStep) {
    CBaseInteractiveObject::Update(timeStep);
    // Only frames in which a drag moved a strip count towards the sound.
    if (!m_Scrolling) return;
    m_Scrolling = false;
    m_ScrollTime += timeStep;
    if (m_TimeToFireSound > m_ScrollTime) return;
    m_ScrollTime = 0.0f;
    if (std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance()) sounds->Play(m_ScrollSound, false);
    LogMessage(__FILE__, __LINE__, "zk::CInteractiveScrollablePartsContainer::Update", 0, "Sound");
}

void CInteractiveScrollablePartsContainer::Skip() {
    for (const std::shared_ptr<CInteractiveScrollablePart>& strip : GetStrips())
        strip->SetCurrentOffset(CInteractiveScrollablePart::kTargetOffset);
}

}  // namespace zk
