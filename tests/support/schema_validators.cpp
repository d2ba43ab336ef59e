/*
 * Runs two outside JSON Schema validators as child processes and returns what they report. The
 * Python one gets its program as text after -c, and its caller reads the raw result. For ajv the
 * two output streams are searched and turned into one verdict per file. Both start through
 * /usr/bin/env, which looks a bare program name up on the PATH.
 */
#include "support/schema_validators.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

namespace horalis::testing {

// With -c, argv[1] is the schema and the files follow. A bad schema raises in check_schema, before
// any verdict is printed. Line breaks in messages become spaces, which keeps a file's verdict on
// one line.
const char* const kJsonSchemaValidation = R"(
import json, sys
import jsonschema
with open(sys.argv[1], encoding="utf-8") as f:
    schema = json.load(f)
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema, format_checker=jsonschema.FormatChecker())
for name in sys.argv[2:]:
    with open(name, encoding="utf-8") as f:
        document = json.load(f)
    errors = ["%s: %s" % ("/".join(map(str, e.absolute_path)), e.message.replace("\n", " "))
              for e in validator.iter_errors(document)]
    print("ok" if not errors else "invalid: " + "; ".join(errors))
)";

ChildProcess DebianPython(const std::string& script, const std::vector<std::string>& arguments) {
  const bool debians = ::access("/usr/bin/python3", X_OK) == 0;
  std::vector<std::string> all = {debians ? "/usr/bin/python3" : "python3", "-c", script};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return RunChildProcess("/usr/bin/env", all, "");
}

std::vector<std::string> AjvVerdicts(const std::string& schema,
                                     const std::vector<std::string>& files) {
  const char* const named = std::getenv("HORALIS_AJV");
  std::vector<std::string> arguments = {named != nullptr ? named : "ajv",
                                        "validate",
                                        "--spec=draft2020",
                                        "--strict=true",
                                        "-c",
                                        "ajv-formats",
                                        "-s",
                                        schema};
  for (const std::string& file : files) {
    arguments.emplace_back("-d");
    arguments.push_back(file);
  }
  const ChildProcess run = RunChildProcess("/usr/bin/env", arguments, "");
  // env exits with 127 when it cannot find the program; that passes quietly only for the default
  // name.
  if (run.exitCode == 127) {
    EXPECT_EQ(named, nullptr) << "HORALIS_AJV names no program: " << named;
    return {};
  }
  // "FILE valid" on standard output, "FILE invalid" and the errors on standard error.
  std::vector<std::string> verdicts;
  for (const std::string& file : files) {
    const bool valid = run.output.find(file + " valid\n") != std::string::npos;
    const bool invalid = run.errors.find(file + " invalid\n") != std::string::npos;
    // Finding both lines or neither settles nothing, as when ajv stops before it reaches the file,
    // so the error output is returned instead.
    verdicts.push_back(valid == invalid ? "unknown: " + run.errors : valid ? "valid" : "invalid");
  }
  return verdicts;
}

}  // namespace horalis::testing
