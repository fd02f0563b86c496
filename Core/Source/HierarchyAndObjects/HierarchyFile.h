#pragma once
// The one place where hierarchy files meet the file layer: opening a map or
// its binary twin for reading, asking whether one exists, and writing a
// finished file. A file layer with search roots and packages replaces the
// bodies here; the hierarchy code above does not change.

#include <memory>
#include <string>

namespace zk {

class IStream;

namespace HierarchyFile {

// The file as a readable stream named by the path; empty when it cannot be
// opened (no log line: callers report the failure with their own message).
std::shared_ptr<IStream> OpenForReading(const std::string& path);
bool Exists(const std::string& path);
// Writes the whole content (from its start) to a temporary file beside the
// target and renames it over the target, so that a crash or a failed write
// leaves the previous file as it was (ZarnelKernel/Source/File/Generic/
// ReplacingFile.h). The folder is trusted; every folder of the name below it
// and the file itself are written without following a symbolic link. false
// (logged) on any failure or link; the temporary file is then removed.
bool WriteReplacing(const std::string& folder, const std::string& name, const std::shared_ptr<IStream>& content);
// The same for a path whose own folder is trusted.
bool WriteReplacing(const std::string& path, const std::shared_ptr<IStream>& content);

}  // namespace HierarchyFile
}  // namespace zk
