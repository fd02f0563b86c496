#pragma once
// Declaring fields in a field-table routine. FieldTable<C> names the class
// once; each declaration creates the field (from a member pointer, so the
// value type and offset come from the member), adds it to the class and
// returns a FieldDeclaration whose chained modifiers refine it:
//
//     FieldTable<CDoor> fields(type);
//     fields.Category("|General");
//     fields.Field("Speed", &CDoor::m_speed).Range(0, 10).Description("Pixels per second");
//     fields.Field("Render Channels", "Width", &CDoor::m_width);
//     fields.Bit("Allow Channel 0", &CDoor::m_channels, 0x1);
//
// The table resets the current category when it goes out of scope.

#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Include/RTTI/ClassFieldImpl.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace zk {

// Byte offset of a data member from the start of C. A data member pointer
// holds exactly that offset in the Itanium C++ ABI that g++ and clang use.
template <class C, class T>
uint16_t MemberOffset(T C::*member) {
    static_assert(sizeof(member) == sizeof(ptrdiff_t), "data member pointers carry their offset");
    ptrdiff_t offset = 0;
    std::memcpy(&offset, &member, sizeof(offset));
    return static_cast<uint16_t>(offset);
}

// The offset from the start of C of a member declared in C or one of its
// bases (the member pointer converts to C's, adjusting for the base).
template <class C, class T, class B>
uint16_t MemberOffsetIn(T B::*member) {
    static_assert(std::is_base_of_v<B, C>, "the member belongs to the class or one of its bases");
    T C::*own = member;
    return MemberOffset(own);
}

// The modifiers of one declared field, chained; an empty (refused) field
// passes through every modifier untouched.
class FieldDeclaration {
public:
    explicit FieldDeclaration(FieldPtr field) : m_field(std::move(field)) {}

    FieldDeclaration& Category(const std::string& text) { return Apply(SetFieldCategory(m_field, text)); }
    FieldDeclaration& Description(const std::string& text) { return Apply(SetFieldDescription(m_field, text)); }
    FieldDeclaration& FileFilter(const std::string& text) { return Apply(SetFieldFileFilter(m_field, text)); }
    FieldDeclaration& DropDown(DropDownProvider provider) { return Apply(SetFieldDropDownProvider(m_field, provider)); }
    FieldDeclaration& Precision(uint8_t precision) { return Apply(SetFieldPrecision(m_field, precision)); }
    FieldDeclaration& Step(float step) { return Apply(SetFieldStep(m_field, step)); }
    FieldDeclaration& Range(float minimum, float maximum) { return Apply(SetFieldRange(m_field, minimum, maximum)); }
    FieldDeclaration& Flags(uint32_t flags) { return Apply(ApplyFieldFlags(m_field, flags)); }

    const FieldPtr& Get() const { return m_field; }

private:
    FieldDeclaration& Apply(const FieldPtr&) { return *this; }
    FieldPtr m_field;
};

template <class C>
class FieldTable {
public:
    explicit FieldTable(const ClassTypeInfoPtr& type) : m_type(type) {}
    ~FieldTable() { CClassTypeInfo::SetCurrentFieldCategory(std::string()); }
    FieldTable(const FieldTable&) = delete;
    FieldTable& operator=(const FieldTable&) = delete;

    // Fields declared after this take the category unless they set their own.
    void Category(const std::string& text) { CClassTypeInfo::SetCurrentFieldCategory(text); }

    // A simple field (basic type or reference_ptr), or a list field for a
    // std::vector member.
    template <class T, class B>
    FieldDeclaration Field(const std::string& name, T B::*member, uint32_t flags = 0) {
        return Field(std::string(), name, member, flags);
    }
    template <class T, class B>
    FieldDeclaration Field(const std::string& group, const std::string& name, T B::*member, uint32_t flags = 0) {
        return Add(MakeField<T, 1>(group, name, MemberOffsetIn<C>(member), 0), flags);
    }
    // A value reached through a pointer member: the value lies at
    // innerOffset in the object the pointer points to.
    template <class T, class P, class B>
    FieldDeclaration IndirectField(const std::string& group, const std::string& name, P* B::*pointer,
                                   uint16_t innerOffset, uint32_t flags = 0) {
        return Add(MakeField<T, 2>(group, name, MemberOffsetIn<C>(pointer), innerOffset), flags);
    }
    // One bit of an unsigned short or unsigned int member.
    template <class T, class B>
    FieldDeclaration Bit(const std::string& name, T B::*word, uint32_t mask, uint32_t flags = 0) {
        return Bit(std::string(), name, word, mask, flags);
    }
    template <class T, class B>
    FieldDeclaration Bit(const std::string& group, const std::string& name, T B::*word, uint32_t mask,
                         uint32_t flags = 0) {
        return Add(cClassFlagFieldImpl<T, 1>::Create(group, name, MemberOffsetIn<C>(word), mask), flags);
    }
    // An editor-only entry without a value.
    FieldDeclaration Plain(const std::string& group, const std::string& name, uint32_t flags = 0) {
        return Add(CClassField::Create(group, name), flags);
    }

    const ClassTypeInfoPtr& GetType() const { return m_type; }

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class E, class A>
    struct IsVector<std::vector<E, A>> : std::true_type {};

    template <class T, int N>
    static FieldPtr MakeField(const std::string& group, const std::string& name, uint16_t offset,
                              uint16_t innerOffset) {
        if constexpr (IsVector<T>::value)
            return cClassVectorFieldImpl<T, N>::Create(group, name, offset, innerOffset);
        else
            return cClassSimpleFieldImpl<T, N>::Create(group, name, offset, innerOffset);
    }

    // Flags go on after AddField, which recomputes kind and type code.
    FieldDeclaration Add(const FieldPtr& field, uint32_t flags) {
        FieldPtr added = m_type->AddField(field);
        if (added && flags) ApplyFieldFlags(added, flags);
        return FieldDeclaration(added);
    }

    ClassTypeInfoPtr m_type;
};

}  // namespace zk
