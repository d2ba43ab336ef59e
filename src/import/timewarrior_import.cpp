// ReadTimewarriorImport: the JSON array of `timew export`, its intervals turned into local
// days. Times are taken to the minute (the seconds dropped); an interval across local
// midnight is split there, its part before midnight leaving at 23:59, as a day's times
// cannot reach 24:00.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/calendar_date.h"
#include "common/clock_time.h"
#include "import/import_formats.h"

namespace horalis {
namespace {

using Json = nlohmann::json;

// "20250103T073000Z" as seconds since the epoch.
std::optional<std::time_t> UtcStamp(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  const std::string text = value.get<std::string>();
  // The length test comes first and keeps every index below in range; with digits alone in the
  // number cells, std::stoi can neither throw nor take a sign.
  if (text.size() != 16 || text[8] != 'T' || text[15] != 'Z') return std::nullopt;
  for (std::size_t i = 0; i < 15; ++i) {
    if (i != 8 && (text[i] < '0' || text[i] > '9')) return std::nullopt;
  }
  auto number = [&](std::size_t at, std::size_t length) {
    return std::stoi(text.substr(at, length));
  };
  const CalendarDate date{number(0, 4), number(4, 2), number(6, 2)};
  const int hour = number(9, 2);
  const int minute = number(11, 2);
  const int second = number(13, 2);
  // Second 60, a leap second, is let through; the sum below carries it into the next minute.
  if (!IsValidDate(date) || hour > 23 || minute > 59 || second > 60) return std::nullopt;
  const auto since = ToSysDays(date).time_since_epoch();
  // Whole days since 1970 plus the time of day, with no time zone involved: 20250103T073000Z is
  // 20091 days and 27000 seconds, so 1735889400.
  return static_cast<std::time_t>(std::chrono::duration_cast<std::chrono::seconds>(since).count() +
                                  hour * 3600L + minute * 60L + second);
}

std::tm LocalTime(std::time_t stamp) {
  std::tm local{};
  localtime_r(&stamp, &local);
  return local;
}

CalendarDate LocalDate(const std::tm& local) {
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// The local midnight that ends the local day of `stamp`.
std::time_t NextLocalMidnight(std::time_t stamp) {
  std::tm next = LocalTime(stamp);
  // mktime carries an overflowing day into the next month: 32 January becomes 1 February. Adding
  // 86400 seconds instead would miss midnight on days of 23 or 25 hours.
  next.tm_mday += 1;
  next.tm_hour = 0;
  next.tm_min = 0;
  next.tm_sec = 0;
  // Lets mktime find out whether summer time holds at that midnight. The flag copied from `stamp`
  // would put the result an hour off when the clocks change in between.
  next.tm_isdst = -1;
  return std::mktime(&next);
}

std::string LocalClock(std::time_t stamp) {
  const std::tm local = LocalTime(stamp);
  return ClockText(local.tm_hour * 60 + local.tm_min);
}

// The part of an interval on one local day.
struct Piece {
  std::time_t start = 0;
  std::time_t end = 0;
  // Set for a piece cut at midnight. Its `end` is already 00:00 of the next day, so DayOf writes
  // 23:59 instead of the clock text.
  bool endsAtMidnight = false;
  std::string name;  // the interval's id
  // Points into the parsed JSON, which must stay alive and unchanged until DayOf has run; null
  // when the interval has no tags.
  const Json* tags = nullptr;
};

struct LocalDay {
  CalendarDate date;
  std::vector<Piece> pieces;
  std::vector<std::string> notes;
};

// An integer id 3 gives "@3"; without one the place in the list counts from 1, so the first
// interval is "1".
std::string IntervalName(const Json& interval, std::size_t position) {
  const auto id = interval.find("id");
  if (id != interval.end() && id->is_number_integer()) return "@" + std::to_string(id->get<long>());
  return std::to_string(position + 1);
}

// Expects the pieces sorted by DayOf: the names appear in order of start, each once.
std::string SourceOf(const std::vector<Piece>& pieces) {
  std::vector<std::string> names;
  for (const Piece& piece : pieces) {
    if (std::find(names.begin(), names.end(), piece.name) == names.end())
      names.push_back(piece.name);
  }
  std::string source = names.size() == 1 ? "Intervall " : "Intervalle ";
  for (std::size_t i = 0; i < names.size(); ++i)
    source += (i > 0 ? ", " : "") + names[i];
  return source;
}

// The day's status: of the first tag, in the order of the intervals and their tags, that
// --tag-status maps; a second, different one is named.
std::optional<std::string> StatusOf(const std::vector<Piece>& pieces,
                                    const std::map<std::string, std::string>& tagStatus,
                                    std::vector<std::string>& notes) {
  std::optional<std::string> status;
  std::string firstTag;
  for (const Piece& piece : pieces) {
    // Missing or malformed tags only mean no status from this piece; its times still count.
    if (piece.tags == nullptr || !piece.tags->is_array()) continue;
    for (const Json& tag : *piece.tags) {
      if (!tag.is_string()) continue;
      const auto mapped = tagStatus.find(tag.get<std::string>());
      if (mapped == tagStatus.end()) continue;
      if (!status) {
        status = mapped->second;
        firstTag = mapped->first;
      } else if (*status != mapped->second) {
        notes.push_back("Tag " + mapped->first + " (Status " + mapped->second +
                        ") nicht genommen: Tag " + firstTag + " gibt Status " + *status);
      }
    }
  }
  return status;
}

ImportDay DayOf(LocalDay& local, const std::map<std::string, std::string>& tagStatus) {
  std::vector<Piece>& pieces = local.pieces;
  // Stable, so intervals with the same start keep their order in the export, which decides whose
  // tag StatusOf meets first. There is at least one piece, as a day is created only to receive
  // one; front() relies on that.
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const Piece& a, const Piece& b) { return a.start < b.start; });
  ImportDay day;
  day.date = local.date;
  day.arrival = LocalClock(pieces.front().start);
  day.notes = local.notes;
  // `reached` is the latest end so far, not the end of the previous piece. With 08:00-12:00,
  // 09:00-10:00 and 13:00-17:00 the second piece leaves it at 12:00, the third gives the gap
  // 12:00-13:00, and the day leaves at 17:00.
  std::time_t reached = pieces.front().end;
  bool endsAtMidnight = pieces.front().endsAtMidnight;
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    if (pieces[i].start > reached) {
      // A gap is only noted; arrival and leave still span it.
      day.notes.push_back("Lücke " + LocalClock(reached) + "-" + LocalClock(pieces[i].start));
    }
    if (pieces[i].end >= reached) {
      reached = pieces[i].end;
      endsAtMidnight = pieces[i].endsAtMidnight;
    }
  }
  day.leave = endsAtMidnight ? "23:59" : LocalClock(reached);
  day.status = StatusOf(pieces, tagStatus, day.notes);
  day.source = SourceOf(pieces);
  return day;
}

}  // namespace

ImportInput ReadTimewarriorImport(std::string_view json,
                                  const std::map<std::string, std::string>& tagStatus) {
  ImportInput input;
  Json intervals;
  try {
    intervals = Json::parse(json);
  } catch (const Json::parse_error& error) {
    input.notRead.push_back(std::string("kein JSON: ") + error.what());
    return input;
  }
  if (!intervals.is_array()) {
    input.notRead.emplace_back("keine Liste von Intervallen, wie timew export sie schreibt");
    return input;
  }
  std::map<int, LocalDay> days;  // by CalendarDate::Key, in the calendar's order
  // A faulty entry costs only itself: it is named in `notRead` and the loop goes on.
  for (std::size_t position = 0; position < intervals.size(); ++position) {
    const Json& interval = intervals[position];
    const std::string name =
        interval.is_object() ? IntervalName(interval, position) : std::to_string(position + 1);
    const std::string place = "Intervall " + name + ": ";
    // Must come before value() below, which throws on anything but an object.
    if (!interval.is_object()) {
      input.notRead.push_back(place + "kein Intervall");
      continue;
    }
    // A missing start becomes a null value, which UtcStamp refuses like a malformed one.
    const std::optional<std::time_t> start = UtcStamp(interval.value("start", Json()));
    if (!start) {
      input.notRead.push_back(place + "kein Beginn JJJJMMTTTHHMMSSZ");
      continue;
    }
    if (!interval.contains("end")) {
      input.notRead.push_back(place + "ohne Ende (läuft noch), nicht übernommen");
      continue;
    }
    const std::optional<std::time_t> end = UtcStamp(interval["end"]);
    // An end equal to the start is refused too, so the loop below runs at least once for each
    // accepted interval.
    if (!end || *end <= *start) {
      input.notRead.push_back(place + "kein Ende JJJJMMTTTHHMMSSZ nach dem Beginn");
      continue;
    }
    const auto tags = interval.find("tags");
    const Json* tagList = tags == interval.end() ? nullptr : &*tags;
    std::time_t from = *start;
    // One pass for each local day touched: 22:00 on 3 January to 02:00 on 5 January gives 22:00 to
    // midnight, the whole of the 4th, and 00:00 to 02:00.
    while (from < *end) {
      const std::time_t midnight = NextLocalMidnight(from);
      const bool split = *end > midnight;
      const std::time_t to = split ? midnight : *end;
      const CalendarDate date = LocalDate(LocalTime(from));
      LocalDay& day = days[date.Key()];
      day.date = date;
      day.pieces.push_back({from, to, split, name, tagList});
      // A day in the middle both starts and ends at midnight; it gets this note, and only the last
      // day gets the one below.
      if (split) {
        day.notes.push_back("Intervall " + name + " über Mitternacht geteilt: bis 23:59 hier, " +
                            "ab 00:00 am " + GermanText(LocalDate(LocalTime(midnight))));
      } else if (from != *start) {
        day.notes.push_back("Intervall " + name + " über Mitternacht geteilt: ab 00:00 hier");
      }
      from = to;
    }
  }
  for (auto& [key, day] : days)
    input.days.push_back(DayOf(day, tagStatus));
  return input;
}

}  // namespace horalis
