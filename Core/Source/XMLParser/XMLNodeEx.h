#pragma once
// The XML node tree. Its nodes, child lists and attribute lists live in an
// arena owned by the tree (see XMLNodeArena.h); a loaded tree's names,
// values and attribute texts point into the arena's copy of the document and
// nothing is copied. Edits replace texts with heap copies owned by the node.
// A node handed out shares the ownership of its arena, so it stays valid
// (with its texts and subtree) until the last such pointer goes, even after
// the tree's root.

#include "Core/Source/XMLParser/XMLElement.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "Core/Source/XMLParser/XMLNodeArena.h"
#include "Core/Source/XMLParser/XMLSaxParser.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CXMLNodeEx final : public IXMLNode {
public:
    // A root of its own: its arena is made when it first needs one.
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
    // releases the arena this node loaded or made.
    void Clear();

    bool IsCutShort() const override { return m_CutShort; }

private:
    friend class CXMLNodeWriter;
    friend class CXMLNodeArena;

    // A node living in the arena, whose children come from there too.
    explicit CXMLNodeEx(CXMLNodeArena* home) : m_Home(home), m_Arena(home) {}

    // Frees a text unless it lies in the loaded document.
    void FreeText(const char* text) const;
    void FreeOwnTexts();
    // The node now holds heap texts or an arena of its own: its destructor
    // has to run when its home arena goes.
    void NeedTeardown();
    void MarkOwnsTexts();
    // Makes the arena for a root that has none yet.
    bool EnsureArena();
    void UseNewArena(std::shared_ptr<CXMLNodeArena> arena);
    // Room for at least count children / attributes (from the arena).
    bool ReserveChildren(uint32_t count);
    bool ReserveAttributes(uint32_t count);
    // This node's pointer sharing the ownership of the arena its children
    // live in.
    std::shared_ptr<IXMLNode> Share(CXMLNodeEx* child) const;
    bool Build(CXMLSaxParser& parser);

    // The arena this node lives in (none for a root held by its caller) and
    // the one its children, attribute lists and loaded texts come from: the
    // same one, except for a node that loaded or made its own.
    CXMLNodeArena* m_Home = nullptr;
    CXMLNodeArena* m_Arena = nullptr;
    std::shared_ptr<CXMLNodeArena> m_OwnArena;
    const char* m_Name = nullptr;
    const char* m_Value = nullptr;
    SXMLAttribute* m_Attributes = nullptr;
    CXMLNodeEx** m_Children = nullptr;
    uint32_t m_AttributeCount = 0;
    uint32_t m_AttributeCapacity = 0;
    uint32_t m_ChildCount = 0;
    uint32_t m_ChildCapacity = 0;
    bool m_CutShort = false;
    // Some text was replaced by a heap copy: a loaded node that was never
    // edited has nothing of its own to free.
    bool m_OwnsTexts = false;
    bool m_InTeardown = false;
};

}  // namespace zk
