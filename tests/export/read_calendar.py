"""Reads an iCalendar file with the icalendar library and writes what it found, one JSON
array a line: first the calendar's VERSION, PRODID and the number of its events, then per
event UID, DTSTART, DTEND (ISO dates; "-" where it is no date), SUMMARY, DESCRIPTION,
CATEGORIES, TRANSP, CLASS and whether DTSTAMP is a time in UTC; last, where the calendar
names days without a date, "X-HORALIS-DAY-WITHOUT-DATE" and their values. Ends with 1 when
the library cannot read the file."""
import datetime
import json
import sys

import icalendar


def date_text(event, name):
    value = event.decoded(name)
    if isinstance(value, datetime.datetime) or not isinstance(value, datetime.date):
        return "-"
    return value.isoformat()


def text(event, name):
    value = event.get(name)
    if value is None:
        return ""
    # CATEGORIES may come as a list of values, depending on the library's version.
    if hasattr(value, "cats"):
        return ",".join(str(category) for category in value.cats)
    return str(value)


def main():
    with open(sys.argv[1], "rb") as file:
        calendar = icalendar.Calendar.from_ical(file.read())
    events = list(calendar.walk("VEVENT"))
    print(json.dumps([str(calendar["VERSION"]), str(calendar["PRODID"]), len(events)],
                     ensure_ascii=False))
    for event in events:
        stamp = event.decoded("DTSTAMP")
        in_utc = isinstance(stamp, datetime.datetime) and stamp.utcoffset() == datetime.timedelta(0)
        print(json.dumps([str(event["UID"]), date_text(event, "DTSTART"),
                          date_text(event, "DTEND"), text(event, "SUMMARY"),
                          text(event, "DESCRIPTION"), text(event, "CATEGORIES"),
                          text(event, "TRANSP"), text(event, "CLASS"), in_utc],
                         ensure_ascii=False))
    without_date = calendar.get("X-HORALIS-DAY-WITHOUT-DATE")
    if without_date is not None:
        values = without_date if isinstance(without_date, list) else [without_date]
        print(json.dumps(["X-HORALIS-DAY-WITHOUT-DATE"] + [str(value) for value in values],
                         ensure_ascii=False))


if __name__ == "__main__":
    main()
