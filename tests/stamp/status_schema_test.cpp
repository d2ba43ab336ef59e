// The JSON of status against docs/horalis-status.schema.json, read by validators nobody here
// wrote: python3-jsonschema (draft 2020-12, dates checked as real days) and, where it is
// installed, ajv in its strict mode (HORALIS_AJV names its program, or `ajv` on the path).
// Every kind of day is valid; copies broken as a reader would trip over them are not.
// Skipped where python3-jsonschema is missing, except in CI (CI=true).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "status_days.h"
#include "support/child_process.h"
#include "support/schema_validators.h"
#include "support/temporary_directory.h"

#ifndef HORALIS_STATUS_SCHEMA
#error "HORALIS_STATUS_SCHEMA must name docs/horalis-status.schema.json"
#endif

namespace horalis::testing {
namespace {

class StatusSchema : public ::testing::Test {
 protected:
  void SetUp() override {
    const ChildProcess probe =
        RunChildProcess("/usr/bin/env", {"python3", "-c", "import jsonschema"}, "");
    if (probe.exitCode == 0) return;
    const char* const ci = std::getenv("CI");
    if (ci != nullptr && std::string(ci) == "true") {
      FAIL() << "python3-jsonschema is missing in CI: " << probe.errors;
    }
    GTEST_SKIP() << "python3-jsonschema is not installed (Debian package python3-jsonschema)";
  }

  // The JSON of each case, each made in a directory of its own.
  std::vector<std::string> EveryCase() {
    std::vector<std::string> texts;
    for (const StatusCase& status : StatusCases()) {
      const TemporaryDirectory data;
      status.files();
      StampRequest request = status.request;
      request.json = true;
      texts.push_back(RunStatus(request).output);
    }
    return texts;
  }

  // One verdict per text, python's; ajv, where it is there, must agree.
  std::vector<std::string> Validate(const std::vector<std::string>& texts) {
    std::vector<std::string> files;
    for (const std::string& text : texts) {
      files.push_back((directory_.Path() / ("out" + std::to_string(files.size()) + ".json")));
      std::ofstream(files.back(), std::ios::binary) << text;
    }
    std::vector<std::string> arguments = {HORALIS_STATUS_SCHEMA};
    arguments.insert(arguments.end(), files.begin(), files.end());
    const ChildProcess run = DebianPython(kJsonSchemaValidation, arguments);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    std::vector<std::string> lines;
    std::istringstream verdicts(run.output);
    for (std::string line; std::getline(verdicts, line);)
      lines.push_back(line);
    lines.resize(texts.size());
    const std::vector<std::string> ajv = AjvVerdicts(HORALIS_STATUS_SCHEMA, files);
    for (std::size_t i = 0; i < ajv.size(); ++i)
      EXPECT_EQ(ajv[i], lines[i] == "ok" ? "valid" : "invalid") << lines[i] << "\n" << texts[i];
    return lines;
  }

  TemporaryDirectory directory_;
};

TEST_F(StatusSchema, EveryKindOfDayIsValid) {
  const std::vector<std::string> texts = EveryCase();
  const std::vector<std::string> verdicts = Validate(texts);
  for (std::size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(verdicts[i], "ok") << StatusCases()[i].what << "\n" << texts[i];
}

// A copy of a valid text with one part replaced.
std::string Broken(std::string text, const std::string& part, const std::string& by) {
  const std::size_t at = text.find(part);
  EXPECT_NE(at, std::string::npos) << part << " not in\n" << text;
  if (at != std::string::npos) text.replace(at, part.size(), by);
  return text;
}

TEST_F(StatusSchema, BrokenCopiesAreRejected) {
  const std::vector<std::string> texts = EveryCase();
  const auto of = [&texts](std::string_view what) -> std::string {
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (StatusCases()[i].what == what) return texts[i];
    ADD_FAILURE() << "no case " << what;
    return {};
  };
  const std::string none = of("no arrival, no account");
  const std::string open = of("an open arrival with an account that owes hours");
  const std::string saved = of("a saved day, no account");
  const std::string foreign = of("a day under another password shows nothing of it");
  const std::vector<std::string> broken = {
      Broken(none, R"("format": 1)", R"("format": 2)"),
      Broken(none, R"("date": "2027-01-05")", R"("date": "2027-02-30")"),
      Broken(none, R"("state": "none")", R"("state": "gekommen")"),
      Broken(none, R"("format": 1,)", R"("format": 1, "extra": true,)"),
      Broken(none, "  \"balancedAt\": null\n", "  \"x\": null\n"),
      Broken(none, R"("arrival": null)", R"("arrival": "07:00")"),
      Broken(open, R"("arrival": "07:00")", R"("arrival": "7:00")"),
      Broken(open, R"("arrival": "07:00")", R"("arrival": null)"),
      Broken(open, R"("worked": 2.500)", R"("worked": "3:30")"),
      Broken(open, R"("time": "07:00"})", R"("time": "24:00"})"),
      Broken(saved, R"("account": false)", R"("account": "nein")"),
      Broken(saved, R"("balance": null)", R"("balance": 2.000)"),
      Broken(foreign, R"("status": null)", R"("status": "0")"),
  };
  const std::vector<std::string> verdicts = Validate(broken);
  for (std::size_t i = 0; i < broken.size(); ++i)
    EXPECT_TRUE(verdicts[i].starts_with("invalid")) << verdicts[i] << "\n" << broken[i];
}

}  // namespace
}  // namespace horalis::testing
