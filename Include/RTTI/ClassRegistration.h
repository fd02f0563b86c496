#pragma once
// Registration of a reflected class: what every class of the engine declares.
//
// In the class body, first:
//     class CDoor : public CHierarchyObject {
//         ZK_RTTI_CLASS(CDoor)
//     public:
//         ...
//     };
//
// In the class's definition file, inside the class's namespace:
//     ZK_RTTI_IMPLEMENT(CDoor, CHierarchyObject, 0)
//     bool CDoor::DeclareFields(const ClassTypeInfoPtr& type) {
//         FieldTable<CDoor> fields(type);
//         fields.Field("Open", &CDoor::m_Open).Description("Starts open");
//         return true;
//     }
//
// ZK_RTTI_CLASS declares the static type info (shared and raw pointer), the
// static CTypeRegistration, the class's SClassRoutines, the
// GetClassTypeInfo override, the field-table routine DeclareFields and the
// class-level operator delete that keeps the live count. ZK_RTTI_IMPLEMENT
// defines them: the type info is created and queued by static
// initialisation; the registry registers it at start-up, after its base
// whatever the order of units. The set-base routine is one template shared by
// every class of the same base; classes that declare no fields use
// ZK_RTTI_IMPLEMENT_NO_FIELDS and share one empty routine, and classes that
// share one field table name it with ZK_RTTI_IMPLEMENT_SHARED. The registered
// base need not be the C++ base: a class may name a base further up, and
// then lists none of the skipped classes' fields. The type info
// records the registering file (__FILE__), so a class name leads to its file.

#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Include/RTTI/FieldTable.h"
#include "Include/RTTI/RttiClassMacros.h"

#include <cstdint>
#include <memory>

namespace zk {

template <class Base>
bool SetBaseClassRoutine(const ClassTypeInfoPtr& type) {
    type->SetBaseClass(Base::GetStaticTypeInfo());
    return true;
}

// For classes without a reflected base, and for field tables that declare
// nothing.
bool NoBaseClassRoutine(const ClassTypeInfoPtr& type);
bool DeclareNoFields(const ClassTypeInfoPtr& type);

template <class C>
constexpr uint16_t ClassSizeOf() {
    static_assert(sizeof(C) <= 0xFFFF, "reflected classes record their size in 16 bits");
    return static_cast<uint16_t>(sizeof(C));
}

}  // namespace zk

// Full form: registered name, base routine, field-table routine and flags.
#define ZK_RTTI_IMPLEMENT_EX(ClassName, TypeName, SetBase, FieldTableRoutine, Flags)                                   \
    const ::zk::SClassRoutines ClassName::s_classRoutines = {SetBase, FieldTableRoutine};                              \
    ::zk::ClassTypeInfoPtr ClassName::s_classTypeInfo = ::zk::CClassTypeInfo::Create(                                  \
        TypeName, ::zk::ClassSizeOf<ClassName>(), &::zk::CreateReflectedObject<ClassName>,                             \
        &::zk::ConstructReflectedObject<ClassName>, &ClassName::s_classRoutines, Flags, __FILE__);                     \
    ::zk::CClassTypeInfo* ClassName::s_classTypeInfoRaw = ClassName::s_classTypeInfo.get();                            \
    ::zk::CTypeRegistration ClassName::s_typeRegistration(ClassName::s_classTypeInfo, &ClassName::s_classTypeInfoRaw); \
    ::zk::ClassTypeInfoPtr ClassName::GetClassTypeInfo() const { return s_classTypeInfo; }                             \
    ::zk::CClassTypeInfo* ClassName::GetClassTypeInfoRaw() const { return s_classTypeInfoRaw; }                        \
    void ClassName::operator delete(void* memory) { ::zk::ReleaseReflectedObject(s_classTypeInfoRaw, memory); }        \
    void* ClassName::operator new(std::size_t size) { return ::zk::AllocateReflectedObject(size); }

#define ZK_RTTI_IMPLEMENT(ClassName, BaseName, Flags) \
    ZK_RTTI_IMPLEMENT_EX(ClassName, #ClassName, &::zk::SetBaseClassRoutine<BaseName>, &ClassName::DeclareFields, Flags)

#define ZK_RTTI_IMPLEMENT_NO_FIELDS(ClassName, BaseName, Flags) \
    ZK_RTTI_IMPLEMENT_EX(ClassName, #ClassName, &::zk::SetBaseClassRoutine<BaseName>, &::zk::DeclareNoFields, Flags)

// Several classes, one field-table routine (a function taking the class's
// type info and answering whether it declared everything).
#define ZK_RTTI_IMPLEMENT_SHARED(ClassName, BaseName, Flags, FieldTableRoutine) \
    ZK_RTTI_IMPLEMENT_EX(ClassName, #ClassName, &::zk::SetBaseClassRoutine<BaseName>, FieldTableRoutine, Flags)
