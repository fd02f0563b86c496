#pragma once
// Drop-down lists: the fixed set of values an editor offers for a field,
// each entry a display label and a value. A field's drop-down provider builds
// one; the editor shows the labels and asks which entry holds the current
// value of the field's property. Most providers list the creatable classes
// below some base class (FillClassDropDownList).

#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/TypeInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class IProperty;

class IDropDownList {
public:
    virtual ~IDropDownList() = default;
    virtual int32_t GetCount() const = 0;
    virtual std::string GetLabel(int32_t index) const = 0;
    // Position of the entry holding the property's value; -1 (logged) when
    // no entry does.
    virtual int32_t GetItemIndex(const std::shared_ptr<IProperty>& property) const = 0;
    virtual int32_t GetIntValue(int32_t index) const = 0;
    virtual std::string GetText(int32_t index) const = 0;
    virtual double GetFloatValue(int32_t index) const = 0;
    virtual void AddGuidItem(const MORL_GUID& value, const std::string& label) = 0;
    virtual void AddFloatItem(double value, const std::string& label) = 0;
    virtual void AddTextItem(const std::string& value, const std::string& label) = 0;
    virtual void AddIntItem(int32_t value, const std::string& label) = 0;
    // Drops every entry; the value type stays.
    virtual void Clear() = 0;
    virtual int32_t GetValueType() const = 0;
    // Whether the editor may take a value typed in instead of a listed one;
    // no list of the engine allows it.
    virtual bool AcceptsFreeText() const = 0;
};

class CDropDownList final : public IDropDownList {
public:
    // A new empty list for a value type code from 5 (int16) to 13 (object
    // reference); any other code is logged and gives empty.
    static std::shared_ptr<CDropDownList> Create(int32_t valueType);

    int32_t GetCount() const override { return static_cast<int32_t>(m_Labels.size()); }
    std::string GetLabel(int32_t index) const override;
    int32_t GetItemIndex(const std::shared_ptr<IProperty>& property) const override;
    int32_t GetIntValue(int32_t index) const override;
    std::string GetText(int32_t index) const override;
    double GetFloatValue(int32_t index) const override;
    void AddGuidItem(const MORL_GUID& value, const std::string& label) override;
    void AddFloatItem(double value, const std::string& label) override;
    void AddTextItem(const std::string& value, const std::string& label) override;
    void AddIntItem(int32_t value, const std::string& label) override;
    void Clear() override;
    int32_t GetValueType() const override { return m_ValueType; }
    bool AcceptsFreeText() const override { return false; }

    explicit CDropDownList(int32_t valueType) : m_ValueType(valueType) {}

private:
    // An entry's index is its position in m_Labels; it matches the position
    // in its typed array as long as the list holds one kind of entry, which
    // is how every provider fills it.
    std::vector<std::string> m_Labels;
    std::vector<int32_t> m_IntValues;
    std::vector<std::string> m_Texts;
    std::vector<double> m_FloatValues;
    std::vector<MORL_GUID> m_GuidValues;
    int32_t m_ValueType;
};

// Adds "..." (no class), then every class of the named class's subtree
// depth first in the registry's class-tree order, skipping abstract classes
// (their descendants still come) and marking deprecated ones " [DEPRECATED]".
// An unknown name leaves "..." alone.
void FillClassDropDownList(IDropDownList& list, const std::string& className);
// A list of the value type (text, 11, unless given) filled as above; empty,
// with the error logged, for a type no list takes.
std::shared_ptr<CDropDownList> CreateClassDropDownList(const std::string& className, int32_t valueType = kValueString);

}  // namespace zk
