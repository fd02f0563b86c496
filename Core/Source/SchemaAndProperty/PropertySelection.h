#pragma once
// A merged property: one field of every object of a selection, edited as
// one. It reads from the first object's property and writes to all of them,
// so the editor's property grid can show a multi-object selection through the
// same interface as a single object.

#include "Core/Source/RTTI/Property.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CPropertySelection final : public IProperty {
public:
    // A merged property belongs to no single object.
    std::shared_ptr<CRttiClass> GetObject() override { return std::shared_ptr<CRttiClass>(); }
    const std::string& GetName() override;
    int32_t GetKind() override;
    const std::string& GetCategory() override;
    const std::string& GetGroup() override;
    std::string GetObjectClassName() override;
    const std::string& GetDescription() override;
    const std::string& GetFullName() override;

    void GetColor(color& out) override;
    void GetQuaternion(quaternion& out) override;
    void GetVec3(vec3& out) override;
    void GetVec2i(vec2i& out) override;
    void GetVec2(vec2& out) override;
    void GetGuid(MORL_GUID& out) override;
    void GetString(std::string& out) override;
    void GetDouble(double& out) override;
    void GetFloat(float& out) override;
    void GetUInt32(uint32_t& out) override;
    void GetInt32(int32_t& out) override;
    void GetBool(bool& out) override;

    // Writes reach every held property; true when each accepted.
    bool SetColor(const color& value) override;
    bool SetQuaternion(const quaternion& value) override;
    bool SetVec3(const vec3& value) override;
    bool SetVec2i(const vec2i& value) override;
    bool SetVec2(const vec2& value) override;
    bool SetGuid(const MORL_GUID& value) override;
    bool SetString(const std::string& value) override;
    bool SetString(const char* value) override;
    bool SetDouble(double value) override;
    bool SetFloat(float value) override;
    bool SetUInt32(uint32_t value) override;
    bool SetInt32(int32_t value) override;
    bool SetBool(bool value) override;
    // Only the first property takes a variant.
    bool SetFromVariant(const std::shared_ptr<CVariant>& variant) override;

    // Of the list operations only element text reads and writes go to the
    // first property; the others are refused.
    bool GetItemGuid(size_t, MORL_GUID&) override { return false; }
    bool GetItem(size_t, void*) override { return false; }
    bool GetItemAsString(size_t index, std::string& out) override;
    bool SetItemGuid(size_t, const MORL_GUID&) override { return false; }
    bool SetItem(size_t, const void*) override { return false; }
    bool SetItemFromString(size_t index, const std::string& text) override;
    bool InsertItemGuid(size_t, const MORL_GUID&) override { return false; }
    bool InsertItem(size_t, const void*) override { return false; }
    bool InsertEmptyItem(size_t) override { return false; }
    bool RemoveItem(size_t) override { return false; }
    bool MoveItemDown(size_t) override { return false; }
    bool MoveItemUp(size_t) override { return false; }
    bool Resize(size_t) override { return false; }
    bool RemoveLastItem() override { return false; }

    bool IsTextSubtype4() override;
    bool IsTextSubtype16() override;
    bool IsTextSubtype8() override;
    bool HasFlags(uint32_t mask) override;
    bool IsList() override;
    uint32_t GetFlags() override;
    int32_t GetTypeCode() override;
    FieldPtr GetField() override;
    std::shared_ptr<CVariant> GetVariant() override;
    void NotifyChanged() override;
    // The first property's count; all ones without properties.
    uint32_t GetCount() override;
    bool SetFromText(const std::string& text) override;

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

    bool IsFlag1() override;
    bool HasChoices() override;
    std::shared_ptr<CDropDownList> GetChoices() override;
    void SelectChoice(int32_t index) override;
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
    // Passed on to every held property, in selection order.
    void SetEditorState(bool first, bool second) override;

    // The held properties, one per selected object, in selection order.
    int32_t GetPropertyCount() const { return static_cast<int32_t>(m_Properties.size()); }
    std::shared_ptr<IProperty> GetHeldProperty(int32_t index) const;
    // The selected objects disagree: some held property after the first
    // holds another value than the first. False with fewer than two.
    bool HasDifferentValues();
    // Every held property shows the same text, byte for byte; false
    // without properties.
    bool HaveSameText();

    // The class that declares the field, from the first held property.
    ClassTypeInfoPtr GetDeclaringClass() const { return m_DeclaringClass.lock(); }

    // Selection bookkeeping.
    void AddProperty(const std::shared_ptr<IProperty>& property) { m_Properties.push_back(property); }
    // Drops the properties of the object and of objects that are gone.
    void RemoveObjectProperties(const CRttiClass* object);
    void UpdateDeclaringClass();

private:
    IProperty* First() const { return m_Properties.empty() ? nullptr : m_Properties.front().get(); }
    template <class Write>
    bool WriteAll(Write write);

    std::vector<std::shared_ptr<IProperty>> m_Properties;
    std::weak_ptr<CClassTypeInfo> m_DeclaringClass;
    // Kept for the editor's tools that serialise access; no operation here
    // takes it.
    Mutex m_Lock;
};

}  // namespace zk
