#include "Core/Source/GameObjects/ActiveElement.h"

#include "Core/Source/GameObjects/ActiveElementState.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/RTTI/Property.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CActiveElement, CGameObject, 0)

namespace {
std::shared_ptr<CDropDownList> StateClassDropDownProvider() { return ClassDropDownOf<CActiveElementState>(); }
}  // namespace

bool CActiveElement::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CActiveElement;
    FieldTable<C> fields(type);
    fields.Category("Logic");
    fields.Plain("", "States", kFieldDropDown).DropDown(&StateClassDropDownProvider);
    fields.Field("Default Texture", &C::m_DefaultTexture, kFieldFlag1);
    fields.Field("Def Tex Width", &C::m_DefaultWidth, kFieldFlag1);
    fields.Field("Def Tex Height", &C::m_DefaultHeight, kFieldFlag1);
    fields.Field("m_CurState", &C::m_CurState, kFieldFlag1);
    DeclareFunction(type, "SetState", &C::SetState, kFunctionTextCallable);
    DeclareFunction(type, "GetCurState", &C::GetCurState, kFunctionTextCallable);
    return true;
}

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
        SetWidth(size.x);
        SetHeight(size.y);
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

}  // namespace zk
