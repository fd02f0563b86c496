#pragma once
// The engine's start-up options: a flat map from option name to text, read
// once from the XML option file beside the executable, then queried with
// typed getters by every subsystem that has a switch. Never written back.
//
// Option file: only elements named "OPTION" carry data, named by their
// "NAME" attribute; an OPTION with text is an option, one without text is a
// group whose name prefixes its children's names with "group.". Every other
// element is a plain container. The first occurrence of a name wins.
//
// A file is read whole or not at all: one that nests elements deeper than
// the input nesting limit (ZarnelKernel/Source/Utilities/InputNesting.h) or
// gives an option a full name longer than kMaxOptionNameLength gives no
// option (logged with the file and the limit).

#include <map>
#include <memory>
#include <string>

namespace zk {

class IXMLNode;

class IConfig {
public:
    virtual ~IConfig() = default;

    // Getters answer false and leave out alone when the option is missing or
    // empty (an empty text never counts as a value).
    virtual bool GetString(const std::string& name, std::string& out) = 0;
    // GetInt read like atoi, then "not 0": "true" reads as false.
    virtual bool GetBool(const std::string& name, bool& out) = 0;
    virtual bool GetDouble(const std::string& name, double& out) = 0;
    virtual bool GetFloat(const std::string& name, float& out) = 0;
    // Like atoi: leading blanks skipped, stops at the first non-digit.
    virtual bool GetInt(const std::string& name, int& out) = 0;

    // Setters replace existing values; an empty name (and, for SetString, an
    // empty value) stores nothing.
    virtual void SetString(const std::string& name, const std::string& value) = 0;
    virtual void SetBool(const std::string& name, bool value) = 0;
    // Stored with three decimals ("0.500").
    virtual void SetDouble(const std::string& name, double value) = 0;
    virtual void SetInt(const std::string& name, int value) = 0;

    // Reserved for the cursor's start-up; this store ignores the argument.
    virtual bool IsReserved(int value) = 0;

    // The "WIDESCREEN" option, read once (again with refresh); stored as 0
    // when missing.
    virtual bool IsWidescreen(bool refresh) = 0;
    // 1280 on a widescreen set-up, else 1024.
    virtual int GetDefaultWidth() = 0;
    virtual int GetDefaultHeight() = 0;
};

class CConfig : public IConfig {
public:
    // Reads baseName + ".morl"; without a base name, the executable's name
    // without extension. A relative path is found beside the executable. A
    // missing or malformed file leaves the store empty.
    explicit CConfig(const char* baseName);

    bool GetString(const std::string& name, std::string& out) override;
    bool GetBool(const std::string& name, bool& out) override;
    bool GetDouble(const std::string& name, double& out) override;
    bool GetFloat(const std::string& name, float& out) override;
    bool GetInt(const std::string& name, int& out) override;
    void SetString(const std::string& name, const std::string& value) override;
    void SetBool(const std::string& name, bool value) override;
    void SetDouble(const std::string& name, double value) override;
    void SetInt(const std::string& name, int value) override;
    bool IsReserved(int value) override;
    bool IsWidescreen(bool refresh) override;
    int GetDefaultWidth() override;
    int GetDefaultHeight() override;

    // Full option names ("group.option") are at most this long: every
    // option of a file keeps its groups' names, so a longer bound would let
    // a small file of deep groups fill the memory.
    static constexpr size_t kMaxOptionNameLength = 256;

    // Adds the options under node (see the file format above); names under a
    // group get prefix + "." in front. Memory and time grow with the size of
    // the tree, whatever its depth.
    void ReadConfigData(const IXMLNode& node, const std::string& prefix);

private:
    // Whether the tree stays within the nesting and name limits (logged
    // when not).
    bool CheckConfigData(const IXMLNode& node, const std::string& prefix) const;

    // The stored value when present (non-empty), else null.
    const std::string* Find(const std::string& name) const;

    std::map<std::string, std::string> m_Options;
    // The option file, for the messages about it.
    std::string m_SourceName;
    // One store per process; the cache lives with it so a replaced store
    // never answers a stale flag.
    bool m_WidescreenUnread = true;
    bool m_Widescreen = false;
};

// The float the whole text spells, or fallback for an empty or partly
// numeric text.
float ParseFloatOr(const std::string& text, float fallback);

}  // namespace zk
