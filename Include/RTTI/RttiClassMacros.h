#pragma once
// The in-class half of a reflected class's registration (see
// ClassRegistration.h for the whole pattern).

#include "Core/Source/RTTI/ClassTypeInfo.h"

#include <cstddef>
#include <new>

namespace zk {

// One static object per class: keeps the type info alive and, at process
// exit, unregisters it while the registry exists and nulls the class's raw
// pointer.
class CTypeRegistration {
public:
    CTypeRegistration(const ClassTypeInfoPtr& type, CClassTypeInfo** rawPointer);
    ~CTypeRegistration();
    CTypeRegistration(const CTypeRegistration&) = delete;
    CTypeRegistration& operator=(const CTypeRegistration&) = delete;

private:
    ClassTypeInfoPtr m_Type;
    CClassTypeInfo** m_RawPointer;
};

// The class-level operator delete of every reflected class: the most derived
// class's live count goes down (while its type info exists), then the memory
// is freed. Each class declares the matching operator new as well (the
// allocation below, and the placement form its placement constructor uses).
void ReleaseReflectedObject(CClassTypeInfo* type, void* memory);
// The class-level operator new of every reflected class: a block of the
// objects' arena (ObjectArena.h), or of the global heap in builds whose
// sanitizers watch the heap.
void* AllocateReflectedObject(std::size_t size);

}  // namespace zk

// First in the class body. Leaves the access at private. GetClassTypeInfo is
// defined in the class's definition file, which makes that file the one home
// of the class's virtual table.
#define ZK_RTTI_CLASS(ClassName)                                                         \
public:                                                                                  \
    using ThisClass = ClassName;                                                         \
    static const ::zk::ClassTypeInfoPtr& GetStaticTypeInfo() { return s_classTypeInfo; } \
    ::zk::ClassTypeInfoPtr GetClassTypeInfo() const override;                            \
    ::zk::CClassTypeInfo* GetClassTypeInfoRaw() const override;                          \
    static bool DeclareFields(const ::zk::ClassTypeInfoPtr& type);                       \
    static void operator delete(void* memory);                                           \
    /* The allocation that operator delete above pairs with. */                          \
    static void* operator new(std::size_t size);                                         \
    static void* operator new(std::size_t, void* where) noexcept { return where; }       \
    static void operator delete(void*, void*) noexcept {}                                \
    static ::zk::ClassTypeInfoPtr s_classTypeInfo;                                       \
    static ::zk::CClassTypeInfo* s_classTypeInfoRaw;                                     \
    static const ::zk::SClassRoutines s_classRoutines;                                   \
    static ::zk::CTypeRegistration s_typeRegistration;                                   \
                                                                                         \
private:
