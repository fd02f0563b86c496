#include "Core/Source/RTTI/RttiClass.h"

#include "Core/Source/FunctionInfo/CallHold.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ObjectArena.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT_EX(CRttiClass, "CRttiClass", &NoBaseClassRoutine, &CRttiClass::DeclareFields, kClassAbstract)

bool CRttiClass::DeclareFields(const ClassTypeInfoPtr& type) {
    // Every object can log itself from the console.
    DeclareFunction(type, "log", static_cast<void (CRttiClass::*)(const char*)>(&CRttiClass::log),
                    kFunctionTextCallable);
    DeclareFunction(type, "log", static_cast<void (CRttiClass::*)()>(&CRttiClass::log), kFunctionTextCallable);
    return true;
}

namespace {
const std::string kRttiClassEmptyText;
const matrix4 kIdentity;
}  // namespace

const matrix4& CNullImplClass::GetTransformation() { return kIdentity; }

CTypeRegistration::CTypeRegistration(const ClassTypeInfoPtr& type, CClassTypeInfo** rawPointer)
    : m_Type(type), m_RawPointer(rawPointer) {}

CTypeRegistration::~CTypeRegistration() {
    if (CRTTISystem* system = CRTTISystem::GetInstance()) system->_UnregisterType(m_Type);
    m_Type.reset();
    if (m_RawPointer) *m_RawPointer = nullptr;
}

bool NoBaseClassRoutine(const ClassTypeInfoPtr&) { return true; }
bool DeclareNoFields(const ClassTypeInfoPtr&) { return true; }

namespace {

// Sanitizers that watch the heap must see each object's own block.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kObjectsInArena = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool kObjectsInArena = false;
#else
constexpr bool kObjectsInArena = true;
#endif
#else
constexpr bool kObjectsInArena = true;
#endif

}  // namespace

bool ReflectedObjectsInArena() { return kObjectsInArena; }

void* AllocateReflectedObject(std::size_t size) {
    return kObjectsInArena ? CObjectArena::Shared().Allocate(size) : ::operator new(size);
}

void ReleaseReflectedObject(CClassTypeInfo* type, void* memory) {
    if (type) type->DecInstanceCount();
    if (kObjectsInArena)
        CObjectArena::Shared().Release(memory);
    else
        ::operator delete(memory);
}

CRttiClass::~CRttiClass() = default;

void CRttiClass::AdoptCreated(std::shared_ptr<CRttiClass>&& object, std::shared_ptr<CRttiClass>& out,
                              const MORL_GUID& id, const std::string& name) {
    out.reset();
    std::shared_ptr<CRttiClass> created = std::move(object);
    created->m_Self = created;
    created->m_Guid = id;
    // The factory's deleter can put off this object's deletion while a
    // firing calls it (see Core/Source/FunctionInfo/CallHold.h).
    created->m_CallHoldable = true;
    created->SetName(name);
    out = std::move(created);
}

int32_t CRttiClass::GetPropertyCount() const {
    ClassTypeInfoPtr type = GetClassTypeInfo();
    return type ? static_cast<int32_t>(type->GetFieldCount()) : 0;
}

std::shared_ptr<IProperty> CRttiClass::GetProperty(int32_t index) {
    ClassTypeInfoPtr type = GetClassTypeInfo();
    if (!type || index < 0) return std::shared_ptr<IProperty>();
    return GetProperty(type->GetField(static_cast<size_t>(index)));
}

std::shared_ptr<IProperty> CRttiClass::GetProperty(const std::shared_ptr<CClassField>& field) {
    return field ? CreateProperty(field) : std::shared_ptr<IProperty>();
}

std::shared_ptr<IProperty> CRttiClass::GetProperty(const CFieldRef& field) { return GetProperty(field.Get()); }

int32_t CRttiClass::GetPropertyKind(int32_t index) const {
    ClassTypeInfoPtr type = GetClassTypeInfo();
    if (!type || index < 0) return 0;
    FieldPtr field = type->GetField(static_cast<size_t>(index));
    return field ? field->GetEditorKind() : 0;
}

std::shared_ptr<IProperty> CRttiClass::FindProperty(const std::string& name, const std::string& group) {
    ClassTypeInfoPtr type = GetClassTypeInfo();
    return type ? GetProperty(type->FindPrefixedField(name, group)) : std::shared_ptr<IProperty>();
}

const std::string& CRttiClass::GetName() const { return kRttiClassEmptyText; }

const std::string& CRttiClass::GetClassName() const {
    ClassTypeInfoPtr type = GetClassTypeInfo();
    return type ? type->GetName() : kRttiClassEmptyText;
}

bool CRttiClass::IsPropertyGroup(const std::string& group) const {
    ClassTypeInfoPtr type = GetClassTypeInfo();
    if (!type) return false;
    for (const FieldPtr& field : type->GetFields())
        if (field->GetGroup() == group) return true;
    return false;
}

void CRttiClass::SetTemplateFlag(bool on) { SetObjectFlag(kObjectTemplate, on); }

bool CRttiClass::IsKindOf(const CTypeInfo* type) const {
    const CClassTypeInfo* own = GetClassTypeInfoRaw();
    return own && own->IsKindOf(type);
}

bool CRttiClass::IsExactKindOf(const CTypeInfo* type) const {
    const CClassTypeInfo* own = GetClassTypeInfoRaw();
    return own && own->IsSameType(type);
}

std::shared_ptr<IProperty> CRttiClass::CreateProperty(const std::shared_ptr<CClassField>& field) {
    if (!field) return std::shared_ptr<IProperty>();
    std::shared_ptr<CRttiClass> self = GetSelf();
    if (field->IsVector()) {
        auto property = std::make_shared<cVectorFieldProperty>();
        property->Bind(property, self, field);
        return property;
    }
    auto property = std::make_shared<cFieldProperty>();
    property->Bind(property, self, field);
    property->SetBoundVariant(field->CreateVariant(this));
    return property;
}

void CRttiClass::OnPropertyChange(const std::shared_ptr<CClassField>&) {}

}  // namespace zk
