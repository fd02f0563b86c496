#pragma once
// The arguments of a console line: the lexer's tokens after the command,
// one word each, with one rule of their own for vectors. Values stored as
// text write vectors, colours and identities as numbers joined by ":"
// ("x:y", "x:y:z", "r:g:b:a", the eleven parts of an identity), and the
// console logs positions that way; tokens written together (nothing between
// them) that hold a ":" are therefore one argument in that form.
//
//   line                        arguments
//   cdm 500:460                 "500:460"
//   cdm -12.5:0x10              "-12.5:0x10"
//   tint 1:0.5:0:1 label        "1:0.5:0:1", "label"
//   cdm 500 460                 "500", "460"
//   cdm "500:460"               "500:460" (quoted text, as written)
//   show a.xml                  "a", ".", "xml" (only ":" joins)
//   cdm 500:                    refused: "500:"
//   cdm :460                    refused: ":460"
//   cdm a:b                     refused: "a:b"
//   cdm 1::2                    refused: "1::2"
//   cdm 500 : 460               refused: ":"
//
// A refused argument (a ":" without a number on each side, or a part that
// is not a number) gives one error line naming it, and the command does not
// run.

#include "Core/Source/RTTI/Console/CmdLexer.h"

#include <string>
#include <vector>

namespace zk {

// The argument words of the tokens (in line order, positions into line);
// false, with the error logged, when a vector argument is malformed.
bool JoinCommandArguments(const std::string& line, const std::vector<SCmdToken>& tokens,
                          std::vector<std::string>& words);

}  // namespace zk
