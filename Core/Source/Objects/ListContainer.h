#pragma once
// CListContainer: a widget that lists items one under another, each a copy
// of a template widget named "item_<n>" (the n-th item since the last
// clear), the cursor moving down by each item's height. An item is filled from a map of
// named values through "Mappings" entries of the form
// key=object->property: the value of key is written, as text, into the
// property of the item's child named object. A refill (BeginRefill, the
// items, EndRefill) rewrites the rows it made before in place of copying the
// template again.

#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CListContainer : public CWidget {
    ZK_RTTI_CLASS(CListContainer)

public:
    using ItemValues = std::map<std::string, std::string>;

    CListContainer() noexcept = default;

    void OnLoad() override;

    // Adds one item from the template below the previous ones; nothing
    // without a template.
    void AddItem(const ItemValues& values);
    // Removes every item; the template stays.
    void Clear();
    // Starts the list over while keeping its rows: the next AddItem calls
    // rewrite the rows made earlier from the same template, in order, as a
    // fresh copy would read (their mapped properties as in the template but
    // for the values given), and copy the template only past them. Rows of
    // another template (or loaded with the list) are removed as Clear does.
    void BeginRefill();
    // Ends a refill: removes the rows it did not reach.
    void EndRefill();
    // The object and property names of the first mapping of the key.
    bool FindMapping(const std::string& key, std::string& objectName, std::string& propertyName) const;
    // The child of item index that the first mapped key of the values names.
    std::shared_ptr<CHierarchyObject> FindItemChild(int32_t index, const ItemValues& values);
    // The smallest item index whose mapped property of the key reads value; -1 when none.
    int32_t FindItemIndex(const std::string& key, const std::string& value);
    // Writes the values into item index as AddItem does.
    void UpdateItem(int32_t index, const ItemValues& values);
    // Appends the font of every label in the template's subtree (the
    // template first, then depth first): the glyphs of items made later
    // must be ready before them.
    void GatherTemplateFonts(std::vector<std::string>& fonts);

    int32_t GetItemCount() const { return m_ItemCount; }
    // The item of the index, empty when there is none.
    CHierarchyObject* FindItem(int32_t index) const;
    // The text of the mapped property of the key in item index; empty when
    // the item, the mapping or the property is missing.
    std::string GetItemValue(int32_t index, const std::string& key);

    void SetTemplate(const std::shared_ptr<CRttiClass>& widget) { m_Template = widget; }
    void AddMapping(const std::string& mapping) { m_Mappings.push_back(mapping); }

private:
    // Writes the values through the mappings; a reused row skips a property
    // that already reads the value.
    void ApplyValues(CHierarchyObject& item, const ItemValues& values, bool reused = false);
    // Puts back the template's text in the mapped properties of a reused row
    // that the values do not set.
    void ResetToTemplate(CHierarchyObject& item, CWidget& templ, const ItemValues& values);
    CHierarchyObject* CopyTemplate(CWidget& templ, CHierarchy& hierarchy);
    // Removes the items from index on (the template stays).
    void RemoveItemsFrom(int32_t index);

    reference_ptr<CWidget> m_Template;    // "Template"
    std::vector<std::string> m_Mappings;  // "Mappings"
    int32_t m_ItemCount = 0;
    vec2 m_CursorPos{0.0f, 0.0f};  // "Cursor Pos"
    // The template the current rows were copied from, and how many there are.
    std::weak_ptr<CWidget> m_RowsTemplate;
    int32_t m_RowCount = 0;
    bool m_Refilling = false;
};

}  // namespace zk
