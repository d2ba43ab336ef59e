// What a save finds where it is to write: only a regular file (or a missing one, where a
// save may create it) is replaced. A FIFO, a device, a socket or a directory put in place
// of a data file, directly or at the end of a link, before the first start or while the
// program runs, is the I/O report naming the file, and stays as it was.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "common/io_error.h"
#include "core/last_times_file.h"
#include "core/parameter_file.h"
#include "reliability_support.h"
#include "support/scenario.h"

namespace horalis::testing {
namespace {

namespace fs = std::filesystem;

// A kind of file that is no regular file, made at a name.
struct Kind {
  const char* what;
  std::function<void(const std::string&)> make;
  int error;  // the error number the save reports
  bool needsRoot = false;
};

void MakeFifo(const std::string& name) {
  ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0) << std::strerror(errno);
}

void MakeSocket(const std::string& name) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, name.c_str(), sizeof(address.sun_path) - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0)
      << std::strerror(errno);
  ::close(fd);
}

// A null device of our own, in the test's directory: writing it harms nothing, and a save
// that replaced it would show as a regular file in its place.
void MakeDevice(const std::string& name) {
  ASSERT_EQ(::mknod(name.c_str(), S_IFCHR | 0600, makedev(1, 3)), 0) << std::strerror(errno);
}

// The thing made in another directory, the name a link to it.
std::function<void(const std::string&)> BehindLink(void (*make)(const std::string&)) {
  return [make](const std::string& name) {
    fs::create_directories("elsewhere");
    make("elsewhere/" + name);
    fs::create_symlink("elsewhere/" + name, name);
  };
}

const Kind kKinds[] = {
    {"a FIFO", MakeFifo, ENXIO},
    {"a link to a FIFO in another directory", BehindLink(MakeFifo), ENXIO},
    {"a socket", MakeSocket, ENXIO},
    {"a device", MakeDevice, ENXIO, true},
    {"a link to a device in another directory", BehindLink(MakeDevice), ENXIO, true},
    {"a directory", [](const std::string& name) { fs::create_directory(name); }, EISDIR},
    {"a link to a directory",
     BehindLink([](const std::string& name) { fs::create_directory(name); }), EISDIR},
};

// The kind of every entry below the directory, links not followed.
std::map<std::string, fs::file_type> Kinds() {
  std::map<std::string, fs::file_type> kinds;
  for (const auto& entry : fs::recursive_directory_iterator(fs::current_path())) {
    kinds[fs::relative(entry.path()).string()] = entry.symlink_status().type();
  }
  return kinds;
}

void EarlierStart() {
  WriteParameterFile(DefaultParameters());
  WriteLastTimesFile({"07:00", "15:12"});
}

// Where the thing is put and which save meets it.
struct Moment {
  const char* what;
  const char* file;
  // Prepares the directory, plays the keys and puts `make` in place at its moment.
  std::function<void(Scenario&, const std::function<void()>& put)> play;
};

const Moment kMoments[] = {
    {"before the first start, as the last-times file", "horalis1.dat",
     [](Scenario& s, const std::function<void()>& put) {
       put();
       s.StartFirstTime();
     }},
    {"while the program runs, as the last-times file, then F2", "horalis1.dat",
     [](Scenario& s, const std::function<void()>& put) {
       EarlierStart();
       s.StartWith(kDefaultPassword).Then([put] {
         fs::remove("horalis1.dat");
         put();
       });
       s.Press(Key::kF2);
     }},
    {"while the program runs, as the parameter file, then F6 F2", "horalis.par",
     [](Scenario& s, const std::function<void()>& put) {
       EarlierStart();
       s.StartWith(kDefaultPassword).Then([put] {
         fs::remove("horalis.par");
         put();
       });
       s.Press(Key::kF6).Press(Key::kF2);
     }},
    {"while the program runs, as the month looked up, then F2", "1995.03",
     [](Scenario& s, const std::function<void()>& put) {
       EarlierStart();
       s.StartWith(kDefaultPassword).Press(Key::kF2).Then([put] {
         fs::remove("1995.03");
         put();
       });
       s.Press(Key::kF2);
     }},
};

TEST(SaveTargets, NothingButARegularFileIsEverReplaced) {
  for (const Moment& moment : kMoments) {
    for (const Kind& kind : kKinds) {
      SCOPED_TRACE(std::string(kind.what) + " " + moment.what);
      if (kind.needsRoot && ::geteuid() != 0) {
        std::printf("skipped without root (a device node needs it): %s %s\n", kind.what,
                    moment.what);
        continue;
      }
      Scenario s{kReliabilityToday};
      std::map<std::string, fs::file_type> before;
      moment.play(s, [&] {
        kind.make(moment.file);
        before = Kinds();
      });
      const RunError outcome = RunErrorOf(s);
      EXPECT_EQ(outcome.error, kind.error);
      EXPECT_EQ(outcome.file, moment.file);
      // Everything that was there is still of its kind (an F2 may have saved the month
      // before it met the last-times file).
      const std::map<std::string, fs::file_type> after = Kinds();
      for (const auto& [name, type] : before) {
        const auto now = after.find(name);
        ASSERT_NE(now, after.end()) << name << " has gone";
        EXPECT_EQ(now->second, type) << "a file was put in the place of " << name;
      }
      EXPECT_FALSE(HasTemporaryFile(fs::current_path()));
    }
  }
}

// The parameter screen's save replaces the file that was read at the start; one that has
// gone meanwhile is reported, not made anew with what the screen shows.
TEST(SaveTargets, AParameterFileThatHasGoneIsReportedNotMadeAnew) {
  Scenario s{kReliabilityToday};
  EarlierStart();
  s.StartWith(kDefaultPassword).Then([] { fs::remove("horalis.par"); });
  s.Press(Key::kF6).Press(Key::kF2);
  const RunError outcome = RunErrorOf(s);
  EXPECT_EQ(outcome.error, ENOENT);
  EXPECT_EQ(outcome.file, "horalis.par");
  EXPECT_FALSE(fs::exists(fs::symlink_status("horalis.par")));
}

}  // namespace
}  // namespace horalis::testing
