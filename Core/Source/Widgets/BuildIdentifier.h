#pragma once
// The build's identity as compiled into the program, for the version text.
// Defined in one generated source (cmake/BuildIdentifier.cmake), so a new
// commit recompiles that file alone.

namespace zk {

// The compiler's date of the build, as the C preprocessor writes it
// ("Mar 31 2016").
const char* GetBuildDateText();
// The build number and the source branch ("1234-main"); empty when the
// build system could not tell.
const char* GetBuildIdentifierText();

}  // namespace zk
