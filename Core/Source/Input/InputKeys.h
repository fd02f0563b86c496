#pragma once
// The engine's key-code table: characters, printable symbols and mouse
// buttons of key codes 0 to 134 (136 is "no key").

#include <string>

namespace zk {

std::string GetInputKeyName(int key);
char InputKeyToChar(int key);
int InputKeyToSymbol(int key);
int InputCharToKey(int ch);
int InputMouseButtonToKey(int button);
// False with button -1 for codes that are not mouse buttons.
bool InputKeyToMouseButton(int key, int& button);

}  // namespace zk
