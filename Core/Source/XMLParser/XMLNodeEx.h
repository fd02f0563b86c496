#pragma once
// The XML node tree. A loaded tree shares one parser among its nodes: names,
// values and attribute texts point into the parser's buffer and nothing is
// copied; edits replace them with heap copies owned by the node. The buffer
// lives until the last node that refers to it goes.

#include "Core/Source/XMLParser/XMLElement.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "Core/Source/XMLParser/XMLSaxParser.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CXMLNodeEx final : public IXMLNode {
public:
    CXMLNodeEx() = default;
    ~CXMLNodeEx() override;
    CXMLNodeEx(const CXMLNodeEx&) = delete;
    CXMLNodeEx& operator=(const CXMLNodeEx&) = delete;

    bool SaveToStream(const std::shared_ptr<IStreamWriter>& writer) override;
    bool SaveToStream(const std::shared_ptr<IStreamWriter>& writer, EXMLText::TYPE form) override;
    bool LoadFromStream(const std::shared_ptr<IStreamReader>& reader, uint32_t size) override;
    bool LoadFromStream(const std::shared_ptr<IStreamReader>& reader, uint32_t size, EXMLText::TYPE form) override;

    std::shared_ptr<IXMLNode> AddChild() override;
    int GetChildCount() const override;
    std::shared_ptr<IXMLNode> GetChild(int index) const override;
    IXMLNode* GetChildAt(int index) const override;
    std::shared_ptr<IXMLNode> FindChild(const char* name, int n) const override;
    void RemoveChild(int index) override;

    using IXMLNode::SetAttribute;
    using IXMLNode::SetName;
    using IXMLNode::SetValue;
    void SetValue(const char* text) override;
    void SetAttribute(const char* name, const char* value) override;
    void RemoveAttribute(const char* name) override;
    void SetName(const char* text) override;

    const char* GetValue() const override;
    bool IsValueNull() const override;
    const char* GetName() const override;
    bool IsNamed(const std::string& name) const override;
    bool IsNamed(const char* name) const override;
    const char* GetAttribute(const std::string& name) const override;
    const char* GetAttribute(const char* name) const override;
    bool HasAttribute(const std::string& name) const override;
    bool HasAttribute(const char* name) const override;

    // Drops the name, the value, the attributes and every child (clearing
    // each child's subtree, even one that someone else still holds) and
    // releases the parser.
    void Clear();

    bool IsCutShort() const override { return m_CutShort; }

private:
    friend class CXMLNodeWriter;

    // Frees a text unless it lies in the parser's buffer.
    void FreeText(const char* text) const;
    void FreeOwnTexts();
    bool Build(CXMLSaxParser& parser);

    std::shared_ptr<CXMLSaxParser> m_Parser;
    bool m_CutShort = false;
    // Some text was replaced by a heap copy: a loaded node that was never
    // edited has nothing of its own to free.
    bool m_OwnsTexts = false;
    const char* m_Name = nullptr;
    const char* m_Value = nullptr;
    SXMLAttributeList m_Attributes;
    std::vector<std::shared_ptr<CXMLNodeEx>> m_Children;
};

}  // namespace zk
