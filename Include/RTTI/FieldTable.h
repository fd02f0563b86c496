#pragma once
// Declaring fields in a field-table routine. FieldTable<C> names the class
// once; each declaration creates the field (from a member pointer, so the
// value type and offset come from the member), adds it to the class and
// returns a FieldDeclaration whose chained modifiers refine it:
//
//     FieldTable<CDoor> fields(type);
//     fields.Category("|General");
//     fields.Field("Speed", &CDoor::m_Speed).Range(0, 10).Description("Pixels per second");
//     fields.Field("Render Channels", "Width", &CDoor::m_Width);
//     fields.Bit("Allow Channel 0", &CDoor::m_Channels, 0x1);
//
// The table resets the current category when it goes out of scope. The
// per-class code stays small: everything but the member offsets is done by
// out-of-line functions, and the field families of the basic types are
// compiled once in the core.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace zk {

// The offset from the start of C of a member declared in C or one of its
// bases (the member pointer converts to C's, adjusting for the base). A
// data member pointer holds exactly that offset in the Itanium C++ ABI that
// g++ and clang use.
template <class C, class T, class B>
constexpr uint16_t MemberOffsetIn(T B::*member) {
    static_assert(std::is_base_of_v<B, C>, "the member belongs to the class or one of its bases");
    static_assert(sizeof(T C::*) == sizeof(ptrdiff_t), "data member pointers carry their offset");
    const T C::*own = member;
    return static_cast<uint16_t>(std::bit_cast<ptrdiff_t>(own));
}

template <class C, class T>
constexpr uint16_t MemberOffset(T C::*member) {
    return MemberOffsetIn<C>(member);
}

// Creates the field family for a member type: a list field for a
// std::vector, a simple field otherwise (depth 2: the value lies at
// innerOffset in the object a pointer member points to). Defined in
// ClassFieldImpl.h; the basic types are compiled once in the core.
template <class T, int N>
FieldPtr CreateField(const char* group, const char* name, uint16_t offset, uint16_t innerOffset);
// One bit of an unsigned short or unsigned int word.
template <class T>
FieldPtr CreateBitField(const char* group, const char* name, uint16_t offset, uint32_t mask);

// The modifiers of one declared field, chained; a refused field passes
// through every modifier untouched.
class FieldDeclaration {
public:
    explicit FieldDeclaration(CClassField* field) : m_Field(field) {}

    FieldDeclaration& Category(const char* text);
    FieldDeclaration& Description(const char* text);
    FieldDeclaration& FileFilter(const char* text);
    FieldDeclaration& DropDown(DropDownProvider provider);
    FieldDeclaration& Precision(uint8_t precision);
    FieldDeclaration& Step(float step);
    FieldDeclaration& Range(float minimum, float maximum);
    FieldDeclaration& Flags(uint32_t flags);

    CClassField* Get() const { return m_Field; }

private:
    CClassField* m_Field;
};

class FieldTableBase {
public:
    explicit FieldTableBase(const ClassTypeInfoPtr& type) : m_Type(type) {}
    ~FieldTableBase();
    FieldTableBase(const FieldTableBase&) = delete;
    FieldTableBase& operator=(const FieldTableBase&) = delete;

    // Fields declared after this take the category unless they set their own.
    void Category(const char* text);
    // An editor-only entry without a value.
    FieldDeclaration Plain(const char* group, const char* name, uint32_t flags = 0);
    const ClassTypeInfoPtr& GetType() const { return m_Type; }

protected:
    // AddField, then the flags (AddField recomputes kind and type code).
    FieldDeclaration Add(const FieldPtr& field, uint32_t flags);

    const ClassTypeInfoPtr& m_Type;
};

template <class C>
class FieldTable : public FieldTableBase {
public:
    using FieldTableBase::FieldTableBase;

    // A simple field (basic type or reference_ptr), or a list field for a
    // std::vector member.
    template <class T, class B>
    FieldDeclaration Field(const char* name, T B::*member, uint32_t flags = 0) {
        return Add(CreateField<T, 1>("", name, MemberOffsetIn<C>(member), 0), flags);
    }
    template <class T, class B>
    FieldDeclaration Field(const char* group, const char* name, T B::*member, uint32_t flags = 0) {
        return Add(CreateField<T, 1>(group, name, MemberOffsetIn<C>(member), 0), flags);
    }
    // A value reached through a pointer member.
    template <class T, class P, class B>
    FieldDeclaration IndirectField(const char* group, const char* name, P* B::*pointer, uint16_t innerOffset,
                                   uint32_t flags = 0) {
        return Add(CreateField<T, 2>(group, name, MemberOffsetIn<C>(pointer), innerOffset), flags);
    }
    // One bit of an unsigned short or unsigned int member.
    // A member of a record the class holds by value: the field lies at the
    // record's offset plus the member's.
    template <class T, class S, class B>
    FieldDeclaration NestedField(const char* group, const char* name, S B::*record, T S::*member, uint32_t flags = 0) {
        const uint16_t offset = static_cast<uint16_t>(MemberOffsetIn<C>(record) + MemberOffset<S>(member));
        return Add(CreateField<T, 1>(group, name, offset, 0), flags);
    }
    template <class T, class B>
    FieldDeclaration Bit(const char* name, T B::*word, uint32_t mask, uint32_t flags = 0) {
        return Add(CreateBitField<T>("", name, MemberOffsetIn<C>(word), mask), flags);
    }
    template <class T, class B>
    FieldDeclaration Bit(const char* group, const char* name, T B::*word, uint32_t mask, uint32_t flags = 0) {
        return Add(CreateBitField<T>(group, name, MemberOffsetIn<C>(word), mask), flags);
    }
};

}  // namespace zk

// Definitions of the field families (and their compiled-once instances).
#include "Include/RTTI/ClassFieldImpl.h"
