#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/BuildSystem/ILoadInfo.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <algorithm>
#include <set>

namespace zk {

namespace {

const char* const kLongestTranslationExcluded[] = {"ja", "zh", "zt", "ko", "ru"};

bool IsExcludedFromLongest(const std::string& language) {
    for (const char* code : kLongestTranslationExcluded)
        if (language == code) return true;
    return false;
}

// Pieces of a list, each trimmed; empty pieces stay (they are then reported
// as missing files). An empty text is an empty list.
std::vector<std::string> SplitList(const std::string& text, const char* separators) {
    std::vector<std::string> names;
    if (text.empty()) return names;
    Tokenize(text, names, separators, true, false);
    return names;
}

// Every distinct "$(...)" of the text, in byte order.
std::set<std::string> CollectReferences(const std::string& text) {
    std::set<std::string> references;
    size_t at = text.find("$(");
    while (at != std::string::npos) {
        const size_t close = text.find(')', at + 2);
        if (close == std::string::npos) {
            at = text.find("$(", at + 1);
            continue;
        }
        references.insert(text.substr(at, close - at + 1));
        at = text.find("$(", close + 1);
    }
    return references;
}

size_t CountOccurrences(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
    return count;
}

void ReplaceAllOccurrences(std::string& text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    while (at != std::string::npos) {
        text.replace(at, from.size(), to);
        at = text.find(from, at + to.size());
    }
}

}  // namespace

bool CLocaleSystem::Initialize(const std::shared_ptr<CLocaleSystem>& self) {
    m_Self = self;
    m_Editor = CreateLocaleEditor(self);
    if (!m_Editor) return false;
    m_Options = LocaleOptions{};
    m_ExpansionsReset = true;
    LoadDictionaries(std::string());
    return true;
}

std::shared_ptr<ILocaleSystem> CreateLocaleSystem() { return CreateLocaleSystem(SHandedServices()); }

std::shared_ptr<ILocaleSystem> CreateLocaleSystem(const SHandedServices& services) {
    auto system = std::make_shared<CLocaleSystem>(services);
    if (!system->Initialize(system)) return nullptr;
    return system;
}

void CLocaleSystem::LoadDictionaries(const std::string& list) {
    std::vector<std::string> names;
    if (!list.empty()) {
        names = SplitList(list, ";");
    } else if (std::shared_ptr<ILoadInfo> loadInfo = m_Services.LoadInfo(true)) {
        // A build's resource set names its text files (the credits of the
        // libraries last).
        loadInfo->GetTextFiles(names);
    } else {
        // Builds without load information take the device's list.
        names = SplitList(GetDeviceDictionaries(), ",");
    }
    Reload(names);
}

void CLocaleSystem::Reload(const std::vector<std::string>& files) {
    if (files.empty()) {
        LogError(__FILE__, __LINE__, "zk::CLocaleSystem::Reload", 2, "Dictionary list is empty");
        m_Dictionary.clear();
        MarkChanged();
        return;
    }
    LogMessage(__FILE__, __LINE__, "zk::CLocaleSystem::Reload", 3, "Loading locale files...");
    m_Dictionary.clear();
    MarkChanged();
    std::shared_ptr<IFileSystem> fileSystem = m_Services.FileSystem();

    const SMultiLanguageDictionaries multi = GetMultiLanguageDictionaries();
    if (multi.enabled) {
        const std::string current = fileSystem ? fileSystem->GetLanguage() : std::string();
        for (const std::string& language : multi.languages) {
            if (fileSystem) fileSystem->SetLanguage(language);
            for (const std::string& name : files) {
                if (!fileSystem || !fileSystem->HasFile(name)) {
                    LogWarning(__FILE__, __LINE__, "zk::CLocaleSystem::Reload", 0,
                               "  Dictionary file doesn't exists %s (language: %s)", name.c_str(), language.c_str());
                    continue;
                }
                LogMessage(__FILE__, __LINE__, "zk::CLocaleSystem::Reload", 0,
                           "  Loading dictionary file %s (language: %s)", name.c_str(), language.c_str());
                Load(name, true, "_" + language);
            }
        }
        if (fileSystem) fileSystem->SetLanguage(current);
        LogMessage(__FILE__, __LINE__, "zk::CLocaleSystem::Reload", 0, "Loading locale files done.");
        return;
    }

    std::vector<std::string> loadedPaths;
    for (const std::string& name : files) {
        if (!fileSystem || !fileSystem->HasFile(name)) {
            LogWarning(__FILE__, __LINE__, "zk::CLocaleSystem::Reload", 0, "  Dictionary file doesn't exists %s",
                       name.c_str());
            continue;
        }
        LogMessage(__FILE__, __LINE__, "zk::CLocaleSystem::Reload", 0, "  Loading dictionary file %s", name.c_str());
        Load(name, true, std::string());
        loadedPaths.push_back(fileSystem->GetFilePath(name));
    }

    if (m_Options[2] != 0 && fileSystem && !IsExcludedFromLongest(fileSystem->GetLanguage()))
        LoadLongestTranslations(files, loadedPaths);
    LogMessage(__FILE__, __LINE__, "zk::CLocaleSystem::Reload", 0, "Loading locale files done.");
}

void CLocaleSystem::LoadLongestTranslations(const std::vector<std::string>& files,
                                            const std::vector<std::string>& loadedPaths) {
    std::shared_ptr<IFileSystem> fileSystem = m_Services.FileSystem();
    const std::string current = fileSystem->GetLanguage();
    std::vector<std::string> languages;
    for (int i = 0; i < fileSystem->GetLanguageCount(); ++i) languages.push_back(fileSystem->GetLanguageAt(i));

    std::vector<LocaleTextMap> others;
    for (const std::string& language : languages) {
        if (language == current || IsExcludedFromLongest(language)) continue;
        fileSystem->SetLanguage(language);
        for (const std::string& name : files) {
            if (!fileSystem->HasFile(name)) continue;
            const std::string path = fileSystem->GetFilePath(name);
            if (std::find(loadedPaths.begin(), loadedPaths.end(), path) != loadedPaths.end()) continue;
            LogMessage(__FILE__, __LINE__, "zk::CLocaleSystem::Reload", 0, "  Loading dictionary file %s",
                       path.c_str());
            LocaleTextMap texts;
            if (m_Editor->LoadDictionaryFromXml(name, texts)) others.push_back(std::move(texts));
        }
    }

    RefreshUsedCharacters();
    LocaleTextMap result;
    GetExpandedTexts(result);
    for (auto& [key, text] : result) {
        for (const LocaleTextMap& other : others) {
            auto found = other.find(key);
            if (found != other.end() && found->second.size() > text.size()) text = found->second;
        }
    }
    m_Dictionary.clear();
    for (const auto& [key, text] : result) SetEntry(key, text);
    MarkChanged();
    fileSystem->SetLanguage(current);
}

bool CLocaleSystem::Load(const std::string& path, bool required, const std::string& suffix) {
    std::shared_ptr<IFileSystem> fileSystem = m_Services.FileSystem();
    const bool exists = fileSystem && fileSystem->HasFile(path);
    LocaleTextMap texts;
    // Only a whole file is taken: a fault part-way leaves the dictionary as
    // it was.
    if (exists && m_Editor->LoadDictionaryFromXml(path, texts)) {
        for (const auto& [key, text] : texts) SetEntry(suffix.empty() ? key : key + suffix, text);
        MarkChanged();
        if (m_FirstDictionaryPath.empty()) m_FirstDictionaryPath = path;
        return true;
    }
    if (required) {
        if (exists)
            LogError(__FILE__, __LINE__, "zk::CLocaleSystem::Load", 0, "  File \"%s\" is corrupted...", path.c_str());
        else
            LogError(__FILE__, __LINE__, "zk::CLocaleSystem::Load", 0, "  File \"%s\" was not found...", path.c_str());
    } else {
        if (exists)
            LogTrace(__FILE__, __LINE__, "zk::CLocaleSystem::Load", 0,
                     "  Optional file \"%s\" is corrupted. Skipping...", path.c_str());
        else
            LogTrace(__FILE__, __LINE__, "zk::CLocaleSystem::Load", 0,
                     "  Optional file \"%s\" was not found. Skipping...", path.c_str());
    }
    return false;
}

void CLocaleSystem::SetEntry(const std::string& key, const std::string& text) {
    SEntry& entry = m_Dictionary[key];
    entry.flags &= kFlagCustom;
    entry.source = text;
    entry.expanded.clear();
}

void CLocaleSystem::MarkChanged() {
    m_CharactersDirty = true;
    m_ExpansionsReset = false;
}

void CLocaleSystem::ResetExpansions() {
    if (m_ExpansionsReset) return;
    for (auto& [key, entry] : m_Dictionary) {
        if ((entry.flags & kFlagExpanded) && !entry.source.empty()) {
            entry.flags &= static_cast<uint8_t>(~kFlagExpanded);
            entry.expanded.clear();
        }
    }
    m_ExpansionGrowth = 0;
    m_ExpansionsReset = true;
}

void CLocaleSystem::ExpandEntry(SEntry& entry) {
    // Marked first, with its own text as the expansion for now: a reference
    // back to this entry from deeper down then sees the unexpanded text and
    // is caught as a cycle instead of recursing.
    entry.flags |= kFlagExpanded;
    entry.expanded = entry.source;
    const std::string source = entry.source;
    std::string expanded;
    const bool hasReferences = ExpandString(source, expanded);
    if (expanded.size() > source.size()) m_ExpansionGrowth += expanded.size() - source.size();
    entry.expanded = std::move(expanded);
    if (!hasReferences) entry.source.clear();
}

bool CLocaleSystem::ExpandString(const std::string& in, std::string& out) {
    const std::set<std::string> references = CollectReferences(in);
    out = in;
    if (references.empty()) return false;
    size_t growth = 0;  // added to the text by this call so far
    for (const std::string& reference : references) {
        const std::string inner = reference.substr(2, reference.size() - 3);
        std::string replacement;
        if (inner.compare(0, 5, "json:") == 0) {
            std::shared_ptr<IJSONManager> json = m_Services.Json();
            if (!json || !json->GetValue(inner.substr(5), replacement)) continue;
        } else if (!inner.empty()) {
            if (m_Dictionary.find(inner) == m_Dictionary.end()) continue;
            if (m_Depth >= kMaxReferenceDepth) {
                LogError(__FILE__, __LINE__, "zk::CLocaleSystem::ExpandString", 0,
                         "The key \"%s\" is referred to through too many nested references", inner.c_str());
                continue;
            }
            ++m_Depth;
            TranslateAt(inner, replacement);
            --m_Depth;
        }
        if (replacement.find(reference) != std::string::npos) {
            LogError(__FILE__, __LINE__, "zk::CLocaleSystem::ExpandString", 0,
                     "The key \"%s\" causes a cyclical reference in the dictionary!", inner.c_str());
            continue;
        }
        if (replacement.size() > reference.size()) {
            const size_t added = CountOccurrences(out, reference) * (replacement.size() - reference.size());
            if (out.size() + added > kMaxExpandedLength) {
                LogError(__FILE__, __LINE__, "zk::CLocaleSystem::ExpandString", 0,
                         "The reference to \"%s\" would make a text longer than %zu bytes; it is left unexpanded",
                         inner.c_str(), kMaxExpandedLength);
                continue;
            }
            if (m_ExpansionGrowth + growth + added > kMaxExpansionPerPass) {
                LogError(__FILE__, __LINE__, "zk::CLocaleSystem::ExpandString", 0,
                         "The reference to \"%s\" would make the expanded texts add more than %zu bytes; it is left "
                         "unexpanded",
                         inner.c_str(), kMaxExpansionPerPass);
                continue;
            }
            growth += added;
        }
        ReplaceAllOccurrences(out, reference, replacement);
    }
    return true;
}

bool CLocaleSystem::TranslateAt(const std::string& key, std::string& out) {
    auto found = m_Dictionary.find(key);
    if (found != m_Dictionary.end()) {
        if (!(found->second.flags & kFlagExpanded)) ExpandEntry(found->second);
        out = found->second.expanded;
        return true;
    }
    return ExpandString(key, out);
}

bool CLocaleSystem::Translate(const std::string& key, std::string& out) {
    if (key.empty()) return false;
    ResetExpansions();
    return TranslateAt(key, out);
}

std::string CLocaleSystem::Translate(const std::string& key) {
    std::string text;
    Translate(key, text);
    return text;
}

std::string CLocaleSystem::ExpandText(const std::string& text) {
    ResetExpansions();
    std::string out;
    ExpandString(text, out);
    return out;
}

bool CLocaleSystem::HasKey(const std::string& key) {
    return !key.empty() && m_Dictionary.find(key) != m_Dictionary.end();
}

bool CLocaleSystem::IsDynamicText(const std::string& text) {
    auto found = m_Dictionary.find(text);
    if (found != m_Dictionary.end()) {
        ResetExpansions();
        if (!(found->second.flags & kFlagExpanded)) ExpandEntry(found->second);
        return !found->second.source.empty();
    }
    const size_t open = text.find("$(");
    return open != std::string::npos && text.find(')', open + 2) != std::string::npos;
}

void CLocaleSystem::RefreshUsedCharacters() {
    if (!m_CharactersDirty) return;
    ResetExpansions();
    m_UsedCharacters.clear();
    for (auto& [key, entry] : m_Dictionary) {
        if (!(entry.flags & kFlagExpanded)) ExpandEntry(entry);
        const char* cursor = entry.expanded.data();
        const char* end = cursor + entry.expanded.size();
        while (cursor < end) m_UsedCharacters.insert(DecodeUtf8Char(cursor, end));
    }
    m_CharactersDirty = false;
}

void CLocaleSystem::GetUsedCharacters(std::unordered_set<uint32_t>& out) {
    RefreshUsedCharacters();
    out = m_UsedCharacters;
}

void CLocaleSystem::GetExpandedTexts(LocaleTextMap& out) {
    ResetExpansions();
    out.clear();
    for (auto& [key, entry] : m_Dictionary) {
        if (!(entry.flags & kFlagExpanded)) ExpandEntry(entry);
        out[key] = entry.expanded;
    }
}

void CLocaleSystem::WriteTestReport() {
    std::shared_ptr<IFileSystem> fileSystem = m_Services.FileSystem();
    std::shared_ptr<IStreamWriter> writer =
        fileSystem ? fileSystem->WriteStream("localization_test_report.txt", "out", OutsideRootdirs) : nullptr;
    if (!writer) return;
    writer->WriteCString("Missing translations\n\n");
    for (const auto& [key, entry] : m_Dictionary) {
        if (!(entry.flags & kFlagMissing)) continue;
        if (key.size() >= 3 && key.compare(key.size() - 3, 3, "_en") == 0)
            writer->WriteBytes(key.substr(0, key.size() - 3) + " (some languages)\n");
        else
            writer->WriteBytes(key + "\n");
    }
    writer->WriteCString("\nTranslations same as English\n\n");
    for (const auto& [key, entry] : m_Dictionary)
        if (entry.flags & kFlagSameAsEnglish) writer->WriteBytes(key + "\n");
}

}  // namespace zk
