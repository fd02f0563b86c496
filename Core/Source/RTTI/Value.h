#pragma once
// Values: free-standing holders of one value (CSimpleValue) or one list
// (CVectorValue) of a field's type, created empty by the field, filled from a
// member, from text or from another value, and copied. The tag that SetValue
// and FromString take is the tag word every object reference set from
// outside gets (its cache emptied); other types ignore it.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ValueText.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace zk {

class IValue {
public:
    virtual ~IValue() = default;
    // Copies a T (a whole vector for lists) from the address.
    virtual bool SetValue(const void* value, uint32_t tag) = 0;
    virtual void* GetAddress() = 0;
    virtual std::shared_ptr<IValue> Clone() const = 0;
    // Object references take their entry in the map and drop their caches;
    // other values ignore it.
    virtual void RemapReferences(const GuidMap& map) = 0;
    virtual bool FromString(const std::string& text, uint32_t tag) = 0;
    virtual bool ToString(std::string& out) const = 0;

    // List operations; simple values answer false or 0. Items parsed by
    // them take tag word 0. An index outside the list (inserts: past the
    // count) or RemoveLastItem on an empty list is refused with a warning.
    virtual bool GetItemAsString(size_t, std::string&) const { return false; }
    virtual bool AddItemFromString(const std::string&) { return false; }
    virtual bool RemoveLastItem() { return false; }
    virtual bool InsertEmptyItem(size_t) { return false; }
    virtual bool InsertItemFromString(size_t, const std::string&) { return false; }
    virtual bool SetItemFromString(size_t, const std::string&) { return false; }
    virtual bool Resize(size_t) { return false; }
    virtual bool RemoveItem(size_t) { return false; }
    virtual bool MoveItemDown(size_t) { return false; }
    virtual bool MoveItemUp(size_t) { return false; }
    virtual uint32_t GetItemCount() const { return 0; }
    virtual bool GetItem(size_t, void*) const { return false; }
    virtual bool AddItem(const void*) { return false; }
    virtual bool InsertItem(size_t, const void*) { return false; }
    virtual bool SetItem(size_t, const void*) { return false; }
};

template <class T>
inline constexpr bool kIsReference = std::is_base_of_v<base_reference_ptr, T>;

// The tag word and the emptied cache of a reference set from outside.
template <class T>
void TagFromOutside(T& value, uint32_t tag) {
    if constexpr (kIsReference<T>) {
        value.SetTag(tag);
        value.DropCache();
    } else {
        (void)value;
        (void)tag;
    }
}

// Logs a refused list-value operation; answers false.
bool RefuseValueIndex(const char* operation, size_t index, size_t count);

template <class T>
void RemapReference(T& value, const GuidMap& map) {
    if constexpr (kIsReference<T>) {
        auto it = map.find(value.GetGuid());
        if (it != map.end())
            value.SetGuid(it->second);
        else
            value.DropCache();
    }
}

template <class T>
class CSimpleValue final : public IValue {
public:
    CSimpleValue() : m_Value() {}
    explicit CSimpleValue(const T& value) : m_Value(value) {}

    bool SetValue(const void* value, uint32_t tag) override {
        if (!value) return false;
        m_Value = *static_cast<const T*>(value);
        TagFromOutside(m_Value, tag);
        return true;
    }
    void* GetAddress() override { return &m_Value; }
    std::shared_ptr<IValue> Clone() const override { return std::make_shared<CSimpleValue<T>>(m_Value); }
    void RemapReferences(const GuidMap& map) override { RemapReference(m_Value, map); }
    bool FromString(const std::string& text, uint32_t tag) override {
        if (!ReadValueText(text.c_str(), m_Value)) return false;
        TagFromOutside(m_Value, tag);
        return true;
    }
    bool ToString(std::string& out) const override { return WriteValueText(m_Value, out); }

private:
    T m_Value;
};

// List text: elements joined with "|". Reading clears the list and appends
// every element text that is not empty, so the empty text gives an empty list.
template <class T>
class CVectorValue final : public IValue {
public:
    CVectorValue() = default;
    explicit CVectorValue(const std::vector<T>& items) : m_Items(items) {}

    bool SetValue(const void* value, uint32_t tag) override {
        if (!value) return false;
        const auto& source = *static_cast<const std::vector<T>*>(value);
        if (&source != &m_Items) m_Items = source;
        for (T& item : m_Items) TagFromOutside(item, tag);
        return true;
    }
    void* GetAddress() override { return &m_Items; }
    std::shared_ptr<IValue> Clone() const override { return std::make_shared<CVectorValue<T>>(m_Items); }
    void RemapReferences(const GuidMap& map) override {
        if constexpr (kIsReference<T>)
            for (T& item : m_Items) RemapReference(item, map);
    }
    bool FromString(const std::string& text, uint32_t tag) override {
        m_Items.clear();
        size_t start = 0;
        while (start <= text.size()) {
            size_t bar = text.find('|', start);
            if (bar == std::string::npos) bar = text.size();
            if (bar > start) {
                T item{};
                ReadValueText(text.substr(start, bar - start).c_str(), item);
                TagFromOutside(item, tag);
                m_Items.push_back(std::move(item));
            }
            start = bar + 1;
        }
        return true;
    }
    bool ToString(std::string& out) const override {
        out.clear();
        std::string itemText;
        for (size_t i = 0; i < m_Items.size(); ++i) {
            if (i) out += '|';
            WriteValueText(m_Items[i], itemText);
            out += itemText;
        }
        return true;
    }

    bool GetItemAsString(size_t index, std::string& out) const override {
        return ItemIndexOk(index, "GetItemAsString") && WriteValueText(m_Items[index], out);
    }
    bool AddItemFromString(const std::string& text) override { return InsertItemFromString(m_Items.size(), text); }
    bool RemoveLastItem() override {
        if (m_Items.empty()) return RefuseValueIndex("RemoveLastItem", 0, 0);
        m_Items.pop_back();
        return true;
    }
    bool InsertEmptyItem(size_t index) override {
        if (!InsertIndexOk(index, "InsertEmptyItem")) return false;
        m_Items.insert(m_Items.begin() + index, T{});
        return true;
    }
    bool InsertItemFromString(size_t index, const std::string& text) override {
        if (!InsertIndexOk(index, "InsertItemFromString")) return false;
        T item{};
        ReadValueText(text.c_str(), item);
        m_Items.insert(m_Items.begin() + index, std::move(item));
        return true;
    }
    bool SetItemFromString(size_t index, const std::string& text) override {
        return ItemIndexOk(index, "SetItemFromString") && ReadValueText(text.c_str(), m_Items[index]);
    }
    bool Resize(size_t count) override {
        m_Items.resize(count);
        return true;
    }
    bool RemoveItem(size_t index) override {
        if (!ItemIndexOk(index, "RemoveItem")) return false;
        m_Items.erase(m_Items.begin() + index);
        return true;
    }
    // No next item for the last one, no previous one for the first: false
    // without a warning.
    bool MoveItemDown(size_t index) override {
        if (!ItemIndexOk(index, "MoveItemDown") || index + 1 == m_Items.size()) return false;
        std::swap(m_Items[index], m_Items[index + 1]);
        return true;
    }
    bool MoveItemUp(size_t index) override {
        if (!ItemIndexOk(index, "MoveItemUp") || index == 0) return false;
        std::swap(m_Items[index], m_Items[index - 1]);
        return true;
    }
    uint32_t GetItemCount() const override { return static_cast<uint32_t>(m_Items.size()); }
    bool GetItem(size_t index, void* out) const override {
        if (!out || !ItemIndexOk(index, "GetItem")) return false;
        *static_cast<T*>(out) = m_Items[index];
        return true;
    }
    bool AddItem(const void* value) override { return InsertItem(m_Items.size(), value); }
    bool InsertItem(size_t index, const void* value) override {
        if (!value || !InsertIndexOk(index, "InsertItem")) return false;
        m_Items.insert(m_Items.begin() + index, *static_cast<const T*>(value));
        return true;
    }
    bool SetItem(size_t index, const void* value) override {
        if (!value || !ItemIndexOk(index, "SetItem")) return false;
        m_Items[index] = *static_cast<const T*>(value);
        return true;
    }

private:
    bool ItemIndexOk(size_t index, const char* operation) const {
        return index < m_Items.size() || RefuseValueIndex(operation, index, m_Items.size());
    }
    bool InsertIndexOk(size_t index, const char* operation) const {
        return index <= m_Items.size() || RefuseValueIndex(operation, index, m_Items.size());
    }

    std::vector<T> m_Items;
};

}  // namespace zk
