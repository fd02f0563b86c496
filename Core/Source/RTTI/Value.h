#pragma once
// Values: free-standing holders of one value (CSimpleValue) or one list
// (CVectorValue) of a field's type, created empty by the field, filled from a
// member, from text or from another value, and copied.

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
    virtual bool SetValue(const void* value) = 0;
    virtual void* GetAddress() = 0;
    virtual std::shared_ptr<IValue> Clone() const = 0;
    // Object references take their entry in the map and drop their caches;
    // other values ignore it.
    virtual void RemapReferences(const GuidMap& map) = 0;
    virtual bool FromString(const std::string& text) = 0;
    virtual bool ToString(std::string& out) const = 0;

    // List operations; simple values answer false or 0.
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
    CSimpleValue() : m_value() {}
    explicit CSimpleValue(const T& value) : m_value(value) {}

    bool SetValue(const void* value) override {
        if (!value) return false;
        m_value = *static_cast<const T*>(value);
        return true;
    }
    void* GetAddress() override { return &m_value; }
    std::shared_ptr<IValue> Clone() const override { return std::make_shared<CSimpleValue<T>>(m_value); }
    void RemapReferences(const GuidMap& map) override { RemapReference(m_value, map); }
    bool FromString(const std::string& text) override { return ReadValueText(text.c_str(), m_value); }
    bool ToString(std::string& out) const override { return WriteValueText(m_value, out); }

private:
    T m_value;
};

// List text: elements joined with "|". Reading clears the list and appends
// every piece that is not empty, so the empty text gives an empty list.
template <class T>
class CVectorValue final : public IValue {
public:
    CVectorValue() = default;
    explicit CVectorValue(const std::vector<T>& items) : m_items(items) {}

    bool SetValue(const void* value) override {
        if (!value) return false;
        m_items = *static_cast<const std::vector<T>*>(value);
        return true;
    }
    void* GetAddress() override { return &m_items; }
    std::shared_ptr<IValue> Clone() const override { return std::make_shared<CVectorValue<T>>(m_items); }
    void RemapReferences(const GuidMap& map) override {
        if constexpr (kIsReference<T>)
            for (T& item : m_items) RemapReference(item, map);
    }
    bool FromString(const std::string& text) override {
        m_items.clear();
        size_t start = 0;
        while (start <= text.size()) {
            size_t bar = text.find('|', start);
            if (bar == std::string::npos) bar = text.size();
            if (bar > start) {
                T item{};
                ReadValueText(text.substr(start, bar - start).c_str(), item);
                m_items.push_back(std::move(item));
            }
            start = bar + 1;
        }
        return true;
    }
    bool ToString(std::string& out) const override {
        out.clear();
        std::string piece;
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (i) out += '|';
            WriteValueText(m_items[i], piece);
            out += piece;
        }
        return true;
    }

    bool GetItemAsString(size_t index, std::string& out) const override {
        return index < m_items.size() && WriteValueText(m_items[index], out);
    }
    bool AddItemFromString(const std::string& text) override { return InsertItemFromString(m_items.size(), text); }
    bool RemoveLastItem() override {
        if (m_items.empty()) return false;
        m_items.pop_back();
        return true;
    }
    bool InsertEmptyItem(size_t index) override {
        if (index > m_items.size()) return false;
        m_items.insert(m_items.begin() + index, T{});
        return true;
    }
    bool InsertItemFromString(size_t index, const std::string& text) override {
        if (index > m_items.size()) return false;
        T item{};
        ReadValueText(text.c_str(), item);
        m_items.insert(m_items.begin() + index, std::move(item));
        return true;
    }
    bool SetItemFromString(size_t index, const std::string& text) override {
        return index < m_items.size() && ReadValueText(text.c_str(), m_items[index]);
    }
    bool Resize(size_t count) override {
        m_items.resize(count);
        return true;
    }
    bool RemoveItem(size_t index) override {
        if (index >= m_items.size()) return false;
        m_items.erase(m_items.begin() + index);
        return true;
    }
    bool MoveItemDown(size_t index) override {
        if (index + 1 >= m_items.size()) return false;
        std::swap(m_items[index], m_items[index + 1]);
        return true;
    }
    bool MoveItemUp(size_t index) override {
        if (index == 0 || index >= m_items.size()) return false;
        std::swap(m_items[index], m_items[index - 1]);
        return true;
    }
    uint32_t GetItemCount() const override { return static_cast<uint32_t>(m_items.size()); }
    bool GetItem(size_t index, void* out) const override {
        if (index >= m_items.size() || !out) return false;
        *static_cast<T*>(out) = m_items[index];
        return true;
    }
    bool AddItem(const void* value) override { return InsertItem(m_items.size(), value); }
    bool InsertItem(size_t index, const void* value) override {
        if (index > m_items.size() || !value) return false;
        m_items.insert(m_items.begin() + index, *static_cast<const T*>(value));
        return true;
    }
    bool SetItem(size_t index, const void* value) override {
        if (index >= m_items.size() || !value) return false;
        m_items[index] = *static_cast<const T*>(value);
        return true;
    }

private:
    std::vector<T> m_items;
};

}  // namespace zk
