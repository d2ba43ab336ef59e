// The two JSON Schema validators the schema tests ask: Debian's python3-jsonschema, and ajv
// in strict mode where it is installed.
#pragma once

#include <string>
#include <vector>

#include "support/child_process.h"

namespace horalis::testing {

// python3-jsonschema's verdict, for DebianPython: the schema first, then the files; a line
// per file, "ok" or "invalid: " and what is wrong.
extern const char* const kJsonSchemaValidation;

// Runs `script` with Debian's own Python (which the package python3-jsonschema serves),
// before any other python3 on the path (a version manager's, without that package).
ChildProcess DebianPython(const std::string& script, const std::vector<std::string>& arguments);

// ajv's verdict on each file against `schema`, in their order: "valid" or "invalid";
// nothing where ajv is not installed (a program HORALIS_AJV names must be there).
std::vector<std::string> AjvVerdicts(const std::string& schema,
                                     const std::vector<std::string>& files);

}  // namespace horalis::testing
