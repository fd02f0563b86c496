// The minigame piece's class definition (fields and events), its life cycle,
// its saved values, the texture copy and its draw order.

#include "Core/Source/Minigames/Core/MinigameObject.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/PreRenderWalk.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CMinigameObject, CLogicObject, 0)

namespace {

// Fired by GetExpectedGestures on every gesture sequence, so it is kept
// rather than looked up by name.
std::weak_ptr<CTriggerDef> g_onGetExpectedGestures;

using NoArgumentEvent = void (*)();
using GestureEvent = void (*)(SGestureEventInfo*);

void DeclarePieceEvents(FieldTable<CMinigameObject>& fields, const ClassTypeInfoPtr& type) {
    DeclareTrigger<NoArgumentEvent>(type, "OnRotationEnd");
    fields.Plain("Events", "OnFirstTouch", kFieldDropDown).Category("Events").DropDown(&ActionClassDropDownProvider);
    DeclareTrigger<NoArgumentEvent>(type, "OnFirstTouch");
    for (const char* name : {"OnSimpleTouchStart", "OnSimpleTouchUpdate", "OnSimpleTouchEnd", "OnSimpleTouchCancel"})
        DeclareTrigger<GestureEvent>(type, name);
    g_onGetExpectedGestures = DeclareTrigger<NoArgumentEvent>(type, "OnGetExpectedGestures");
}

}  // namespace

std::shared_ptr<CTriggerDef> CMinigameObject::GetExpectedGesturesTrigger() { return g_onGetExpectedGestures.lock(); }

bool CMinigameObject::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CMinigameObject;
    FieldTable<C> fields(type);
    fields.Field("Render after children", &C::m_RenderAfterChildren);
    fields.Field("Over cursor", &C::m_OverCursor, kFieldNamedValues);
    fields.Field("Hide over cursor with empty texture", &C::m_HideOverCursorWithEmptyTexture);
    fields.Field("Auto MOve On Top", &C::m_AutoMoveOnTop);
    fields.Field("Index saved X", &C::m_IndexSavedX);
    fields.Field("Index saved Y", &C::m_IndexSavedY);
    fields.Field("State 0", &C::m_State0);
    fields.Field("State 1", &C::m_State1);
    fields.Field("Texture copy", &C::m_TextureCopy);
    fields.Field("Allow Tap", &C::m_AllowTap);
    fields.Field("Allow Drag", &C::m_AllowDrag);
    fields.Field("Allow simple touch", &C::m_AllowSimpleTouch);
    fields.Field("Allow Grab", &C::m_AllowGrab);
    fields.Field("Allow fast grab", &C::m_AllowFastGrab);
    fields.Field("Hide cursor on grab", &C::m_HideCursorOnGrab);
    fields.Field("Move with drag", &C::m_MoveWithDrag);
    fields.Field("Drag with offset", &C::m_DragWithOffset);
    fields.Field("Drag default rendergroup", &C::m_DragDefaultRenderGroup);
    fields.Field("Saved Position", &C::m_SavedPosition);
    fields.Field("Saved Rotation", &C::m_SavedRotation);
    DeclarePieceEvents(fields, type);
    return true;
}

CMinigameObject::~CMinigameObject() {
    m_HighlightImage.reset();
    m_DropTarget.reset();
    m_TextureCopy.clear();
}

// --- Life cycle and draw order ---

void CMinigameObject::OnLoad() {
    CLogicObject::OnLoad();
    // Editor hierarchies keep no copy: it would be stored with the piece.
    if (GetHierarchyRaw() && IsEditorMode()) {
        m_TextureCopy.clear();
    } else if (!CPanel::GetTextureName().empty()) {
        m_TextureCopy = CPanel::GetTextureName();
    }
}

void CMinigameObject::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CPanel::OnPropertyChange(field);
    if (!m_HighlightImage || !field) return;
    if (field == GetWidthField() || field == GetHeightField()) m_HighlightImage->SetSize(GetWidth(), GetHeight());
}

std::shared_ptr<IGfxRenderer> CMinigameObject::PieceRenderer() const {
    IMorl* root = GetCore();
    return root ? root->GetRenderer() : nullptr;
}

void CMinigameObject::RefreshGfx(bool force) {
    CLogicObject::RefreshGfx(force);
    if (!m_HighlightImage) return;
    if (std::shared_ptr<IGfxRenderer> renderer = PieceRenderer())
        m_HighlightImage->SetOrder(static_cast<uint32_t>(renderer->NextOrderNumber()));
}

void CMinigameObject::PreRender() {
    CLogicObject::PreRender();
    if (!m_RenderAfterChildren) return;
    // The number is taken after those the children took in the base step,
    // so the piece draws above them.
    std::shared_ptr<IGfxRenderer> held;
    IGfxRenderer* renderer = CPreRenderWalk::Current();
    if (!renderer) {
        held = PieceRenderer();
        renderer = held.get();
    }
    if (renderer) SetRenderOrder(renderer->NextOrderNumber());
}

// --- Input switches and the active state ---

void CMinigameObject::EnableInput() { SetNoInput(false); }

void CMinigameObject::DisableInput() { SetNoInput(true); }

bool CMinigameObject::IsInteractive() { return IsVisible() && !CPanel::GetTextureName().empty(); }

bool CMinigameObject::IsActive() { return IsInteractive() && IsInputEnabled() && IsEnabled(); }

// --- Saved values ---

void CMinigameObject::GetSavedIndex(int32_t& x, int32_t& y) const {
    x = m_IndexSavedX;
    y = m_IndexSavedY;
}

void CMinigameObject::SetSavedIndex(int32_t x, int32_t y) {
    m_IndexSavedX = x;
    m_IndexSavedY = y;
}

bool CMinigameObject::GetState(int32_t index, bool& out) const {
    switch (index) {
        case 0:
            out = m_State0;
            return out;
        case 1:
            out = m_State1;
            return out;
        default:
            return false;
    }
}

void CMinigameObject::SetState(int32_t index, bool value) {
    if (index == 0) m_State0 = value;
    if (index == 1) m_State1 = value;
}

// --- Texture copy ---

void CMinigameObject::SetTextureName(const std::string& name) {
    CPanel::SetTextureName(name);
    if (!name.empty() && name != m_TextureCopy) m_TextureCopy = name;
}

std::string CMinigameObject::GetTextureName() const {
    const std::string& texture = CPanel::GetTextureName();
    return texture.empty() ? m_TextureCopy : texture;
}

bool CMinigameObject::IsTextureNameEmpty() const { return CPanel::GetTextureName().empty(); }

void CMinigameObject::RestoreTexture() {
    if (CPanel::GetTextureName().empty()) SetTextureName(m_TextureCopy);
}

}  // namespace zk
