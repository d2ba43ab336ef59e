/*
 * Turns the text of an strace log into a numbered list of the calls that touch one directory, and
 * reads that directory's files into a map so that two states can be compared byte for byte.
 * TracedCommand builds the argument list that produces such a log; ReadText can load it for
 * CallsOnTheDirectory.
 */
#include "traced_calls.h"

#include <fstream>
#include <iterator>

namespace horalis::testing {

namespace fs = std::filesystem;

Content ContentOf(const fs::path& directory, std::vector<std::string>* temporary) {
  Content content;
  for (const auto& entry : fs::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    if (name[0] == '.') {
      if (temporary != nullptr) temporary->push_back(name);
      continue;
    }
    std::ifstream file(entry.path(), std::ios::binary);
    content[name] = {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  return content;
}

std::optional<std::string> FileIn(const Content& content, const std::string& name) {
  const auto found = content.find(name);
  if (found == content.end()) return std::nullopt;
  return found->second;
}

std::vector<Call> CallsOnTheDirectory(const std::string& log, const std::string& directory) {
  std::vector<Call> calls;
  std::map<std::string, int> counts;
  std::size_t start = 0;
  while (start < log.size()) {
    std::size_t end = log.find('\n', start);
    if (end == std::string::npos) end = log.size();
    std::string line = log.substr(start, end - start);
    start = end + 1;
    // With -f a line may start with a process id: "4711 write(3..." becomes "write(3...". This has
    // to come first, as the checks below look at the start of the line.
    const std::size_t pidEnd = line.find_first_not_of("0123456789");
    if (pidEnd != std::string::npos && pidEnd > 0 && line[pidEnd] == ' ')
      line.erase(0, line.find_first_not_of(' ', pidEnd));
    if (line.empty() || line.rfind("+++", 0) == 0 || line.rfind("---", 0) == 0) continue;
    const std::size_t paren = line.find('(');
    if (paren == std::string::npos) continue;
    // Counted before the filter, so skipped calls advance the number too: after two openat calls
    // on absolute paths, the first one kept is number 3.
    Call call{line.substr(0, paren), ++counts[line.substr(0, paren)], line};
    const bool absoluteName = line.find("\"/") != std::string::npos;
    const bool onDirectory = line.find("<" + directory) != std::string::npos;
    // A plain rename or unlink takes only names, so -y has no descriptor to annotate with the
    // directory.
    const bool byName = call.syscall.starts_with("rename") || call.syscall.starts_with("unlink");
    if (!absoluteName && (onDirectory || byName)) calls.push_back(call);
  }
  return calls;
}

std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> TracedCommand(const std::string& strace, const std::filesystem::path& log,
                                       const std::vector<std::string>& options,
                                       const std::string& driver,
                                       const std::filesystem::path& directory,
                                       const std::string& mode) {
  std::vector<std::string> command = {strace, "-f", "-y", "-o", log.string()};
  // Options go before the driver, since strace passes everything after the program name to that
  // program.
  command.insert(command.end(), options.begin(), options.end());
  command.insert(command.end(), {driver, directory.string(), mode});
  return command;
}

}  // namespace horalis::testing
