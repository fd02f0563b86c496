// CHUD: the cursor-context label, the small text that names what the player
// points at. It sits beside its owner when one is set, else beside the
// active gamepad cursor, else beside the pointer; it keeps its side while
// the pointer moves less than the move margin along x and changes side only
// when the anchored place would leave the screen.

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/LabelWithBackground.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

// The render groups of the show and hide effects: the dragged widgets'
// group while shown, the default one after.
constexpr uint8_t kShowEffectRenderGroup = 13;
constexpr uint8_t kHideEffectRenderGroup = 7;
// How far the label stays clear of the pointer or owner when it changes side.
constexpr float kSideChangeGap = 10.0f;

void LogMissingLabel() { ZK_LOG_ERROR(0, "Failed to get CursorContext Label!"); }

// Where the label would go (its top-left corner) and the width of what it
// sits beside.
struct SContextPlace {
    vec2 at{};
    float reference = 0.0f;
};

bool IsLeftHanded() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    return profile && profile->IsLeftHandedMode();
}

// Beside the owner, measured unrotated: right of it for left-handed
// players, else left of it. False when the owner is not visible.
bool PlaceBesideOwner(CWidget& owner, const vec2& size, SContextPlace& place) {
    if (!owner.IsVisible()) return false;
    const float rotation = owner.GetRotation();
    if (rotation != 0.0f) owner.SetRotation(0.0f);
    const vec2 origin = owner.LocalToGlobal(vec2{0.0f, 0.0f}, true);
    const vec2 extent = owner.LocalToGlobalVector(vec2{owner.GetWidth(), owner.GetHeight()});
    if (rotation != 0.0f) owner.SetRotation(rotation);
    place.at.y = origin.y + extent.y - size.y * 0.5f;
    place.at.x = IsLeftHanded() ? origin.x + extent.x : origin.x - size.x;
    place.reference = extent.x;
    return true;
}

// Above and left of the active gamepad cursor; false without one.
bool PlaceAtGamepadCursor(CHUD& hud, const vec2& size, SContextPlace& place) {
    std::shared_ptr<CProject> project = FindOwningProject(hud);
    if (!project) return false;
    vec2 point{}, extent{};
    const bool found = CProjectParticipants::Any(
        [&](CProjectParticipant& participant) { return participant.FindActiveGamepadCursor(*project, point, extent); });
    if (!found) return false;
    place.at.y = point.y - (extent.y * 0.4f + size.y);
    place.at.x = point.x - size.x * 0.4f;
    place.reference = extent.x;
    return true;
}

// Left of the pointer, at the place the cursor's look gives for the text.
void PlaceAtPointer(const vec2& size, SContextPlace& place) {
    std::shared_ptr<IInput> input = GetInput();
    std::shared_ptr<ICursor> cursor = GetCursor();
    const vec2 pointer = input ? input->GetPointerPosition() : vec2{};
    vec2 hotSpot{}, textOffset{}, cursorSize{};
    if (cursor) {
        const SCursorDescription current = cursor->GetCurrentCursor();
        // No cursor request at all: no hot spot either.
        if (!current.Name.empty()) {
            hotSpot = current.HotSpot;
            textOffset = current.HintContextOffset;
        }
        cursorSize = cursor->GetCursorSize();
    }
    const vec2 anchor = pointer - hotSpot + textOffset;
    place.at.y = anchor.y + cursorSize.y * 0.5f - size.y;
    place.at.x = anchor.x - (cursorSize.x * 0.5f + size.x);
    place.reference = cursorSize.x;
}

}  // namespace

void CHUD::ShowCursorContextText(const std::string& text, bool effect, const color& colour,
                                 const std::string& background) {
    if (text.empty()) return;
    std::shared_ptr<CLabel> label = m_CursorContextLabel.lock();
    if (!label) {
        LogMissingLabel();
        return;
    }
    if (auto framed = rtti_pointer_cast<CLabelWithBackground>(label); framed && !background.empty()) {
        m_SavedContextBackground = framed->GetBackgroundTexture();
        framed->SetBackgroundTexture(background);
    }
    label->SetCaption(text);
    label->SetNoInput(true);
    label->SetColor(colour);
    m_CursorContextShown = true;
    label->AdjustWidthToText();
    m_CursorContextAnchor = vec2{0.0f, 0.0f};
    UpdateCursorContextPosition();
    label->Show();
    if (effect) label->SetTreeRenderLayer(kShowEffectRenderGroup);
}

void CHUD::ShowCursorContextTextPlain(const std::string& text, const color& colour, const std::string& background) {
    ShowCursorContextText(text, false, colour, background);
}

void CHUD::HideCursorContextText(bool effect) {
    std::shared_ptr<CLabel> label = m_CursorContextLabel.lock();
    if (!label) return;
    m_CursorContextShown = false;
    label->Hide();
    label->SetCaption(std::string());
    if (effect) label->SetTreeRenderLayer(kHideEffectRenderGroup);
    if (auto framed = rtti_pointer_cast<CLabelWithBackground>(label); framed && !m_SavedContextBackground.empty())
        framed->SetBackgroundTexture(m_SavedContextBackground);
    m_SavedContextBackground.clear();
}

void CHUD::HideCursorContextTextPlain() { HideCursorContextText(false); }

void CHUD::UpdateCursorContextPosition() {
    if (!m_CursorContextShown) return;
    std::shared_ptr<CLabel> label = m_CursorContextLabel.lock();
    if (!label) {
        LogMissingLabel();
        return;
    }
    std::shared_ptr<IInput> input = GetInput();
    if (!input || !input->IsPointerInWindow()) {
        label->Hide();
        return;
    }
    vec2 size = label->LocalToGlobalVector(vec2{label->GetWidth(), label->GetHeight()});
    if (auto framed = rtti_pointer_cast<CLabelWithBackground>(label))
        size = size + label->LocalToGlobalVector(framed->GetBackgroundOffset());
    const vec2 pivot = label->LocalToGlobalVector(label->GetPivot());

    SContextPlace place;
    if (std::shared_ptr<CWidget> owner = m_CursorContextOwner.lock()) {
        if (!PlaceBesideOwner(*owner, size, place)) {
            label->Hide();
            return;
        }
    } else if (!PlaceAtGamepadCursor(*this, size, place)) {
        PlaceAtPointer(size, place);
    }

    // The side: kept while the place moves less than the margin along x.
    const float margin = m_CursorContextMoveMargin;
    const auto [screenWidth, screenHeight] = GetProjectScreenSize();
    if (std::fabs(m_CursorContextAnchor.x - place.at.x) > margin ||
        (m_CursorContextAnchor.x == 0.0f && m_CursorContextAnchor.y == 0.0f))
        m_CursorContextAnchor = place.at;
    const bool leftOverflow = m_CursorContextAnchor.x < margin;
    const bool rightOverflow = m_CursorContextAnchor.x + size.x > float(screenWidth) - margin;
    if (rightOverflow)
        place.at.x -= kSideChangeGap + (size.x + place.reference);
    else if (leftOverflow)
        place.at.x += kSideChangeGap + size.x + place.reference;

    if (place.at.y + size.y > float(screenHeight)) place.at.y = float(screenHeight) - size.y;
    place.at.y = std::max(place.at.y, 0.0f);
    label->SetPositionAbsolute(place.at + pivot);
    label->Show();
}

bool CHUD::GetCursorContextFontName(std::string& fontName) {
    std::shared_ptr<CLabel> label = m_CursorContextLabel.lock();
    if (!label) return false;
    fontName = label->GetFont();
    return true;
}

std::string CHUD::GetCursorContextText() const {
    std::shared_ptr<CLabel> label = m_CursorContextLabel.lock();
    return label ? label->GetCaption() : std::string();
}

color CHUD::GetCursorContextColor() const {
    std::shared_ptr<CLabel> label = m_CursorContextLabel.lock();
    return label ? label->GetColor() : color{};
}

std::string CHUD::GetCursorContextBackground() const {
    auto framed = rtti_pointer_cast<CLabelWithBackground>(m_CursorContextLabel.lock());
    return framed ? framed->GetBackgroundTexture() : std::string();
}

}  // namespace zk
