#pragma once
// The console command line: one line of text becomes a call of a reflected
// function. "class::function args", "class.function args", "::function args"
// and "function args" (the current object's class first, then the general
// command class "exec") are understood. Argument words are mapped through
// the user's alias file "aliasmap.txt" ("word = replacement" entries).

#include <map>
#include <memory>
#include <string>

namespace zk {

class CRttiClass;

class CRttiCmdLine {
public:
    using AliasMap = std::map<std::string, std::string>;

    // At most this many argument words fit a line; longer lines are refused.
    static constexpr size_t kMaxArguments = 100;
    // Alias files larger than this are ignored.
    static constexpr uint32_t kMaxAliasFileSize = 1048576;

    // Runs one console line on behalf of caller; reports through the log.
    static void ExecuteCommand(const std::string& line, const std::shared_ptr<CRttiClass>& caller);

    // Fills the map from the alias file (read anew on every call); a missing
    // or oversized file leaves it empty.
    static void LoadAliasMap(AliasMap& map);
    // Fills the map from alias-file text.
    static void ParseAliasMap(const std::string& text, AliasMap& map);

    // Where the alias file is opened: a file name as the file layer takes it
    // (default "aliasmap.txt", beside the game's own files).
    static void SetAliasMapPath(const std::string& path);
    static const std::string& GetAliasMapPath();

    // The object on whose behalf the last line ran.
    static std::shared_ptr<CRttiClass> GetCaller();
};

}  // namespace zk
