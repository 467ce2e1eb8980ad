#!/usr/bin/env python3
"""What a screen reader reads of nox through AT-SPI.

Runs inside a private D-Bus session (dbus-run-session): starts the
accessibility bus, then nox under Xvfb with the Moon calendar and the Sun-Moon
clock open, and reads the accessible tree as Orca would. Every day cell of the
calendar must read as one text whose values match noxsky's for 00:00 of that
day; the clock's dial must read its event times, as its text panels show them
and noxsky computes them, the morning on the left of the dial and the evening
on the right.

Usage: atspi_check.py NOX NOXSKY
Exit status 77 (a skip for CTest) only when the accessibility bus cannot start.
"""
import calendar
import datetime
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

CITY = "London, United Kingdom"
SKIP = 77
MONTHS = list(calendar.month_name)


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def start_accessibility_bus():
    """Asks the session bus for the accessibility bus (started on demand)."""
    from gi.repository import Gio, GLib
    try:
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                              GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE, 20000, None)
        return reply.unpack()[0]
    except GLib.Error as e:
        print("SKIP: the AT-SPI accessibility bus cannot start here: " + e.message)
        sys.exit(SKIP)


def wait_for(what, condition, seconds):
    """condition() until it returns something true; fails after `seconds`."""
    end = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            fail("timed out waiting for " + what)
        time.sleep(0.25)


LISTS = {"combo box", "list", "list box", "table", "tree", "tree table", "menu"}


def nodes(root):
    """Every accessible below root, depth first, with its role and name; the
    items of lists (the main window's 25,000 cities) are left out."""
    out, stack = [], [root]
    while stack:
        a = stack.pop()
        try:
            role, name = a.get_role_name(), a.get_name() or ""
            count = 0 if role in LISTS else a.get_child_count()
        except Exception:  # a window redrawing replaces its texts
            continue
        out.append((a, role, name))
        stack.extend(a.get_child_at_index(i) for i in reversed(range(count)))
    return out


def texts_of(canvas):
    """The one-line texts inside a drawing surface: what it drew (Qt gives
    them the role of a label) and no text panel placed on it."""
    children = [canvas.get_child_at_index(i) for i in range(canvas.get_child_count())]
    return [c for c in children if c.get_role_name() in ("label", "static") and c.get_name()
            and "\n" not in c.get_name()]


def noxsky(program, day, time_of_day, body):
    out = subprocess.run([program, "--city", CITY, "--dst", "0", "--date", day.isoformat(), "--time", time_of_day,
                          "--body", body, "--json"], check=True, capture_output=True, text=True, timeout=30).stdout
    return json.loads(out)


def extents(a):
    from gi.repository import Atspi
    r = a.get_extents(Atspi.CoordType.SCREEN)
    return r.x, r.y, r.width, r.height


def check_calendar(tree, sky):
    heading = [n for _, r, n in tree if r == "label" and re.fullmatch(r"(%s) \d{4}" % "|".join(MONTHS[1:]), n)]
    if len(heading) != 1:
        fail("no single month heading among the labels: %r" % heading)
    month_name, year = heading[0].split()
    month, year = MONTHS.index(month_name), int(year)
    days = calendar.monthrange(year, month)[1]
    cell = re.compile(r"(\w+) (\d+), altitude (-?\d+\.\d)°, age (\d+\.\d\d) days, diameter (\d+\.\d\d)'")
    canvases = [a for a, r, _ in tree if r == "canvas" and any(cell.fullmatch(t.get_name()) for t in texts_of(a))]
    if len(canvases) != 1:
        fail("no single calendar surface: %d found" % len(canvases))
    items = texts_of(canvases[0])
    if len(items) != days:
        fail("%s %d has %d days but %d cell texts: %r" % (month_name, year, days, len(items),
                                                           [t.get_name() for t in items]))
    first_x = None
    for day, item in enumerate(items, 1):
        text = item.get_name()
        m = cell.fullmatch(text)
        date = datetime.date(year, month, day)
        if not m or m.group(1) != calendar.day_name[date.weekday()] or int(m.group(2)) != day:
            fail("cell %d reads %r" % (day, text))
        moon = noxsky(sky, date, "00:00:00", "Moon")["bodies"]["Moon"]
        want = (moon["Alt"] * 57.2957795130824, moon["MoonAge"], moon["Diameter"] / 60)
        got = (float(m.group(3)), float(m.group(4)), float(m.group(5)))
        for g, w, step in zip(got, want, (0.1, 0.01, 0.01)):
            if abs(g - w) > step / 2 + 1e-9:
                fail("cell %d reads %r, noxsky gives altitude %.3f, age %.4f, diameter %.4f" % ((day, text) + want))
        x, y, w, h = extents(item)
        column = (date.weekday() + 1) % 7  # Sunday first
        if first_x is None:
            first_x = x - 75 * column
        if (w, h) != (75, 75) or x != first_x + 75 * column:
            fail("cell %d at %r, not in the column of a %s" % (day, (x, y, w, h), calendar.day_name[date.weekday()]))
    print("calendar: %d cells of %s %d read as texts matching noxsky" % (days, month_name, year))


def check_clock(tree, sky):
    event = re.compile(r"(Sunrise|Sunset|Moonrise|Moonset|(Civil|Nautical|Astronomical) Twilight (Begin|End)): "
                       r"(\d\d:\d\d)( [+-]1 day)?")
    canvases = [a for a, r, _ in tree if r == "canvas" and any(t.get_name().startswith("Sunrise: ") for t in texts_of(a))]
    if len(canvases) != 1:
        fail("no single clock dial: %d found" % len(canvases))
    dial = canvases[0]
    items = [(t, t.get_name()) for t in texts_of(dial)]
    # The panels' lines, blanks collapsed ("Sunrise:     07:57" reads "Sunrise: 07:57").
    shown = {re.sub(r"\s+", " ", line).strip()
             for _, r, n in tree if r == "label" for line in n.replace("\r", "").split("\n")}
    names = [n for _, n in items]
    for n in names:
        if not event.fullmatch(n):
            fail("dial text %r is no event time" % n)
        if n not in shown:
            fail("dial reads %r, which no panel of the clock shows" % n)
    times = [event.fullmatch(n).group(4) for n in names]
    if times != sorted(times):
        fail("dial texts are not in clock order: %r" % names)
    panel_events = {s for s in shown if event.fullmatch(s)}
    if panel_events != set(names):
        fail("the panels show %r, the dial reads %r" % (sorted(panel_events), names))

    date_button = [n for _, r, n in tree if r == "push button" and re.fullmatch(r"\w+ \d\d, \d{4} \(\w+\)", n)]
    if len(date_button) != 1:
        fail("no date on the clock: %r" % date_button)
    day = datetime.datetime.strptime(date_button[0].split(" (")[0], "%B %d, %Y").date()
    events = noxsky(sky, day, "12:00:00", "Sun")["events"]
    for label, key in (("Sunrise", "SunRiseText"), ("Sunset", "SunSetText"), ("Moonrise", "MoonRiseText"),
                       ("Moonset", "MoonSetText")):
        read = [event.fullmatch(n).group(4) for n in names if n.startswith(label + ":")]
        if events[key] not in ("--:--", "00:00") and read != [events[key]]:
            fail("the dial reads %s %r, noxsky gives %s" % (label, read, events[key]))

    # Morning to the left of the dial's centre, evening to the right.
    dx, _, dw, _ = extents(dial)
    centre = dx + 240
    for t, n in items:
        x, _, w, _ = extents(t)
        hour = int(event.fullmatch(n).group(4)[:2])
        if 1 <= hour <= 11 and not x + w / 2 < centre or 13 <= hour <= 23 and not x + w / 2 > centre:
            fail("%r is drawn on the wrong side of the dial (%d..%d, centre %d)" % (n, x, x + w, centre))
    print("clock: the dial reads %s" % "; ".join(names))


T0 = time.monotonic()


def stamp(what):
    print("%6.1f s  %s" % (time.monotonic() - T0, what), flush=True)


def main():
    nox, sky = sys.argv[1:3]
    import gi
    try:
        gi.require_version("Atspi", "2.0")
    except ValueError:
        fail("the AT-SPI client library is missing (gir1.2-atspi-2.0; scripts/deps.sh installs it)")
    from gi.repository import Atspi
    start_accessibility_bus()

    # The bridge is forced on: no screen reader runs to ask for it.
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    log = tempfile.NamedTemporaryFile("w", prefix="nox-a11y-", suffix=".log")
    pid_file = log.name + ".pid"
    program = subprocess.Popen(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", "/bin/sh", "-c",
                                'echo $$ > "$0" && exec "$@"', pid_file, nox, "--city", CITY, "--dst", "0",
                                "--open", "frmMoonData", "--open", "frmSMClock"],
                               env=env, stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
    try:
        def app():
            if program.poll() is not None:
                fail("nox ended with status %d:\n%s" % (program.returncode, open(log.name).read()))
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                a = desktop.get_child_at_index(i)
                if a is not None and a.get_name() == "nox":
                    return a
            return None
        application = wait_for("nox on the accessibility bus", app, 60)
        stamp("nox on the bus")
        application.set_cache_mask(Atspi.Cache.NONE)

        def ready():
            tree = nodes(application)
            canvases = [a for a, r, _ in tree if r == "canvas"]
            ok = any(texts_of(c) and texts_of(c)[0].get_name().count(", altitude ") for c in canvases) and \
                any(t.get_name().startswith("Sunrise: ") for c in canvases for t in texts_of(c))
            return tree if ok else None
        tree = wait_for("the calendar's and the clock's texts", ready, 60)
        stamp("texts read")
        check_calendar(tree, sky)
        check_clock(tree, sky)
        stamp("checked")
    finally:
        # nox is killed, since on a signal that lets it end it would save its
        # settings into the build's program folder; xvfb-run then stops the X server.
        try:
            with open(pid_file) as f:
                os.kill(int(f.read()), signal.SIGKILL)
            os.remove(pid_file)
        except (OSError, ValueError):
            pass
        try:
            program.wait(15)
        except subprocess.TimeoutExpired:
            os.killpg(program.pid, signal.SIGKILL)
            program.wait()
    print("PASS")


if __name__ == "__main__":
    main()
