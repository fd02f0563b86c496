#pragma once
// The typed field families: simple fields (one member of a basic type or a
// reference_ptr), list fields (a std::vector of such elements) and bit fields
// (one masked bit of an integer word). N is the access depth: 1 for a member
// of the object, 2 for a value reached through a pointer member (the value
// then lies at the inner offset of the pointed-to object).

#include "Core/Source/RTTI/BasicTypes.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Value.h"
#include "Core/Source/RTTI/ValueBinary.h"
#include "Core/Source/RTTI/ValueText.h"
#include "Core/Source/RTTI/Variant.h"
#include "Include/RTTI/FieldTable.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Sha1.h"

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace zk {

// How a value type is described to the registry and converted by variants.
template <class T>
struct FieldValueTraits {
    static constexpr int32_t kModifier = 0;
    static std::shared_ptr<CTypeInfo> Type() { return BasicTypeOf<T>(); }
    // The variant value type and the variant request that yields a T.
    using VariantType = T;
    static bool FromVariant(const IVariant& variant, T& out);
};

template <class X>
struct FieldValueTraits<reference_ptr<X>> {
    static constexpr int32_t kModifier = kTypeModObjectReference;
    static std::shared_ptr<CTypeInfo> Type() { return X::GetStaticTypeInfo(); }
    using VariantType = base_reference_ptr;
    static bool FromVariant(const IVariant& variant, reference_ptr<X>& out) { return variant.GetAsReference(&out); }
};

template <class E>
struct FieldValueTraits<std::vector<E>> {
    static constexpr int32_t kModifier = kTypeModList | FieldValueTraits<E>::kModifier;
    static std::shared_ptr<CTypeInfo> Type() { return FieldValueTraits<E>::Type(); }
};

template <>
inline bool FieldValueTraits<bool>::FromVariant(const IVariant& v, bool& out) {
    return v.GetAsBool(&out);
}
template <>
inline bool FieldValueTraits<char>::FromVariant(const IVariant& v, char& out) {
    return v.GetAsChar(&out);
}
template <>
inline bool FieldValueTraits<uint8_t>::FromVariant(const IVariant& v, uint8_t& out) {
    return v.GetAsByte(&out);
}
template <>
inline bool FieldValueTraits<int16_t>::FromVariant(const IVariant& v, int16_t& out) {
    return v.GetAsInt16(&out);
}
template <>
inline bool FieldValueTraits<uint16_t>::FromVariant(const IVariant& v, uint16_t& out) {
    return v.GetAsUInt16(&out);
}
template <>
inline bool FieldValueTraits<int32_t>::FromVariant(const IVariant& v, int32_t& out) {
    return v.GetAsInt32(&out);
}
template <>
inline bool FieldValueTraits<uint32_t>::FromVariant(const IVariant& v, uint32_t& out) {
    return v.GetAsUInt32(&out);
}
template <>
inline bool FieldValueTraits<float>::FromVariant(const IVariant& v, float& out) {
    return v.GetAsFloat(&out);
}
template <>
inline bool FieldValueTraits<double>::FromVariant(const IVariant& v, double& out) {
    return v.GetAsDouble(&out);
}
template <>
inline bool FieldValueTraits<std::string>::FromVariant(const IVariant& v, std::string& out) {
    return v.GetAsString(&out);
}
template <>
inline bool FieldValueTraits<vec2>::FromVariant(const IVariant& v, vec2& out) {
    return v.GetAsVec2(&out);
}
template <>
inline bool FieldValueTraits<vec2i>::FromVariant(const IVariant& v, vec2i& out) {
    return v.GetAsVec2i(&out);
}
template <>
inline bool FieldValueTraits<vec3>::FromVariant(const IVariant& v, vec3& out) {
    return v.GetAsVec3(&out);
}
template <>
inline bool FieldValueTraits<color>::FromVariant(const IVariant& v, color& out) {
    return v.GetAsColor(&out);
}
template <>
inline bool FieldValueTraits<quaternion>::FromVariant(const IVariant& v, quaternion& out) {
    return v.GetAsQuaternion(&out);
}
template <>
inline bool FieldValueTraits<MORL_GUID>::FromVariant(const IVariant& v, MORL_GUID& out) {
    return v.GetAsGuid(&out);
}

// Element helpers shared by the families.
template <class T>
bool ValuesEqual(const T& a, const T& b) {
    if constexpr (std::is_base_of_v<base_reference_ptr, T>)
        return a.GetGuid() == b.GetGuid();  // all 20 bytes, tag included
    else
        return a == b;
}

// Parses text into a value; references also take the tag and, with a map,
// their replacement identity.
template <class T>
bool ParseElement(const std::string& text, T& value, uint32_t tag, const GuidMap* map) {
    if constexpr (std::is_base_of_v<base_reference_ptr, T>) {
        value.FromString(text);
        value.SetTag(tag);
        if (map) {
            auto it = map->find(value.GetGuid());
            if (it != map->end()) value.SetGuid(it->second);
        }
        return true;
    } else {
        (void)tag;
        (void)map;
        return ReadValueText(text.c_str(), value);
    }
}

template <class T>
void AssignElement(T& target, const T& source, uint32_t tag) {
    target = source;
    if constexpr (std::is_base_of_v<base_reference_ptr, T>) {
        target.SetTag(tag);
        target.DropCache();
    } else {
        (void)tag;
    }
}

// Logs a list whose stored count runs past its data.
void ReportTruncatedList(const CClassField& field, uint32_t announced, uint32_t loaded);
// Logs a stored value that ends before its type's stored form does.
void ReportCutValue(const CClassField& field, uint32_t bytes);
// Logs a list operation refused for its index (or, with no index, for an
// empty list); answers false.
bool RefuseListIndex(const CClassField& field, const char* operation, size_t index, size_t count);

// The fewest bytes one list item takes in the binary forms: texts carry a
// compact length of at least one byte, colours one word, identities and
// references their 20-byte record.
template <class E>
constexpr uint32_t StoredItemBytes() {
    if constexpr (std::is_same_v<E, std::string> || std::is_same_v<E, bool>)
        return 1;
    else if constexpr (std::is_same_v<E, color>)
        return 4;
    else if constexpr (std::is_base_of_v<base_reference_ptr, E>)
        return sizeof(MORL_GUID);
    else
        return sizeof(E);
}
// The ring of sixteen bools behind bit fields' GetValueAddress.
bool* NextRingSlot(bool value);

// The common base: member access and InitField. M = 0 for simple and list
// fields, 1 for bit fields (whose value type is bool).
template <class T, int N, int M>
class cClassSimpleFieldImplBase : public CClassField {
public:
    bool InitField() override {
        using Resolved = std::conditional_t<M == 1, bool, T>;
        return ResolveValueType(FieldValueTraits<Resolved>::kModifier, FieldValueTraits<Resolved>::Type(),
                                __PRETTY_FUNCTION__);
    }
    void* GetStorageAddress(void* object) const override { return Member(object); }

protected:
    cClassSimpleFieldImplBase(const std::string& group, const std::string& name, uint16_t offset, uint16_t innerOffset)
        : CClassField(group, name, offset, 1) {
        m_InnerOffset = innerOffset;
    }

    // The member, or null while a depth-2 pointer is null.
    T* Member(const void* object) const {
        if (!object) return nullptr;
        char* address = const_cast<char*>(static_cast<const char*>(object)) + m_Offset;
        if constexpr (N == 2) {
            char* target = *reinterpret_cast<char**>(address);
            return target ? reinterpret_cast<T*>(target + m_InnerOffset) : nullptr;
        } else {
            return reinterpret_cast<T*>(address);
        }
    }
};

template <class T, int N>
class cClassSimpleFieldImpl final : public cClassSimpleFieldImplBase<T, N, 0> {
    using Base = cClassSimpleFieldImplBase<T, N, 0>;
    using Traits = FieldValueTraits<T>;
    using VariantType = typename Traits::VariantType;

public:
    static std::shared_ptr<cClassSimpleFieldImpl> Create(const std::string& group, const std::string& name,
                                                         uint16_t offset, uint16_t innerOffset = 0) {
        return CClassField::Wrap(new cClassSimpleFieldImpl(group, name, offset, innerOffset));
    }

    const T& GetDefault() const { return m_Default; }

    bool IsDefault(const void* object) const override {
        const T* member = this->Member(object);
        return !member || ValuesEqual(*member, m_Default);
    }
    bool EqualsVariant(const void* object, const IVariant* variant) const override {
        const T* member = this->Member(object);
        if (!member) return true;
        T value{};
        return variant && Traits::FromVariant(*variant, value) && ValuesEqual(*member, value);
    }
    bool EqualsOther(const void* object, const CClassField* field, const void* otherObject) const override {
        if (field != this || !object || !otherObject) return false;
        const T* a = this->Member(object);
        const T* b = this->Member(otherObject);
        return a && b && ValuesEqual(*a, *b);
    }
    void* GetValueAddress(void* object) const override { return this->Member(object); }
    bool SetValue(void* object, const void* value, uint32_t tag) const override {
        T* member = this->Member(object);
        if (!member || !value) return false;
        AssignElement(*member, *static_cast<const T*>(value), tag);
        return true;
    }
    void RemapReferences(void* object, const GuidMap& map) const override {
        if (T* member = this->Member(object)) RemapReference(*member, map);
    }
    bool IsMemberSet(const void* object) const override {
        const int32_t code = this->m_TypeCode;
        if (code < kValueBool || code > kValueDouble || (this->m_ValueType.modifier & 0x1F4) ||
            (this->m_Flags & kFieldUnusedMember))
            return true;
        const T* member = this->Member(object);
        if (!member) return true;
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(member);
        for (size_t i = 0; i < sizeof(T); ++i)
            if (bytes[i] != 0xFE) return true;
        return false;
    }
    bool SetFromVariant(void* object, const IVariant* variant, uint32_t tag) const override {
        T* member = this->Member(object);
        if (!member || !variant) return false;
        T value{};
        if (!Traits::FromVariant(*variant, value)) return false;
        AssignElement(*member, value, tag);
        return true;
    }
    bool FromString(void* object, const std::string& text, uint32_t tag, const GuidMap& map) const override {
        T* member = this->Member(object);
        return member && ParseElement(text, *member, tag, &map);
    }
    bool FromString(void* object, const std::string& text, uint32_t tag) const override {
        T* member = this->Member(object);
        return member && ParseElement(text, *member, tag, nullptr);
    }
    std::shared_ptr<CVariant> CreateVariant(void* object) const override {
        T* member = this->Member(object);
        if (!member) return std::shared_ptr<CVariant>();
        return std::make_shared<CVariantImpl<VariantType>>(static_cast<VariantType*>(member));
    }
    bool ToString(const void* object, std::string& out) const override {
        const T* member = this->Member(object);
        return member && WriteValueText(*member, out);
    }
    std::shared_ptr<IValue> CreateValue() const override { return std::make_shared<CSimpleValue<T>>(); }
    bool StoreDefault(const void* prototype) override {
        const T* member = this->Member(prototype);
        if (!member) return false;
        m_Default = *member;
        return true;
    }
    uint32_t Load(void* object, IStreamReader& reader) const override {
        if constexpr (std::is_same_v<T, quaternion>) {
            // Quaternions have no stored form.
            (void)object;
            (void)reader;
            return 0;
        } else {
            T value{};
            uint32_t bytes = 0;
            if (!LoadBinaryValue(reader, value, bytes)) {
                ReportCutValue(*this, bytes);
                return bytes;
            }
            // A depth-2 field whose pointer is null reads the value and drops it.
            if (T* member = this->Member(object)) *member = std::move(value);
            return bytes;
        }
    }
    // A stored value smaller than the type's stored form is refused before
    // anything is read: reading on would take the next entry's bytes.
    uint32_t LoadStored(void* object, IStreamReader& reader, uint32_t size) const override {
        if constexpr (!std::is_same_v<T, std::string> && !std::is_same_v<T, quaternion>) {
            if (size < StoredItemBytes<T>()) {
                ReportCutValue(*this, size);
                return 0;
            }
        }
        return Load(object, reader);
    }
    uint32_t Save(const void* object, IStreamWriter& writer) const override {
        const T* member = this->Member(object);
        return SaveBinaryValue(writer, member ? *member : m_Default);
    }
    void AddToDigest(Sha1& digest) const override {
        CClassField::AddToDigest(digest);
        if constexpr (std::is_same_v<T, std::string>) {
            digest.Update(m_Default.data(), m_Default.size());
        } else if constexpr (kIsReference<T>) {
            // The record, then eight zero bytes for the empty cache: the
            // same on every build, whatever a weak pointer's size.
            const uint8_t emptyCache[8] = {};
            digest.Update(&m_Default.GetGuid(), sizeof(MORL_GUID));
            digest.Update(emptyCache, sizeof(emptyCache));
        } else {
            digest.Update(&m_Default, sizeof(T));
        }
    }

private:
    cClassSimpleFieldImpl(const std::string& group, const std::string& name, uint16_t offset, uint16_t innerOffset)
        : Base(group, name, offset, innerOffset), m_Default() {}

    T m_Default;
};

template <class V, int N>
class cClassVectorFieldImpl final : public cClassSimpleFieldImplBase<V, N, 0> {
    using Base = cClassSimpleFieldImplBase<V, N, 0>;
    using E = typename V::value_type;

public:
    static std::shared_ptr<cClassVectorFieldImpl> Create(const std::string& group, const std::string& name,
                                                         uint16_t offset, uint16_t innerOffset = 0) {
        return CClassField::Wrap(new cClassVectorFieldImpl(group, name, offset, innerOffset));
    }

    bool IsVector() const override { return true; }
    bool IsDefault(const void* object) const override {
        const V* list = this->Member(object);
        return !list || list->empty();
    }
    // Variants carry single values only.
    bool EqualsVariant(const void* object, const IVariant*) const override { return !this->Member(object); }
    bool EqualsOther(const void* object, const CClassField* field, const void* otherObject) const override {
        if (field != this || !object || !otherObject) return false;
        const V* a = this->Member(object);
        const V* b = this->Member(otherObject);
        if (!a || !b || a->size() != b->size()) return false;
        for (size_t i = 0; i < a->size(); ++i)
            if (!ValuesEqual((*a)[i], (*b)[i])) return false;
        return true;
    }
    void* GetValueAddress(void* object) const override { return this->Member(object); }
    bool SetValue(void* object, const void* value, uint32_t tag) const override {
        V* list = this->Member(object);
        if (!list || !value) return false;
        const V& source = *static_cast<const V*>(value);
        if (list != &source) *list = source;
        if constexpr (kIsReference<E>)
            for (E& item : *list) AssignElement(item, E(item), tag);
        return true;
    }
    void RemapReferences(void* object, const GuidMap& map) const override {
        if constexpr (kIsReference<E>) {
            if (V* list = this->Member(object))
                for (E& item : *list) RemapReference(item, map);
        }
    }
    bool IsMemberSet(const void*) const override { return true; }
    bool SetFromVariant(void*, const IVariant*, uint32_t) const override { return false; }
    bool FromString(void* object, const std::string& text, uint32_t tag, const GuidMap& map) const override {
        return Parse(object, text, tag, &map);
    }
    bool FromString(void* object, const std::string& text, uint32_t tag) const override {
        return Parse(object, text, tag, nullptr);
    }
    bool ToString(const void* object, std::string& out) const override {
        const V* list = this->Member(object);
        if (!list) return false;
        out.clear();
        std::string itemText;
        for (size_t i = 0; i < list->size(); ++i) {
            if (i) out += '|';
            WriteValueText((*list)[i], itemText);
            out += itemText;
        }
        return true;
    }
    std::shared_ptr<IValue> CreateValue() const override { return std::make_shared<CVectorValue<E>>(); }
    bool StoreDefault(const void* prototype) override { return prototype != nullptr; }

    // A 32-bit count, then the elements. The list grows element by element
    // as the data really arrives, so a corrupt count cannot force a huge
    // allocation; a list cut short is refused (left empty) and logged.
    uint32_t Load(void* object, IStreamReader& reader) const override {
        uint32_t count = 0;
        const uint32_t bytes = reader.Read(count);
        if (bytes != sizeof(count)) return bytes;
        return LoadItems(object, reader, count, count < kReserveLimit ? count : kReserveLimit, bytes);
    }
    // The same with the stored size known: a count that the size cannot
    // hold is refused before any item is read.
    uint32_t LoadStored(void* object, IStreamReader& reader, uint32_t size) const override {
        uint32_t count = 0;
        const uint32_t bytes = reader.Read(count);
        if (bytes != sizeof(count)) return bytes;
        const uint32_t room = (size > bytes ? size - bytes : 0) / StoredItemBytes<E>();
        if (count > room) {
            ReportTruncatedList(*this, count, room);
            if (V* list = this->Member(object)) list->clear();
            return bytes;
        }
        // Items of one stored width fill the size exactly: room for all.
        constexpr bool kFixedWidth = !std::is_same_v<E, std::string>;
        return LoadItems(object, reader, count, kFixedWidth || count < kReserveLimit ? count : kReserveLimit, bytes);
    }
    uint32_t LoadElement(void* object, IStreamReader& reader) const override {
        E item{};
        uint32_t bytes = 0;
        if (!LoadBinaryValue(reader, item, bytes)) {
            ReportCutValue(*this, bytes);
            return bytes;
        }
        if (V* list = this->Member(object)) list->push_back(std::move(item));
        return bytes;
    }
    uint32_t Save(const void* object, IStreamWriter& writer) const override {
        const V* list = this->Member(object);
        const uint32_t count = list ? static_cast<uint32_t>(list->size()) : 0;
        uint32_t bytes = writer.Write(count);
        for (uint32_t i = 0; i < count; ++i) bytes += SaveBinaryValue(writer, (*list)[i]);
        return bytes;
    }

    bool InsertEmptyItem(void* object, size_t index) const override {
        V* list = this->Member(object);
        if (!list || !InsertIndexOk(*list, index, "InsertEmptyItem")) return false;
        list->insert(list->begin() + index, E{});
        return true;
    }
    bool InsertItemFromString(void* object, size_t index, const std::string& text, uint32_t tag) const override {
        V* list = this->Member(object);
        if (!list || !InsertIndexOk(*list, index, "InsertItemFromString")) return false;
        E item{};
        ParseElement(text, item, tag, nullptr);
        list->insert(list->begin() + index, std::move(item));
        return true;
    }
    bool InsertItem(void* object, size_t index, const void* value, uint32_t tag) const override {
        V* list = this->Member(object);
        if (!list || !value || !InsertIndexOk(*list, index, "InsertItem")) return false;
        E item{};
        AssignElement(item, *static_cast<const E*>(value), tag);
        list->insert(list->begin() + index, std::move(item));
        return true;
    }
    bool AddItemFromString(void* object, const std::string& text, uint32_t tag) const override {
        V* list = this->Member(object);
        return list && InsertItemFromString(object, list->size(), text, tag);
    }
    bool AddItem(void* object, const void* value, uint32_t tag) const override {
        V* list = this->Member(object);
        return list && InsertItem(object, list->size(), value, tag);
    }
    bool SetItemFromString(void* object, size_t index, const std::string& text, uint32_t tag) const override {
        V* list = this->Member(object);
        if (!list || !ItemIndexOk(*list, index, "SetItemFromString")) return false;
        return ParseElement(text, (*list)[index], tag, nullptr);
    }
    bool SetItem(void* object, size_t index, const void* value, uint32_t tag) const override {
        V* list = this->Member(object);
        if (!list || !value || !ItemIndexOk(*list, index, "SetItem")) return false;
        AssignElement((*list)[index], *static_cast<const E*>(value), tag);
        return true;
    }
    bool GetItemAsString(const void* object, size_t index, std::string& out) const override {
        const V* list = this->Member(object);
        return list && ItemIndexOk(*list, index, "GetItemAsString") && WriteValueText((*list)[index], out);
    }
    bool GetItem(const void* object, size_t index, void* out) const override {
        const V* list = this->Member(object);
        if (!list || !out || !ItemIndexOk(*list, index, "GetItem")) return false;
        *static_cast<E*>(out) = (*list)[index];
        return true;
    }
    bool RemoveLastItem(void* object) const override {
        V* list = this->Member(object);
        if (!list) return false;
        if (list->empty()) return RefuseListIndex(*this, "RemoveLastItem", 0, 0);
        list->pop_back();
        return true;
    }
    bool Resize(void* object, size_t count) const override {
        V* list = this->Member(object);
        if (!list) return false;
        list->resize(count);
        return true;
    }
    bool RemoveItem(void* object, size_t index) const override {
        V* list = this->Member(object);
        if (!list || !ItemIndexOk(*list, index, "RemoveItem")) return false;
        list->erase(list->begin() + index);
        return true;
    }
    // The last item has no next one and the first no previous one: for
    // them the moves answer false without a warning.
    bool MoveItemDown(void* object, size_t index) const override {
        V* list = this->Member(object);
        if (!list || !ItemIndexOk(*list, index, "MoveItemDown") || index + 1 == list->size()) return false;
        std::swap((*list)[index], (*list)[index + 1]);
        return true;
    }
    bool MoveItemUp(void* object, size_t index) const override {
        V* list = this->Member(object);
        if (!list || !ItemIndexOk(*list, index, "MoveItemUp") || index == 0) return false;
        std::swap((*list)[index], (*list)[index - 1]);
        return true;
    }
    uint32_t GetItemCount(const void* object) const override {
        const V* list = this->Member(object);
        return list ? static_cast<uint32_t>(list->size()) : 0;
    }
    bool GetItemGuid(const void* object, size_t index, MORL_GUID& out) const override {
        const V* list = this->Member(object);
        if (!list || !ItemIndexOk(*list, index, "GetItemGuid")) return false;
        if constexpr (kIsReference<E>) {
            out = (*list)[index].GetGuid();
            return true;
        } else if constexpr (std::is_same_v<E, MORL_GUID>) {
            out = (*list)[index];
            return true;
        }
        return false;
    }
    bool SetItemGuid(void* object, size_t index, const MORL_GUID& value, uint32_t tag) const override {
        V* list = this->Member(object);
        if (!list || !ItemIndexOk(*list, index, "SetItemGuid")) return false;
        return StoreGuid((*list)[index], value, tag);
    }
    bool InsertItemGuid(void* object, size_t index, const MORL_GUID& value, uint32_t tag) const override {
        V* list = this->Member(object);
        if (!list || !InsertIndexOk(*list, index, "InsertItemGuid")) return false;
        E item{};
        if (!StoreGuid(item, value, tag)) return false;
        list->insert(list->begin() + index, std::move(item));
        return true;
    }

private:
    static constexpr uint32_t kReserveLimit = 1024;

    bool ItemIndexOk(const V& list, size_t index, const char* operation) const {
        return index < list.size() || RefuseListIndex(*this, operation, index, list.size());
    }
    // Inserts take the count itself: the item goes to the end.
    bool InsertIndexOk(const V& list, size_t index, const char* operation) const {
        return index <= list.size() || RefuseListIndex(*this, operation, index, list.size());
    }

    // Reads count items into a fresh list; the field takes it only whole.
    uint32_t LoadItems(void* object, IStreamReader& reader, uint32_t count, uint32_t reserve, uint32_t bytes) const {
        V loaded;
        loaded.reserve(reserve);
        for (uint32_t i = 0; i < count; ++i) {
            E item{};
            if (!LoadBinaryValue(reader, item, bytes)) {
                ReportTruncatedList(*this, count, i);
                if (V* list = this->Member(object)) list->clear();
                return bytes;
            }
            loaded.push_back(std::move(item));
        }
        if (V* list = this->Member(object)) *list = std::move(loaded);
        return bytes;
    }

    static bool StoreGuid(E& item, const MORL_GUID& value, uint32_t tag) {
        if constexpr (kIsReference<E>) {
            item.SetGuid(value);
            item.SetTag(tag);
            return true;
        } else if constexpr (std::is_same_v<E, MORL_GUID>) {
            (void)tag;
            item = value;
            return true;
        } else {
            (void)item;
            (void)value;
            (void)tag;
            return false;
        }
    }

    cClassVectorFieldImpl(const std::string& group, const std::string& name, uint16_t offset, uint16_t innerOffset)
        : Base(group, name, offset, innerOffset) {}

    // Clears the list, then converts every text between "|" separators; the
    // empty text gives one element converted from the empty text. Lists of
    // unsigned shorts (index tables such as exclusion maps) skip empty
    // pieces instead, so that the empty text reads back as the empty list.
    bool Parse(void* object, const std::string& text, uint32_t tag, const GuidMap* map) const {
        V* list = this->Member(object);
        if (!list) return false;
        list->clear();
        constexpr bool kSkipEmptyPieces = std::is_same_v<E, uint16_t>;
        size_t start = 0;
        for (;;) {
            const size_t bar = text.find('|', start);
            const size_t end = bar == std::string::npos ? text.size() : bar;
            if (!kSkipEmptyPieces || end > start) {
                E item{};
                ParseElement(text.substr(start, end - start), item, tag, map);
                list->push_back(std::move(item));
            }
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        return true;
    }
};

// One masked bit of an unsigned short or unsigned int member. The binary
// forms store the whole word instead, so bit fields never store themselves.
template <class T, int N>
class cClassFlagFieldImpl final : public cClassSimpleFieldImplBase<T, N, 1> {
    using Base = cClassSimpleFieldImplBase<T, N, 1>;
    static_assert(std::is_same_v<T, uint16_t> || std::is_same_v<T, uint32_t>, "bit fields live on unsigned words");

public:
    static std::shared_ptr<cClassFlagFieldImpl> Create(const std::string& group, const std::string& name,
                                                       uint16_t offset, uint32_t mask) {
        return CClassField::Wrap(new cClassFlagFieldImpl(group, name, offset, mask));
    }

    bool GetDefault() const { return m_Default; }

    bool IsDefault(const void* object) const override {
        const T* word = this->Member(object);
        return !word || IsSet(*word) == m_Default;
    }
    bool EqualsVariant(const void* object, const IVariant* variant) const override {
        const T* word = this->Member(object);
        if (!word) return true;
        bool value = false;
        return variant && variant->GetAsBool(&value) && value == IsSet(*word);
    }
    bool EqualsOther(const void* object, const CClassField* field, const void* otherObject) const override {
        if (field != this || !object || !otherObject) return false;
        const T* a = this->Member(object);
        const T* b = this->Member(otherObject);
        return a && b && (static_cast<uint32_t>(*a) & this->m_Mask) == (static_cast<uint32_t>(*b) & this->m_Mask);
    }
    // A bool holding the bit, from a ring of sixteen: callers copy it at once.
    void* GetValueAddress(void* object) const override {
        const T* word = this->Member(object);
        if (!word) return nullptr;
        return NextRingSlot(IsSet(*word));
    }
    bool SetValue(void* object, const void* value, uint32_t) const override {
        T* word = this->Member(object);
        if (!word || !value) return false;
        Assign(*word, *static_cast<const bool*>(value));
        return true;
    }
    bool IsMemberSet(const void* object) const override {
        const T* word = this->Member(object);
        if (!word || (this->m_Flags & kFieldUnusedMember)) return true;
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(word);
        for (size_t i = 0; i < sizeof(T); ++i)
            if (bytes[i] != 0xFE) return true;
        return false;
    }
    bool SetFromVariant(void* object, const IVariant* variant, uint32_t) const override {
        T* word = this->Member(object);
        bool value = false;
        if (!word || !variant || !variant->GetAsBool(&value)) return false;
        Assign(*word, value);
        return true;
    }
    bool FromString(void* object, const std::string& text, uint32_t tag, const GuidMap&) const override {
        return FromString(object, text, tag);
    }
    bool FromString(void* object, const std::string& text, uint32_t) const override {
        T* word = this->Member(object);
        if (!word) return false;
        Assign(*word, TextToBool(text.c_str()));
        return true;
    }
    std::shared_ptr<CVariant> CreateVariant(void* object) const override {
        T* word = this->Member(object);
        if (!word) return std::shared_ptr<CVariant>();
        return std::make_shared<CFlagVariantImpl<T>>(word, this->m_Mask);
    }
    bool ToString(const void* object, std::string& out) const override {
        const T* word = this->Member(object);
        if (!word) return false;
        out.assign(1, IsSet(*word) ? '1' : '0');
        return true;
    }
    std::shared_ptr<IValue> CreateValue() const override { return std::make_shared<CSimpleValue<bool>>(); }
    bool StoreDefault(const void* prototype) override {
        const T* word = this->Member(prototype);
        if (!word) return false;
        m_Default = IsSet(*word);
        return true;
    }
    uint32_t Load(void*, IStreamReader&) const override { return 0; }
    uint32_t Save(const void*, IStreamWriter&) const override { return 0; }
    void AddToDigest(Sha1& digest) const override {
        CClassField::AddToDigest(digest);
        const uint8_t bit = m_Default ? 1 : 0;
        digest.Update(&bit, 1);
    }

private:
    cClassFlagFieldImpl(const std::string& group, const std::string& name, uint16_t offset, uint32_t mask)
        : Base(group, name, offset, 0) {
        this->m_Mask = mask;
        this->m_Flags |= kFieldNoBinary;
    }
    bool IsSet(T word) const { return (static_cast<uint32_t>(word) & this->m_Mask) != 0; }
    void Assign(T& word, bool on) const { word = static_cast<T>(on ? (word | this->m_Mask) : (word & ~this->m_Mask)); }

    bool m_Default = false;
};

template <class T>
inline constexpr bool kIsStdVector = false;
template <class E, class A>
inline constexpr bool kIsStdVector<std::vector<E, A>> = true;

template <class T, int N>
FieldPtr CreateField(const char* group, const char* name, uint16_t offset, uint16_t innerOffset) {
    if constexpr (kIsStdVector<T>)
        return cClassVectorFieldImpl<T, N>::Create(group, name, offset, innerOffset);
    else
        return cClassSimpleFieldImpl<T, N>::Create(group, name, offset, innerOffset);
}

template <class T>
FieldPtr CreateBitField(const char* group, const char* name, uint16_t offset, uint32_t mask) {
    return cClassFlagFieldImpl<T, 1>::Create(group, name, offset, mask);
}

// The families of the basic types are compiled once, in the core; class
// definition files only call them.
#define ZK_FIELD_SIMPLE_TYPES(X)                                                                             \
    X(bool)                                                                                                  \
    X(int16_t)                                                                                               \
    X(uint16_t)                                                                                              \
    X(int32_t) X(uint32_t) X(float) X(double) X(std::string) X(vec2) X(vec2i) X(vec3) X(color) X(quaternion) \
        X(MORL_GUID)
#define ZK_FIELD_LIST_TYPES(X) \
    X(int32_t) X(uint32_t) X(uint16_t) X(float) X(char) X(std::string) X(vec2) X(color) X(MORL_GUID)

#ifndef ZK_FIELD_IMPL_INSTANTIATE
#define ZK_EXTERN_SIMPLE_FIELD(T)                      \
    extern template class cClassSimpleFieldImpl<T, 1>; \
    extern template FieldPtr CreateField<T, 1>(const char*, const char*, uint16_t, uint16_t);
#define ZK_EXTERN_LIST_FIELD(T)                                     \
    extern template class cClassVectorFieldImpl<std::vector<T>, 1>; \
    extern template FieldPtr CreateField<std::vector<T>, 1>(const char*, const char*, uint16_t, uint16_t);
ZK_FIELD_SIMPLE_TYPES(ZK_EXTERN_SIMPLE_FIELD)
ZK_FIELD_LIST_TYPES(ZK_EXTERN_LIST_FIELD)
extern template class cClassSimpleFieldImpl<vec2, 2>;
extern template FieldPtr CreateField<vec2, 2>(const char*, const char*, uint16_t, uint16_t);
extern template class cClassFlagFieldImpl<uint16_t, 1>;
extern template class cClassFlagFieldImpl<uint32_t, 1>;
extern template FieldPtr CreateBitField<uint16_t>(const char*, const char*, uint16_t, uint32_t);
extern template FieldPtr CreateBitField<uint32_t>(const char*, const char*, uint16_t, uint32_t);
#undef ZK_EXTERN_SIMPLE_FIELD
#undef ZK_EXTERN_LIST_FIELD
#endif

}  // namespace zk
