// Classes: CSpineInstance, CSpineMixing
// CSpineInstance and CSpineMixing: their fields, the shared handle's load
// with its cross-fades, and the reactions to edited fields.

#include "Core/Source/GameObjects/Spine/SpineInstance.h"

#include "Core/Source/GameObjects/Spine/SpineHandle.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSpineInstance, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT(CSpineMixing, CHierarchyObject, 0)

namespace {

CFieldRef g_spineSkeletonField;
CFieldRef g_spineAtlasField;
CFieldRef g_spineHDField;
CFieldRef g_spineMixingField;

void RememberSpineField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

}  // namespace

bool CSpineInstance::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSpineInstance;
    FieldTable<C> fields(type);
    fields.Category("General");
    RememberSpineField(
        fields.Field("Skeleton", &C::m_Skeleton, kFieldResourceName).FileFilter("Spine2D Skeleton (*.skel)"),
        g_spineSkeletonField);
    RememberSpineField(fields.Field("Atlas", &C::m_Atlas, kFieldResourceName).FileFilter("libGDX Atlas (*.atlas)"),
                       g_spineAtlasField);
    RememberSpineField(fields.Field("HD", &C::m_HD), g_spineHDField);
    RememberSpineField(fields.Plain("", "Mixing", kFieldDropDown).DropDown(&ClassDropDownOf<CSpineMixing>),
                       g_spineMixingField);
    fields.Category("");
    return true;
}

std::shared_ptr<CSpineHandle> CSpineInstance::GetHandle() {
    if (std::shared_ptr<CSpineHandle> live = m_Handle.lock()) return live;
    auto handle = std::make_shared<CSpineHandle>();
    if (!handle->Load(m_Skeleton, m_Atlas, m_HD ? 0.5f : 1.0f)) {
        // An instance not yet given its files is no fault; anything else is
        // said once per attempt, naming the file and the reason.
        if (!m_Skeleton.empty() && !m_Atlas.empty())
            ZK_LOG_WARNING(1, "Spine instance \"%s\": cannot load \"%s\": %s", GetPath().c_str(),
                           handle->GetFailedFile().c_str(), handle->GetError().c_str());
        return nullptr;
    }
    ApplyMixing(*handle);
    m_Handle = handle;
    return handle;
}

void CSpineInstance::ApplyMixing(CSpineHandle& handle) {
    const std::shared_ptr<IHierarchyObjectCollection> mixes =
        CollectFieldObjectsOfClass(GetObjectSelf(), g_spineMixingField.Get(), CSpineMixing::GetStaticTypeInfo());
    for (int i = 0; mixes && i < mixes->GetCount(); ++i) {
        const std::shared_ptr<CSpineMixing> mixing =
            rtti_pointer_cast<CSpineMixing>(std::dynamic_pointer_cast<CRttiClass>(mixes->GetObject(i)));
        // A pair the skeleton lacks is skipped.
        if (mixing) handle.SetMix(mixing->GetFrom(), mixing->GetTo(), mixing->GetTime());
    }
}

void CSpineInstance::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
    if (g_spineSkeletonField.Is(field) || g_spineAtlasField.Is(field) || g_spineHDField.Is(field)) m_Handle.reset();
}

bool CSpineMixing::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSpineMixing;
    FieldTable<C> fields(type);
    fields.Field("From", &C::m_From, kFieldNamedValues);
    fields.Field("To", &C::m_To, kFieldNamedValues);
    fields.Field("Time", &C::m_Time).Step(0.05f).Precision(2);
    return true;
}

void CSpineMixing::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
    if (!field || (field->GetName() != "From" && field->GetName() != "To")) return;
    if (!m_From.empty() && !m_To.empty()) Rename(m_From + "_to_" + m_To);
}

}  // namespace zk
