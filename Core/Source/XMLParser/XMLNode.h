#pragma once
// The engine's editable XML document: a node with a name, an optional text
// value, attributes and child nodes, loaded with the pull parser and written
// back as tab-indented XML.
//
// Text forms: by default the writer escapes & < > " ' in values and
// attribute values and loading decodes them (with numeric references), so
// any text reads back as it was set. The raw form writes texts exactly as
// stored and keeps references as written, for documents that other tools
// read or write that way.
//
// All name comparisons are byte-wise and case-sensitive. Text getters answer
// an empty text for an absent text, never null.

#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

struct EXMLText {
    enum TYPE : int {
        ESCAPED = 0,
        RAW = 1,
    };
    static const char* ToString(TYPE form);
};

class IXMLNode {
public:
    virtual ~IXMLNode() = default;

    // Writes the tree (no XML declaration: callers that want one write it
    // first). False when the writer is empty or did not take every byte
    // (logged).
    virtual bool SaveToStream(const std::shared_ptr<IStreamWriter>& writer) = 0;
    virtual bool SaveToStream(const std::shared_ptr<IStreamWriter>& writer, EXMLText::TYPE form) = 0;
    // Replaces the node's whole content with the document read from the
    // reader (size 0: the rest of the stream). False when the input could not
    // be read or broke the syntax; the node then holds what was built.
    virtual bool LoadFromStream(const std::shared_ptr<IStreamReader>& reader, uint32_t size) = 0;
    virtual bool LoadFromStream(const std::shared_ptr<IStreamReader>& reader, uint32_t size, EXMLText::TYPE form) = 0;

    // Appends a new, empty child and returns it.
    virtual std::shared_ptr<IXMLNode> AddChild() = 0;
    virtual int GetChildCount() const = 0;
    // Empty when the index is out of range.
    virtual std::shared_ptr<IXMLNode> GetChild(int index) const = 0;
    // Null when the index is out of range.
    virtual IXMLNode* GetChildAt(int index) const = 0;
    // The n-th (from 0) child with that name, or empty.
    virtual std::shared_ptr<IXMLNode> FindChild(const char* name, int n) const = 0;
    // Clears the child's subtree and removes it; other indexes do nothing.
    virtual void RemoveChild(int index) = 0;

    // Setters copy their argument; an empty or null text makes it absent.
    virtual void SetValue(const char* text) = 0;
    // An existing attribute keeps its place; a new one is appended. Empty
    // names are ignored.
    virtual void SetAttribute(const char* name, const char* value) = 0;
    // The last attribute takes the removed one's place.
    virtual void RemoveAttribute(const char* name) = 0;
    // A node without a name is left out of the written document, with its
    // subtree.
    virtual void SetName(const char* text) = 0;

    void SetValue(const std::string& text) { SetValue(text.c_str()); }
    void SetAttribute(const std::string& name, const std::string& value) { SetAttribute(name.c_str(), value.c_str()); }
    void SetName(const std::string& text) { SetName(text.c_str()); }

    virtual const char* GetValue() const = 0;
    virtual bool IsValueNull() const = 0;
    virtual const char* GetName() const = 0;
    // An absent name counts as empty.
    virtual bool IsNamed(const std::string& name) const = 0;
    virtual bool IsNamed(const char* name) const = 0;
    // The value, or the empty text when the attribute is missing or its
    // value absent.
    virtual const char* GetAttribute(const std::string& name) const = 0;
    virtual const char* GetAttribute(const char* name) const = 0;
    // The attribute exists (its value may be absent).
    virtual bool HasAttribute(const std::string& name) const = 0;
    virtual bool HasAttribute(const char* name) const = 0;

    // True when the last load failed because the document ended with
    // elements still open (a copy or a write that did not finish), so that
    // readers can say the file is incomplete rather than damaged.
    virtual bool IsCutShort() const = 0;
};

}  // namespace zk
