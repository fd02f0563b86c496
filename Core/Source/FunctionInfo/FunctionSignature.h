#pragma once
// The text form of a reflected function for the console's help:
// "name( T1 , T2 ) - description".

#include <string>

namespace zk {

class CFunctionDef;

// The name, "(", the argument types joined by " , " between blanks, ")",
// and " - " with the description when there is one. A C-string argument
// reads "string", an argument without type "<unknown>".
std::string FormatFunctionSignature(const CFunctionDef& function);

}  // namespace zk
