#pragma once
// A field: one reflected data member of a reflected class, described by name,
// group, value type and byte offset, with its editor metadata, flags and the
// default taken from the class's prototype. The typed families live in
// Include/RTTI/ClassFieldImpl.h; this base is also the plain field that has
// no value (editor-only entries).
//
// "object" below is the start of an object of the owning class.

#include "Core/Source/RTTI/FunctionType.h"
#include "Core/Source/RTTI/Guid.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace zk {

class CClassTypeInfo;
class CDropDownList;
class CVariant;
class IValue;
class IVariant;
class IStreamReader;
class IStreamWriter;
class Sha1;

// Old identity to new identity, as loads and clones build it.
using GuidMap = std::map<MORL_GUID, MORL_GUID>;
using DropDownProvider = std::shared_ptr<CDropDownList> (*)();

enum EFieldFlags : uint32_t {
    kFieldFlag1 = 0x01,         // reported by properties; integer words that also carry bit fields
    kFieldAngle = 0x02,         // radians; shown in degrees
    kFieldResourceName = 0x04,  // text subtypes (editor kinds 12, 14, 13)
    kFieldDisplayedText = 0x08,
    kFieldFontName = 0x10,
    kFieldMarked = 0x20,       // drop-downs, lists, fields of marked classes
    kFieldNamedValues = 0x40,  // chosen from named values; given with an empty provider
    kFieldDropDown = 0x80,
    kFieldNoXmlLoad = 0x400,
    kFieldNoXmlSave = 0x800,
    kFieldNoBinary = 0x1000,
    kFieldNotStored = 0x1C00,
    kFieldAlwaysSaved = 0x2000,     // saved even when default; exempt from the default check
    kFieldImageName = 0x20000,      // an image name or list of them, for the editor's previews
    kFieldCommandButton = 0x80000,  // a plain field shown as a button; pressing it reports its change
    kFieldUnusedMember = 0x1000000,
    kFieldEditorPresentation = 0x2000000,  // stored for the editor; no meaning in the game
    kFieldStorageKind3 = 0x1001C20,
};

// The file-picker filter of fields that name an image.
inline constexpr const char* kImageFileFilter =
    "PNG (*.png);; JPG (*.jpg *.jpeg);; DDS (*.dds);; MORL image (*.morlimage);;All image formats (*.dds *.jpg "
    "*.jpeg *.png)";

// The file-picker filter of fields that name a sound: a sound script or a
// WAV sample.
inline constexpr const char* kSoundFileFilter = "Sounds (*.snd *.wav);; Sound script (*.snd);; WAV (*.wav)";

enum EEditorKind : int32_t {
    kEditorNone = 0,
    kEditorDropDown = 1,
    kEditorInteger = 2,
    kEditorFloat = 3,
    kEditorDouble = 4,
    kEditorBool = 5,
    kEditorText = 6,
    kEditorReference = 7,
    kEditorVec2 = 8,
    kEditorVec3 = 9,
    kEditorQuaternion = 10,
    kEditorColor = 11,
    kEditorResourceName = 12,
    kEditorFontName = 13,
    kEditorDisplayedText = 14,
    kEditorList = 0x80,
};

class CClassField {
public:
    static constexpr float kFloatLimit = 3.4028235e38f;

    // A plain field (no value type): flags 0x1C00 after InitField.
    static std::shared_ptr<CClassField> Create(const std::string& group, const std::string& name);
    virtual ~CClassField();
    CClassField(const CClassField&) = delete;
    CClassField& operator=(const CClassField&) = delete;

    virtual bool IsVector() const { return false; }
    virtual bool IsDefault(const void* object) const;
    virtual bool EqualsVariant(const void* object, const IVariant* variant) const;
    virtual bool EqualsOther(const void* object, const CClassField* field, const void* otherObject) const;
    virtual void* GetValueAddress(void* object) const;
    // Lists take a whole vector; object references also set the tag word.
    virtual bool SetValue(void* object, const void* value, uint32_t tag) const;
    virtual void RemapReferences(void* object, const GuidMap& map) const;
    virtual bool IsMemberSet(const void* object) const;
    virtual bool SetFromVariant(void* object, const IVariant* variant, uint32_t tag) const;
    virtual bool FromString(void* object, const std::string& text, uint32_t tag, const GuidMap& map) const;
    virtual bool FromString(void* object, const std::string& text, uint32_t tag) const;
    virtual std::shared_ptr<CVariant> CreateVariant(void* object) const;
    virtual bool ToString(const void* object, std::string& out) const;
    virtual std::shared_ptr<IValue> CreateValue() const;
    virtual bool StoreDefault(const void* prototype);
    // Binary value form; the results are the bytes moved.
    virtual uint32_t Load(void* object, IStreamReader& reader) const;
    virtual uint32_t LoadElement(void* object, IStreamReader& reader) const;
    virtual uint32_t Save(const void* object, IStreamWriter& writer) const;
    // Load of a stored value known to take `size` bytes: a list whose count
    // cannot fit them is refused before anything is allocated for it.
    virtual uint32_t LoadStored(void* object, IStreamReader& reader, uint32_t size) const;

    // List operations. Indices must lie inside the list (insertions: at most
    // the count) and RemoveLastItem needs an item; otherwise the operation
    // logs a warning, changes nothing and answers false (the editor and the
    // console reach them with indices from outside). Items stored from
    // outside take the tag (references: as their tag word, cache emptied).
    virtual bool InsertEmptyItem(void* object, size_t index) const;
    virtual bool InsertItemFromString(void* object, size_t index, const std::string& text, uint32_t tag) const;
    virtual bool InsertItem(void* object, size_t index, const void* value, uint32_t tag) const;
    virtual bool AddItemFromString(void* object, const std::string& text, uint32_t tag) const;
    virtual bool AddItem(void* object, const void* value, uint32_t tag) const;
    virtual bool SetItemFromString(void* object, size_t index, const std::string& text, uint32_t tag) const;
    virtual bool SetItem(void* object, size_t index, const void* value, uint32_t tag) const;
    virtual bool GetItemAsString(const void* object, size_t index, std::string& out) const;
    virtual bool GetItem(const void* object, size_t index, void* out) const;
    virtual bool RemoveLastItem(void* object) const;
    virtual bool Resize(void* object, size_t count) const;
    virtual bool RemoveItem(void* object, size_t index) const;
    virtual bool MoveItemDown(void* object, size_t index) const;  // swap with the next one
    virtual bool MoveItemUp(void* object, size_t index) const;    // swap with the previous one
    virtual uint32_t GetItemCount(const void* object) const;
    // Lists of identities or object references: an element as its 20-byte
    // record (references set the tag when storing).
    virtual bool GetItemGuid(const void* object, size_t index, MORL_GUID& out) const;
    virtual bool SetItemGuid(void* object, size_t index, const MORL_GUID& value, uint32_t tag) const;
    virtual bool InsertItemGuid(void* object, size_t index, const MORL_GUID& value, uint32_t tag) const;

    // Name, group, type code and (simple and bit fields) the default's bytes.
    virtual void AddToDigest(Sha1& digest) const;
    // Resolves the value type and derives kind, type code and flags.
    virtual bool InitField();
    // The member's address (a bit field's whole word).
    virtual void* GetStorageAddress(void* object) const;

    const STypeDescriptor& GetValueType() const { return m_ValueType; }
    uint32_t GetFlags() const { return m_Flags; }
    bool HasFlags(uint32_t mask) const { return (m_Flags & mask) != 0; }
    void AddFlags(uint32_t flags) { m_Flags |= flags; }
    int32_t GetEditorKind() const { return m_EditorKind; }
    void SetEditorKind(int32_t kind) { m_EditorKind = kind; }
    int32_t GetTypeCode() const { return m_TypeCode; }
    uint32_t GetSerial() const { return m_Serial; }
    // The last serial handed out; chunk-stream savers size their tables by it.
    static uint32_t GetSerialCounter();
    uint32_t GetMask() const { return m_Mask; }
    uint32_t GetNameHash() const { return m_NameHash; }
    uint32_t GetFullNameHash() const { return m_FullNameHash; }
    uint32_t GetReservedSize() const { return m_ReservedSize; }
    float GetStep() const { return m_Step; }
    float GetMinimum() const { return m_Minimum; }
    float GetMaximum() const { return m_Maximum; }
    uint16_t GetOffset() const { return m_Offset; }
    uint16_t GetInnerOffset() const { return m_InnerOffset; }
    uint16_t GetIndex() const { return m_Index; }
    uint8_t GetPrecision() const { return m_Precision; }
    uint8_t GetStorageKind() const { return m_StorageKind; }
    const std::string& GetName() const { return m_Name; }
    const std::string& GetGroup() const { return m_Group; }
    const std::string& GetFullName() const { return m_FullName; }
    const std::string& GetCategory() const { return m_Category; }
    const std::string& GetDescription() const { return m_Description; }
    const std::string& GetFileFilter() const { return m_FileFilter; }
    const std::string& GetExtraText() const { return m_ExtraText; }
    DropDownProvider GetDropDownProvider() const { return m_DropDownProvider; }
    std::shared_ptr<CClassTypeInfo> GetOwner() const { return m_Owner.lock(); }
    CClassTypeInfo* GetOwnerRaw() const { return m_OwnerRaw; }
    std::shared_ptr<CClassField> GetSelf() const { return m_Self.lock(); }

    void SetCategory(const std::string& text) { m_Category = text; }
    void SetDescription(const std::string& text) { m_Description = text; }
    void SetFileFilter(const std::string& text) { m_FileFilter = text; }
    void SetDropDownProvider(DropDownProvider provider) { m_DropDownProvider = provider; }
    void SetPrecision(uint8_t precision) { m_Precision = precision; }
    void SetStep(float step) { m_Step = step; }
    void SetRange(float minimum, float maximum) {
        m_Minimum = minimum;
        m_Maximum = maximum;
    }
    // A field neither stored nor edited (flags 0x1001C20 at InitField).
    void SetStorageKind(uint8_t kind) { m_StorageKind = kind; }

protected:
    CClassField(const std::string& group, const std::string& name, uint16_t offset, uint8_t storageKind);
    // Wraps a new field in its shared pointer and sets the self reference.
    template <class F>
    static std::shared_ptr<F> Wrap(F* field) {
        std::shared_ptr<F> shared(field);
        shared->m_Self = shared;
        return shared;
    }
    // The kind, code and flag derivation shared by every family.
    void InitCommon(const std::shared_ptr<CTypeInfo>& type);
    // Resolves T's descriptor; logs "Can't init field %s type" when T's type
    // is not registered.
    bool ResolveValueType(int32_t modifier, const std::shared_ptr<CTypeInfo>& type, const char* function);

    STypeDescriptor m_ValueType;
    uint32_t m_Flags = 0;
    int32_t m_EditorKind = 0;
    int32_t m_TypeCode = 0;
    uint32_t m_Serial;
    uint32_t m_Mask = 0;
    uint32_t m_NameHash;
    uint32_t m_FullNameHash;
    uint32_t m_ReservedSize = 4;
    float m_Step = 1.0f;
    float m_Minimum = -kFloatLimit;
    float m_Maximum = kFloatLimit;
    uint16_t m_Offset;
    uint16_t m_InnerOffset = 0;
    uint16_t m_Index = 0;
    uint8_t m_Precision = 2;
    uint8_t m_StorageKind;
    std::string m_Name;
    std::string m_Group;
    std::string m_FullName;
    std::string m_Category;
    std::string m_Description;
    std::string m_FileFilter;
    std::string m_ExtraText;
    DropDownProvider m_DropDownProvider = nullptr;

private:
    friend class CClassTypeInfo;
    std::weak_ptr<CClassTypeInfo> m_Owner;
    CClassTypeInfo* m_OwnerRaw = nullptr;
    std::weak_ptr<CClassField> m_Self;
};

using FieldPtr = std::shared_ptr<CClassField>;

// Modifiers: each takes the field and returns it, so one expression can
// create, add and refine a field; an empty field passes through.
FieldPtr SetFieldCategory(const FieldPtr& field, const std::string& text);
FieldPtr SetFieldDescription(const FieldPtr& field, const std::string& text);
FieldPtr SetFieldFileFilter(const FieldPtr& field, const std::string& text);
FieldPtr SetFieldDropDownProvider(const FieldPtr& field, DropDownProvider provider);
FieldPtr SetFieldPrecision(const FieldPtr& field, uint8_t precision);
FieldPtr SetFieldStep(const FieldPtr& field, float step);
FieldPtr SetFieldRange(const FieldPtr& field, float minimum, float maximum);
// Text subtype bits pick the editor kind of text fields and are dropped for
// other fields; 0x80 makes a drop-down; the rest is ORed in.
FieldPtr ApplyFieldFlags(const FieldPtr& field, uint32_t flags);

// A static reference to one field, recognised by the field's serial.
class CFieldRef {
public:
    void Assign(const FieldPtr& field);
    FieldPtr Get() const { return m_Field.lock(); }
    bool Is(const FieldPtr& field) const { return field && field->GetSerial() == m_Serial; }
    bool Is(const CClassField* field) const { return field && field->GetSerial() == m_Serial; }

private:
    std::weak_ptr<CClassField> m_Field;
    uint32_t m_Serial = 0;
};

}  // namespace zk
