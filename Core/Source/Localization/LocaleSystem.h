#pragma once
// Every translatable text of the game in one dictionary keyed by text
// identifiers. Texts may refer to other keys with "$(KEY)" and to values of
// the JSON store with "$(json:key)"; references are expanded lazily on the
// first lookup and again after the dictionary changes. Dictionary files of
// the current language come through the file system.

#include "Core/Source/Localization/LocaleEditor.h"
#include "Core/Source/Services/HandedServices.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace zk {

using LocaleOptions = std::array<uint8_t, 4>;

class ILocaleSystem {
public:
    virtual ~ILocaleSystem() = default;
    virtual void Reload(const std::vector<std::string>& files) = 0;
    // ";"-separated file names; empty: the default list of the build.
    virtual void LoadDictionaries(const std::string& list) = 0;
    // The key's expanded text. A key not in the dictionary is expanded
    // itself (so it shows its own name); false for an empty key, and for a
    // missing key without references.
    virtual bool Translate(const std::string& key, std::string& out) = 0;
    virtual std::string Translate(const std::string& key) = 0;
    virtual std::string ExpandText(const std::string& text) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    // For a key: whether its text holds references; for any other text:
    // whether it holds "$(" with a ")" after it.
    virtual bool IsDynamicText(const std::string& text) = 0;
    // Code points of every expanded text.
    virtual void GetUsedCharacters(std::unordered_set<uint32_t>& out) = 0;
    virtual std::shared_ptr<ILocaleEditor> GetEditor() = 0;
    // The first byte is answered by GetOptions; the third switches on the
    // longest-translation mode of Reload.
    virtual void SetOptions(const LocaleOptions& options) = 0;
    virtual bool GetOptions() = 0;
    // "localization_test_report.txt" in the log folder "out".
    virtual void WriteTestReport() = 0;
};

class CLocaleSystem : public ILocaleSystem {
public:
    // Made with nothing handed in, it reads the service table.
    CLocaleSystem() = default;
    // services: the file system, JSON store and load information the
    // engine root hands in at start-up.
    explicit CLocaleSystem(const SHandedServices& services) : m_Services(services) {}
    // Entry flags.
    static constexpr uint8_t kFlagSameAsEnglish = 0x02;
    static constexpr uint8_t kFlagMissing = 0x04;
    static constexpr uint8_t kFlagCustom = 0x08;
    static constexpr uint8_t kFlagExpanded = 0x10;
    // References deeper than this are left as they stand (logged): a long
    // chain of keys must not exhaust the stack.
    static constexpr int kMaxReferenceDepth = 64;
    // Growth caps: entries that each refer to the next several times grow
    // geometrically. A reference whose expansion would make a text longer
    // than kMaxExpandedLength, or make the expanded texts kept since the last
    // change add more than kMaxExpansionPerPass bytes to their sources, is
    // left as it stands (logged).
    static constexpr size_t kMaxExpandedLength = 256 * 1024;
    static constexpr size_t kMaxExpansionPerPass = 16 * 1024 * 1024;

    struct SEntry {
        uint8_t flags = 0;
        std::string source;
        std::string expanded;
    };

    bool Initialize(const std::shared_ptr<CLocaleSystem>& self);

    void Reload(const std::vector<std::string>& files) override;
    void LoadDictionaries(const std::string& list) override;
    bool Translate(const std::string& key, std::string& out) override;
    std::string Translate(const std::string& key) override;
    std::string ExpandText(const std::string& text) override;
    bool HasKey(const std::string& key) override;
    bool IsDynamicText(const std::string& text) override;
    void GetUsedCharacters(std::unordered_set<uint32_t>& out) override;
    std::shared_ptr<ILocaleEditor> GetEditor() override { return m_Editor; }
    void SetOptions(const LocaleOptions& options) override { m_Options = options; }
    bool GetOptions() override { return m_Options[0] != 0; }
    void WriteTestReport() override;

    // For the editor.
    std::map<std::string, SEntry>& GetDictionary() { return m_Dictionary; }
    const std::string& GetFirstDictionaryPath() const { return m_FirstDictionaryPath; }
    // Creates or replaces an entry as a dictionary file does: the custom
    // mark stays, other flags are cleared, the text waits for expansion.
    void SetEntry(const std::string& key, const std::string& text);
    // After every edit: used characters to refresh, expansions to reset.
    void MarkChanged();
    // Expands every entry and copies the texts.
    void GetExpandedTexts(LocaleTextMap& out);

private:
    bool Load(const std::string& path, bool required, const std::string& suffix);
    void LoadLongestTranslations(const std::vector<std::string>& files, const std::vector<std::string>& loadedPaths);
    void ResetExpansions();
    void ExpandEntry(SEntry& entry);
    bool ExpandString(const std::string& in, std::string& out);
    bool TranslateAt(const std::string& key, std::string& out);
    void RefreshUsedCharacters();

    std::weak_ptr<CLocaleSystem> m_Self;
    SHandedServices m_Services;
    std::map<std::string, SEntry> m_Dictionary;
    std::unordered_set<uint32_t> m_UsedCharacters;
    bool m_CharactersDirty = true;
    bool m_ExpansionsReset = true;
    LocaleOptions m_Options{};
    std::string m_FirstDictionaryPath;
    std::shared_ptr<ILocaleEditor> m_Editor;
    int m_Depth = 0;
    // Bytes the kept expansions added to their sources since the last reset.
    size_t m_ExpansionGrowth = 0;
};

// Made by the engine root at start-up: the system initialised with the
// default dictionaries loaded, or empty when initialisation failed.
std::shared_ptr<ILocaleSystem> CreateLocaleSystem();
// The same with the services the root hands in.
std::shared_ptr<ILocaleSystem> CreateLocaleSystem(const SHandedServices& services);

}  // namespace zk
