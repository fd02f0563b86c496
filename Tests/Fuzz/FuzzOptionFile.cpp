// Option files of any bytes, read as the option store reads them (raw
// texts): groups of any depth and names of any length must end in a store
// that answers, or in an empty one with a logged refusal, never in a crash
// or a store that holds more than the file's names.

#include "Core/Source/Config/Config.h"
#include "Core/Source/XMLParser/XMLFactory.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::shared_ptr<zk::IStreamReader> reader = zk::StreamReader::Create(
        zk::MemoryStream::Create(data, static_cast<uint32_t>(size), false, false, "fuzz.morl"), true);
    std::shared_ptr<zk::IXMLNode> root = zk::LoadXMLNode(reader, 0, zk::EXMLText::RAW);
    if (!root) return 0;
    // A store without a file of its own, filled from the document.
    zk::CConfig config("/nonexistent-folder/fuzz");
    config.ReadConfigData(*root, "");
    std::string text;
    int number = 0;
    bool flag = false;
    double real = 0.0;
    for (const char* name : {"STARTUP_PROJECT", "FileSystem.NoPacks", "FileSystem.RootPaths", "WIDESCREEN", "a.b"}) {
        config.GetString(name, text);
        config.GetInt(name, number);
        config.GetBool(name, flag);
        config.GetDouble(name, real);
    }
    config.IsWidescreen(true);
    config.SetString("after", "set");
    if (!config.GetString("after", text) || text != "set") __builtin_trap();
    return 0;
}
