#pragma once
// Properties: one field bound to one object, the handle the editor's property
// grid, pickers, console and property-changing actions work with. A property
// knows its object and field only weakly; setting a value converts it through
// a variant, writes it through the field and tells the object which field
// changed. Operations asked of the wrong kind of property answer false, 0,
// nothing or empty.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Guid.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <memory>
#include <string>

namespace zk {

class CDropDownList;
class CRttiClass;
class CVariant;
class IVariant;

// Decides whether a class may be the target of an object-reference field.
class IClassChecker {
public:
    virtual ~IClassChecker() = default;
    virtual bool Check(const ClassTypeInfoPtr& type) = 0;
};

class IProperty {
public:
    virtual ~IProperty() = default;
    virtual std::shared_ptr<CRttiClass> GetObject() = 0;
    virtual const std::string& GetName() = 0;
    virtual int32_t GetKind() = 0;
    virtual const std::string& GetCategory() = 0;
    virtual const std::string& GetGroup() = 0;
    virtual std::string GetObjectClassName() = 0;
    virtual const std::string& GetDescription() = 0;
    virtual const std::string& GetFullName() = 0;

    // Simple properties: the value converted to the asked type, when valid.
    virtual void GetColor(color& out) = 0;
    virtual void GetQuaternion(quaternion& out) = 0;
    virtual void GetVec3(vec3& out) = 0;
    virtual void GetVec2i(vec2i& out) = 0;
    virtual void GetVec2(vec2& out) = 0;
    virtual void GetGuid(MORL_GUID& out) = 0;
    virtual void GetString(std::string& out) = 0;
    virtual void GetDouble(double& out) = 0;
    virtual void GetFloat(float& out) = 0;
    virtual void GetUInt32(uint32_t& out) = 0;
    virtual void GetInt32(int32_t& out) = 0;
    virtual void GetBool(bool& out) = 0;

    // Simple properties: the value through a temporary variant of its type.
    virtual bool SetColor(const color& value) = 0;
    virtual bool SetQuaternion(const quaternion& value) = 0;
    virtual bool SetVec3(const vec3& value) = 0;
    virtual bool SetVec2i(const vec2i& value) = 0;
    virtual bool SetVec2(const vec2& value) = 0;
    virtual bool SetGuid(const MORL_GUID& value) = 0;
    virtual bool SetString(const std::string& value) = 0;
    virtual bool SetString(const char* value) = 0;
    virtual bool SetDouble(double value) = 0;
    virtual bool SetFloat(float value) = 0;
    virtual bool SetUInt32(uint32_t value) = 0;
    virtual bool SetInt32(int32_t value) = 0;
    virtual bool SetBool(bool value) = 0;
    virtual bool SetFromVariant(const std::shared_ptr<CVariant>& variant) = 0;

    // List properties: the field's list operations on the object; changes
    // that succeed tell the object.
    virtual bool GetItemGuid(size_t index, MORL_GUID& out) = 0;
    virtual bool GetItem(size_t index, void* out) = 0;
    virtual bool GetItemAsString(size_t index, std::string& out) = 0;
    virtual bool SetItemGuid(size_t index, const MORL_GUID& value) = 0;
    virtual bool SetItem(size_t index, const void* value) = 0;
    virtual bool SetItemFromString(size_t index, const std::string& text) = 0;
    virtual bool InsertItemGuid(size_t index, const MORL_GUID& value) = 0;
    virtual bool InsertItem(size_t index, const void* value) = 0;
    virtual bool InsertEmptyItem(size_t index) = 0;
    virtual bool RemoveItem(size_t index) = 0;
    virtual bool MoveItemDown(size_t index) = 0;
    virtual bool MoveItemUp(size_t index) = 0;
    virtual bool Resize(size_t count) = 0;
    virtual bool RemoveLastItem() = 0;

    virtual bool IsTextSubtype4() = 0;   // resource name
    virtual bool IsTextSubtype16() = 0;  // font name
    virtual bool IsTextSubtype8() = 0;   // displayed text
    virtual bool HasFlags(uint32_t mask) = 0;
    virtual bool IsList() = 0;
    virtual uint32_t GetFlags() = 0;
    virtual int32_t GetTypeCode() = 0;
    virtual FieldPtr GetField() = 0;
    // A copy of the current value (simple properties).
    virtual std::shared_ptr<CVariant> GetVariant() = 0;
    virtual void NotifyChanged() = 0;
    virtual uint32_t GetCount() = 0;
    virtual bool SetFromText(const std::string& text) = 0;

    // The same getters returning the value (defaults when not answered).
    virtual int32_t GetInt32() = 0;
    virtual float GetFloat() = 0;
    virtual double GetDouble() = 0;
    virtual bool GetBool() = 0;
    virtual std::string GetString() = 0;
    // A static record overwritten by every call.
    virtual const MORL_GUID* GetGuid() = 0;
    virtual vec2 GetVec2() = 0;
    virtual vec2i GetVec2i() = 0;
    virtual vec3 GetVec3() = 0;
    virtual color GetColor() = 0;

    virtual bool IsFlag1() = 0;
    virtual bool HasChoices() = 0;
    virtual std::shared_ptr<CDropDownList> GetChoices() = 0;
    virtual void SelectChoice(int32_t index) = 0;
    virtual uint8_t GetPrecision() = 0;
    virtual float GetStep() = 0;
    virtual float GetMinimum() = 0;
    virtual float GetMaximum() = 0;
    // Degrees per radian for angle fields, else 1.
    virtual float GetDisplayScale() = 0;
    virtual const std::string& GetFileFilter() = 0;
    virtual bool IsDefault() = 0;
    virtual const std::string& GetExtraText() = 0;
    virtual bool AcceptsClass(IClassChecker& checker) = 0;
    virtual ClassTypeInfoPtr GetReferenceClass() = 0;
    // How the editor shows the property (two flags). Only the editor's own
    // property classes act on it.
    virtual void SetEditorState(bool first, bool second) = 0;
};

class cFieldPropertyBase : public IProperty {
public:
    std::shared_ptr<CRttiClass> GetObject() override { return m_Object.lock(); }
    const std::string& GetName() override;
    int32_t GetKind() override;
    const std::string& GetCategory() override;
    const std::string& GetGroup() override;
    std::string GetObjectClassName() override;
    const std::string& GetDescription() override;
    const std::string& GetFullName() override;

    void GetColor(color& out) override { Read(&IVariantGetters::Color, &out); }
    void GetQuaternion(quaternion& out) override { Read(&IVariantGetters::Quaternion, &out); }
    void GetVec3(vec3& out) override { Read(&IVariantGetters::Vec3, &out); }
    void GetVec2i(vec2i& out) override { Read(&IVariantGetters::Vec2i, &out); }
    void GetVec2(vec2& out) override { Read(&IVariantGetters::Vec2, &out); }
    void GetGuid(MORL_GUID& out) override { Read(&IVariantGetters::Guid, &out); }
    void GetString(std::string& out) override;
    void GetDouble(double& out) override { Read(&IVariantGetters::Double, &out); }
    void GetFloat(float& out) override { Read(&IVariantGetters::Float, &out); }
    void GetUInt32(uint32_t& out) override { Read(&IVariantGetters::UInt32, &out); }
    void GetInt32(int32_t& out) override { Read(&IVariantGetters::Int32, &out); }
    void GetBool(bool& out) override { Read(&IVariantGetters::Bool, &out); }

    bool SetColor(const color& value) override;
    bool SetQuaternion(const quaternion& value) override;
    bool SetVec3(const vec3& value) override;
    bool SetVec2i(const vec2i& value) override;
    bool SetVec2(const vec2& value) override;
    bool SetGuid(const MORL_GUID& value) override;
    bool SetString(const std::string& value) override;
    bool SetString(const char* value) override { return SetString(std::string(value ? value : "")); }
    bool SetDouble(double value) override;
    bool SetFloat(float value) override;
    bool SetUInt32(uint32_t value) override;
    bool SetInt32(int32_t value) override;
    bool SetBool(bool value) override;
    bool SetFromVariant(const std::shared_ptr<CVariant>& variant) override;

    bool GetItemGuid(size_t, MORL_GUID&) override { return false; }
    bool GetItem(size_t, void*) override { return false; }
    bool GetItemAsString(size_t, std::string&) override { return false; }
    bool SetItemGuid(size_t, const MORL_GUID&) override { return false; }
    bool SetItem(size_t, const void*) override { return false; }
    bool SetItemFromString(size_t, const std::string&) override { return false; }
    bool InsertItemGuid(size_t, const MORL_GUID&) override { return false; }
    bool InsertItem(size_t, const void*) override { return false; }
    bool InsertEmptyItem(size_t) override { return false; }
    bool RemoveItem(size_t) override { return false; }
    bool MoveItemDown(size_t) override { return false; }
    bool MoveItemUp(size_t) override { return false; }
    bool Resize(size_t) override { return false; }
    bool RemoveLastItem() override { return false; }

    bool IsTextSubtype4() override { return IsTextWith(kFieldResourceName); }
    bool IsTextSubtype16() override { return IsTextWith(kFieldFontName); }
    bool IsTextSubtype8() override { return IsTextWith(kFieldDisplayedText); }
    bool HasFlags(uint32_t mask) override { return (GetFlags() & mask) != 0; }
    bool IsList() override;
    uint32_t GetFlags() override;
    int32_t GetTypeCode() override;
    FieldPtr GetField() override { return m_Field.lock(); }
    std::shared_ptr<CVariant> GetVariant() override { return std::shared_ptr<CVariant>(); }
    void NotifyChanged() override;
    uint32_t GetCount() override { return 0; }
    bool SetFromText(const std::string&) override { return false; }

    int32_t GetInt32() override;
    float GetFloat() override;
    double GetDouble() override;
    bool GetBool() override;
    std::string GetString() override;
    const MORL_GUID* GetGuid() override;
    vec2 GetVec2() override;
    vec2i GetVec2i() override;
    vec3 GetVec3() override;
    color GetColor() override;

    bool IsFlag1() override { return (GetFlags() & kFieldFlag1) != 0; }
    bool HasChoices() override { return GetChoiceCount() != 0; }
    std::shared_ptr<CDropDownList> GetChoices() override { return std::shared_ptr<CDropDownList>(); }
    // No field property offers choices of its own (providers build them),
    // so there is never an entry to select.
    void SelectChoice(int32_t) override {}
    uint8_t GetPrecision() override;
    float GetStep() override;
    float GetMinimum() override;
    float GetMaximum() override;
    float GetDisplayScale() override;
    const std::string& GetFileFilter() override;
    bool IsDefault() override;
    const std::string& GetExtraText() override;
    bool AcceptsClass(IClassChecker& checker) override;
    ClassTypeInfoPtr GetReferenceClass() override;
    // The running game has no property grid to tell.
    void SetEditorState(bool, bool) override {}

    // The member as text (simple properties).
    virtual bool GetText(std::string&) { return false; }
    virtual int32_t GetChoiceCount() { return 0; }
    bool IsValid() const { return !m_Object.expired(); }
    // True when other is a field property whose field and object hold an
    // equal value.
    virtual bool EqualsProperty(const std::shared_ptr<IProperty>& other);
    virtual void RemapReferences(const GuidMap& map);
    virtual bool InsertFromText(size_t, const std::string&) { return false; }

    // Binds the property; CRttiClass::CreateProperty calls it.
    void Bind(const std::shared_ptr<cFieldPropertyBase>& self, const std::shared_ptr<CRttiClass>& object,
              const FieldPtr& field);

protected:
    // Member pointers into the variant's conversions, so the getters share
    // one body.
    struct IVariantGetters {
        static bool Color(const IVariant& v, void* out);
        static bool Quaternion(const IVariant& v, void* out);
        static bool Vec3(const IVariant& v, void* out);
        static bool Vec2i(const IVariant& v, void* out);
        static bool Vec2(const IVariant& v, void* out);
        static bool Guid(const IVariant& v, void* out);
        static bool String(const IVariant& v, void* out);
        static bool Double(const IVariant& v, void* out);
        static bool Float(const IVariant& v, void* out);
        static bool UInt32(const IVariant& v, void* out);
        static bool Int32(const IVariant& v, void* out);
        static bool Bool(const IVariant& v, void* out);
    };
    using Getter = bool (*)(const IVariant&, void*);

    // The bound variant of a simple property; null for the base and lists.
    virtual const IVariant* GetBoundVariant() const { return nullptr; }
    virtual bool SetFromVariantRaw(const IVariant*) { return false; }
    bool Read(Getter getter, void* out);
    bool IsTextWith(uint32_t flag);
    // The hierarchy's instance number, which reference fields keep as tag.
    uint32_t GetTag(const std::shared_ptr<CRttiClass>& object) const;

    std::weak_ptr<cFieldPropertyBase> m_Self;
    std::weak_ptr<CRttiClass> m_Object;
    std::weak_ptr<CClassField> m_Field;
};

// The property of a simple or bit field.
class cFieldProperty final : public cFieldPropertyBase {
public:
    std::shared_ptr<CVariant> GetVariant() override;
    bool GetText(std::string& out) override;
    bool SetFromText(const std::string& text) override { return SetString(text); }
    // Unchanged values succeed without telling the object.
    bool SetFromVariant(const IVariant* variant);
    using cFieldPropertyBase::SetFromVariant;

    void SetBoundVariant(const std::shared_ptr<CVariant>& variant) { m_Variant = variant; }

protected:
    const IVariant* GetBoundVariant() const override;
    bool SetFromVariantRaw(const IVariant* variant) override { return SetFromVariant(variant); }

private:
    std::shared_ptr<CVariant> m_Variant;
};

// The property of a list field.
class cVectorFieldProperty final : public cFieldPropertyBase {
public:
    bool GetItemGuid(size_t index, MORL_GUID& out) override;
    bool GetItem(size_t index, void* out) override;
    bool GetItemAsString(size_t index, std::string& out) override;
    bool SetItemGuid(size_t index, const MORL_GUID& value) override;
    bool SetItem(size_t index, const void* value) override;
    bool SetItemFromString(size_t index, const std::string& text) override;
    bool InsertItemGuid(size_t index, const MORL_GUID& value) override;
    bool InsertItem(size_t index, const void* value) override;
    bool InsertEmptyItem(size_t index) override;
    bool RemoveItem(size_t index) override;
    bool MoveItemDown(size_t index) override;
    bool MoveItemUp(size_t index) override;
    bool Resize(size_t count) override;
    bool RemoveLastItem() override;
    uint32_t GetCount() override;
    bool SetFromText(const std::string& text) override;
    void GetString(std::string& out) override;
    std::string GetString() override;
    bool InsertFromText(size_t index, const std::string& text) override;

private:
    // Runs one list change on the live object and tells it on success.
    template <class Change>
    bool Modify(Change change);
};

}  // namespace zk
