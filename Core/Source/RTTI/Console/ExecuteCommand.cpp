// Running one console line: choose the class and the function name, gather
// the argument words (vectors written as "x:y" are one word, CmdArguments.h),
// map them through the alias file, and offer them to the matching
// functions, closest parameter count first.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Console/CmdArguments.h"
#include "Core/Source/RTTI/Console/CmdLexer.h"
#include "Core/Source/RTTI/Console/CmdLine.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <vector>

namespace zk {
namespace {

const char kExecuteCommandSource[] = "Core/Source/RTTI/Console/ExecuteCommand";
const char kFunction[] = "zk::CRttiCmdLine::ExecuteCommand";

std::shared_ptr<CRttiClass>& CallerSlot() {
    static std::shared_ptr<CRttiClass> caller;
    return caller;
}

bool IsSeparator(const SCmdToken& token) {
    return token.kind == SCmdToken::kPunctuation && (token.text == "::" || token.text == ".");
}

struct Candidate {
    std::shared_ptr<CFunctionDef> function;
    uint32_t distance;
};

// The functions of the class named like the command (name or console
// alias), closest parameter count first, class order among equals.
std::vector<Candidate> Candidates(const CClassTypeInfo& type, const std::string& name, size_t wordCount,
                                  bool staticOnly) {
    std::vector<Candidate> out;
    for (const std::shared_ptr<CFunctionDef>& function : type.GetFunctions()) {
        if (!function || (staticOnly && !function->IsStatic())) continue;
        if (function->GetName() != name && function->GetAlias() != name) continue;
        const size_t count = function->GetArgumentCount();
        out.push_back({function, static_cast<uint32_t>(count > wordCount ? count - wordCount : wordCount - count)});
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    return out;
}

// Offers the words to each candidate in turn; true at the first that takes them.
bool Offer(const std::vector<Candidate>& candidates, const std::vector<const char*>& words, CRttiClass* target) {
    for (const Candidate& candidate : candidates) {
        std::string result;
        if (!candidate.function->CallWithTextArguments(words.data(), static_cast<uint32_t>(words.size()), target,
                                                       result))
            continue;
        if (!result.empty())
            LogMessage(kExecuteCommandSource, __LINE__, kFunction, 0, "Function '%s' returned '%s'",
                       candidate.function->GetName().c_str(), result.c_str());
        return true;
    }
    return false;
}

}  // namespace

std::shared_ptr<CRttiClass> CRttiCmdLine::GetCaller() { return CallerSlot(); }

void CRttiCmdLine::ExecuteCommand(const std::string& line, const std::shared_ptr<CRttiClass>& caller) {
    CmdLexer lexer(CmdLexer::kPunctuationEndsWord | CmdLexer::kDotPunctuation);
    lexer.Load(line);
    SCmdToken first;
    if (!lexer.NextToken(first)) return;

    std::string className = "exec";
    std::string functionName;
    bool bare = false;
    std::vector<SCmdToken> arguments;
    bool ended = false;
    SCmdToken second;
    const bool hasSecond = lexer.NextToken(second);
    if (IsSeparator(first)) {
        if (hasSecond) functionName = second.text;
    } else if (hasSecond && IsSeparator(second)) {
        SCmdToken third;
        if (lexer.NextToken(third)) {
            className = first.text;
            functionName = third.text;
        } else {
            functionName = first.text;
            bare = true;
        }
    } else {
        functionName = first.text;
        bare = true;
        if (hasSecond) {
            if (second.text.empty() && !second.quoted)
                ended = true;
            else
                arguments.push_back(second);
        }
    }

    CallerSlot() = caller;

    // The words after the command; an empty word ends them unless it was
    // quoted. A line with more words than the table holds is refused whole:
    // running it with some words cut off could do something else.
    SCmdToken token;
    while (!ended && lexer.NextToken(token)) {
        if (token.text.empty() && !token.quoted) break;
        arguments.push_back(token);
    }
    std::vector<std::string> words;
    if (!JoinCommandArguments(line, arguments, words)) return;
    if (words.size() > kMaxArguments) {
        LogError(kExecuteCommandSource, __LINE__, kFunction, 0,
                 "Console line has more than %d arguments, ignored: '%s'", static_cast<int>(kMaxArguments),
                 functionName.c_str());
        return;
    }

    const ClassTypeInfoPtr type = CRTTISystem::FindType(className, true);
    if (!type) {
        LogError(kExecuteCommandSource, __LINE__, kFunction, 0, "There is no class named '%s'", className.c_str());
        return;
    }

    AliasMap aliases;
    LoadAliasMap(aliases);
    for (std::string& word : words) {
        auto found = aliases.find(word);
        if (found != aliases.end()) word = found->second;
    }
    std::vector<const char*> table;
    table.reserve(words.size());
    for (const std::string& word : words) table.push_back(word.c_str());

    const std::shared_ptr<CRttiClass> current = exec::GetCurrentObject();
    if (bare && current) {
        const ClassTypeInfoPtr currentType = current->GetClassTypeInfo();
        if (currentType && Offer(Candidates(*currentType, functionName, words.size(), false), table, current.get()))
            return;
    }

    const std::string searched = current ? current->GetClassName() : className;
    const std::vector<Candidate> candidates = Candidates(*type, functionName, words.size(), true);
    if (candidates.empty()) {
        LogError(kExecuteCommandSource, __LINE__, kFunction, 0, "There is no static function named '%s' in '%s'",
                 functionName.c_str(), searched.c_str());
        return;
    }
    if (!Offer(candidates, table, current.get()))
        LogError(kExecuteCommandSource, __LINE__, kFunction, 0,
                 "There is no static function named '%s' in '%s' that match given parameters", functionName.c_str(),
                 searched.c_str());
}

}  // namespace zk
