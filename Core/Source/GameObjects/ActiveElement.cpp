// CActiveElement: the class definition, the named states, the cursor and its
// context text, the hover overlay, swipes, the editor hooks and the fonts.

#include "Core/Source/GameObjects/ActiveElement.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/GameObjects/ActiveElementState.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/ItemTypeDesc.h"
#include "Core/Source/GameObjects/ObjectHighlightSettings.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/HitTest.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/ContextTextFonts.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zk {

ZK_RTTI_IMPLEMENT(CActiveElement, CGameObject, 0)

namespace {

std::shared_ptr<CDropDownList> StateClassDropDownProvider() { return ClassDropDownOf<CActiveElementState>(); }

// The reflected "UseOnObject" takes the inventory's item.
void UseOnObjectWithItem(CActiveElement* element, std::shared_ptr<CItem> item) {
    // The element only lets the item go: a use reads the item in hand.
    item.reset();
    element->UseOnObject(nullptr);
}

}  // namespace

bool CActiveElement::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CActiveElement;
    FieldTable<C> fields(type);
    fields.Category("Logic");
    for (const char* event :
         {"OnUse", "OnUseNoGPA", "OnUseItem", "OnSwipeLeft", "OnSwipeRight", "OnSwipeUp", "OnSwipeDown"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Plain("", "States", kFieldDropDown).DropDown(&StateClassDropDownProvider);
    fields.Field("Default Texture", &C::m_DefaultTexture, kFieldFlag1);
    fields.Field("Def Tex Width", &C::m_DefaultWidth, kFieldFlag1);
    fields.Field("Def Tex Height", &C::m_DefaultHeight, kFieldFlag1);
    fields.Field("m_CurState", &C::m_CurState, kFieldFlag1);
    fields.Field("GPAction Hint", &C::m_GPActionHint, kFieldDisplayedText)
        .Description("Hint text for GPA action on this ActiveElement object.");
    fields.Field("Hint text on switcher", &C::m_SwitcherHint, kFieldDisplayedText);
    fields.Field("Cursor Type", &C::m_CursorType, kFieldNamedValues);
    fields.Field("Custom Use Cursor", &C::m_CustomUseCursor, kFieldResourceName).FileFilter("");
    fields.Field("Cursor Context", &C::m_CursorContext, kFieldDisplayedText);
    fields.Category("");
    fields.Field("Minimum Swipe Size", &C::m_MinimumSwipeSize)
        .Range(0.0f, 100.0f)
        .Description("Minimum percentage value of width and height requaired to fire swipe actions.");
    DeclareFunction(type, "UseOnObject", &UseOnObjectWithItem, 0);
    DeclareFunction(type, "SetState", &C::SetState, kFunctionTextCallable);
    DeclareFunction(type, "GetCurState", &C::GetCurState, kFunctionTextCallable);
    return true;
}

CActiveElement::CActiveElement() noexcept { m_FadeTime = kDefaultFadeTime; }

CActiveElement::~CActiveElement() = default;

std::shared_ptr<CActiveElementState> CActiveElement::FindState(const std::string& name) {
    std::shared_ptr<CClassField> field = GetClassTypeInfo()->FindField("States");
    std::shared_ptr<IHierarchyObjectCollection> states =
        CollectFieldObjectsOfClass(GetObjectSelf(), field, CActiveElementState::GetStaticTypeInfo());
    for (int i = 0; states && i < states->GetCount(); ++i) {
        std::shared_ptr<CActiveElementState> state =
            rtti_pointer_cast<CActiveElementState>(std::dynamic_pointer_cast<CRttiClass>(states->GetObject(i)));
        if (state && state->GetStateName() == name) return state;
    }
    return nullptr;
}

bool CActiveElement::SetState(const std::string& name, bool resize) {
    std::string picture = m_DefaultTexture;
    vec2 size{m_DefaultWidth, m_DefaultHeight};
    if (name != "Default") {
        std::shared_ptr<CActiveElementState> state = FindState(name);
        if (!state) return false;
        picture = state->GetStateImage();
        if (state->IsSizeOk()) size = vec2{state->GetStateWidth(), state->GetStateHeight()};
    }
    m_CurState = name;
    std::shared_ptr<IProperty> texture = FindProperty("Texture Name", "");
    if (!texture) return false;
    texture->SetString(picture);
    if (resize && (size.x != 0.0f || size.y != 0.0f)) {
        // A state's size is not the default size: the resize must not
        // overwrite "Def Tex Width" and "Def Tex Height" as an edit would.
        m_ApplyingState = true;
        SetWidth(size.x);
        SetHeight(size.y);
        m_ApplyingState = false;
    }
    return true;
}

void CActiveElement::GetStateNames(std::vector<std::string>& names) {
    names.push_back("Default");
    std::shared_ptr<CClassField> field = GetClassTypeInfo()->FindField("States");
    std::shared_ptr<IHierarchyObjectCollection> states =
        CollectFieldObjectsOfClass(GetObjectSelf(), field, CActiveElementState::GetStaticTypeInfo());
    for (int i = 0; states && i < states->GetCount(); ++i) {
        if (std::shared_ptr<CActiveElementState> state =
                rtti_pointer_cast<CActiveElementState>(std::dynamic_pointer_cast<CRttiClass>(states->GetObject(i))))
            names.push_back(state->GetStateName());
    }
}

bool CActiveElement::MeasureImage(const std::string& path, float& width, float& height) {
    const std::string remembered = GetTextureName();
    std::shared_ptr<IProperty> texture = FindProperty("Texture Name", "");
    if (!texture) return false;
    texture->SetString(path);
    const std::shared_ptr<IGfxImage2D>& image = GetImage();
    bool measured = false;
    // The editor measures before the map has loaded its resources.
    if (image && !image->IsLoaded()) image->LoadResources();
    if (image && image->IsLoaded() && image->HasContent() && image->GetImageWidth() > 0.0f) {
        width = image->GetImageWidth();
        height = image->GetImageHeight();
        measured = true;
    }
    texture->SetString(remembered);
    return measured;
}

// --- Cursor and cursor-context text ---

void CActiveElement::UpdateCursor() {
    const std::string name = m_CursorType == kUseCursorType && !m_CustomUseCursor.empty()
                                 ? m_CustomUseCursor
                                 : GetCursorTypeName(m_CursorType);
    std::shared_ptr<ICursor> cursor = GetCursor();
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    if (m_IsMouseOver) {
        if (cursor && !name.empty()) {
            cursor->SetLayerCursor(kCursorLayer, name);
            m_CursorLayerSet = true;
        }
        if (!m_CursorContext.empty() && hud)
            hud->ShowCursorContextTextPlain(m_CursorContext, color{1.0f, 1.0f, 1.0f, 1.0f}, "");
    } else {
        // Only a request of its own is withdrawn: another object's request
        // on the layer survives an element that showed nothing.
        if (cursor && m_CursorLayerSet) cursor->SetLayerCursor(kCursorLayer, "");
        m_CursorLayerSet = false;
        if (!m_CursorContext.empty() && hud) hud->HideCursorContextTextPlain();
    }
}

// --- Hover overlay ---

void CActiveElement::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CWidget::MouseEnter(previous, position);
    m_IsMouseOver = true;
    UpdateCursor();
    if (std::shared_ptr<CObjectHighlightSettings> settings = GetObjectHighlightSettings())
        m_Hover.Show(*this, GetTextureName(), settings->m_ActiveElement);
}

void CActiveElement::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CWidget::MouseLeave(next, position);
    m_IsMouseOver = false;
    UpdateCursor();
    m_Hover.Hide();
}

void CActiveElement::Update(float timeStep) {
    CPanel::Update(timeStep);
    std::shared_ptr<CObjectHighlightSettings> settings = GetObjectHighlightSettings();
    if (!settings) return;
    m_Hover.Step(settings->m_ActiveElement, timeStep, GetColorAbsolute());
}

void CActiveElement::UpdateGfxColor() {
    CGameObject::UpdateGfxColor();
    std::shared_ptr<CObjectHighlightSettings> settings = GetObjectHighlightSettings();
    if (settings) m_Hover.Tint(settings->m_ActiveElement, GetColorAbsolute());
}

// The overlay is one of the element's drawables, so the base step gives it
// the renderer's current setting after the element's own picture.
void CActiveElement::RefreshGfx(bool force) { CGameObject::RefreshGfx(force); }

// --- Swipes ---

void CActiveElement::GetExpectedGestures(std::set<int>& kinds) {
    CGameObject::GetExpectedGestures(kinds);
    kinds.insert(EGestureType::SimpleTouch);
}

vec2 CActiveElement::ToSwipeSpace(const vec2& position) { return GlobalToLocal(position, false); }

void CActiveElement::GestureStart(SGestureEventInfo* info) {
    if (info) m_SwipeStart = ToSwipeSpace(info->Position);
}

void CActiveElement::GestureEnd(SGestureEventInfo* info) {
    if (!info) return;
    const vec2 d = ToSwipeSpace(info->Position) - m_SwipeStart;
    const float ax = std::fabs(d.x);
    const float ay = std::fabs(d.y);
    if (ax > ay && ax > m_MinimumSwipeSize * GetWidth() / 100.0f)
        FireActions(d.x < 0.0f ? "OnSwipeLeft" : "OnSwipeRight");
    else if (ay > ax && ay > m_MinimumSwipeSize * GetHeight() / 100.0f)
        FireActions(d.y < 0.0f ? "OnSwipeUp" : "OnSwipeDown");
}

// --- Editor hooks ---

void CActiveElement::OnCreate(bool loading) {
    CGameObject::OnCreate(loading);
    if (!IsInToolHierarchy()) return;
    RegisterMechanicsSound("Item_Wrong_Use");
    RegisterMechanicsSound("Close_up");
}

void CActiveElement::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CGameObject::OnPropertyChange(field);
    if (!field) return;
    const std::string& name = field->GetName();
    if (name == "Texture Name" && field->GetGroup().empty()) {
        if (IsInToolHierarchy()) m_DefaultTexture = GetTextureName();
    } else if (name == "Width" || name == "Height") {
        if (!m_ApplyingState && name == "Width") m_DefaultWidth = GetWidth();
        if (!m_ApplyingState && name == "Height") m_DefaultHeight = GetHeight();
        m_Hover.Resize(GetWidth(), GetHeight());
    }
}

void CActiveElement::LoadMissingField(const std::string& name, const std::string& group, const std::string& value) {
    if (name == "Cursor type" && group.empty()) {
        m_CursorType = static_cast<int32_t>(std::strtol(value.c_str(), nullptr, 10));
        return;
    }
    CGameObject::LoadMissingField(name, group, value);
}

// --- Fonts ---

bool CActiveElement::GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                                     std::string& extraChars) {
    if (fieldName == "GPAction Hint" || fieldName == "Hint text on switcher") {
        fontNames.push_back("BlackBar" + GetGameContentSuffix(contentKind));
        return true;
    }
    if (fieldName == "Cursor Context") {
        fontNames.push_back("CursorContext" + GetGameContentSuffix(contentKind));
        return true;
    }
    return CGameObject::GetTextFontName(fieldName, contentKind, fontNames, extraChars);
}

void CActiveElement::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CGameObject::GatherFontTexts(out);
    const std::string path = GetPath();
    if (std::string font; CComment::GetMinorFontName(font)) {
        out.emplace_back(font, m_GPActionHint);
        out.emplace_back(font, m_SwitcherHint);
    } else {
        LogError(__FILE__, __LINE__, "zk::CActiveElement::GatherFontTexts", 0,
                 "[GatherFontTexts] Unable to get font name for ActiveElementHint from CComment in %s!", path.c_str());
    }
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) {
        std::string font;
        if (hud->GetCursorContextFontName(font))
            out.emplace_back(font, m_CursorContext);
        else
            LogError(__FILE__, __LINE__, "zk::CActiveElement::GatherFontTexts", 0,
                     "[GatherFontTexts] Unable to get font name for CursorContext from HUD in %s!", path.c_str());
    }
    std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw());
    if (std::shared_ptr<IContextTextFonts> gamepad = registry ? registry->Find<IContextTextFonts>() : nullptr) {
        std::vector<std::string> names;
        gamepad->GatherFontNames(names);
        for (const std::string& font : names) out.emplace_back(font, m_CursorContext);
    }
}

}  // namespace zk
