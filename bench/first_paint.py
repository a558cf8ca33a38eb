#!/usr/bin/env python3
"""Times a window program from its process start to its first paint, as the
X server sees it, under a plain X server (Xvfb, no window manager).

    first_paint.py [--runs N] [--display :N] [--xvfb PATH] PROGRAM [PROGRAM ...]

Several programs are run in turn, run after run (A B A B ...), so that they
share the machine's load alike. For each run the script

  1. watches the root window for new top-level windows (no window manager:
     the program's windows are the root's own children) and asks the DAMAGE
     extension to report every drawing into each of them;
  2. reads the monotonic clock, then starts the program (fork and exec);
  3. waits for the first drawing into a mapped window: the moment the first
     frame's pixels reach the server. Qt leaves a window's background empty
     ("None"), so mapping it draws nothing; the first damage is the
     program's own first frame;
  4. ends the program and notes the start-to-map and start-to-paint times.

It needs nothing inside the programs measured, so any build can be timed as
it stands. Only libX11 and libXdamage are used (through ctypes); without
--display the script starts its own Xvfb and ends it afterwards.
"""
import argparse
import ctypes
import os
import select
import signal
import statistics
import subprocess
import sys
import time

CREATE_NOTIFY = 16
MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
DAMAGE_REPORT_RAW_RECTANGLES = 0


class XAnyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong)]


class XCreateWindowEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("parent", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int),
                ("override_redirect", ctypes.c_int)]


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class XRectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort)]


class XDamageNotifyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("drawable", ctypes.c_ulong), ("damage", ctypes.c_ulong),
                ("level", ctypes.c_int), ("more", ctypes.c_int), ("timestamp", ctypes.c_ulong),
                ("area", XRectangle), ("geometry", XRectangle)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("any", XAnyEvent), ("create", XCreateWindowEvent),
                ("map", XMapEvent), ("damage", XDamageNotifyEvent), ("pad", ctypes.c_long * 24)]


X_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class Watcher:
    """A connection to the X server that sees the program's windows appear and drawn."""

    def __init__(self, display_name):
        self.x = ctypes.CDLL("libX11.so.6")
        self.damage = ctypes.CDLL("libXdamage.so.1")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                                      ctypes.POINTER(ctypes.c_int)]
        self.damage.XDamageCreate.restype = ctypes.c_ulong
        self.damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        # Input-only helper windows cannot be watched for damage; their
        # BadMatch errors are expected and ignored.
        self.ignore_errors = X_ERROR_HANDLER(lambda display, error: 0)
        self.x.XSetErrorHandler(self.ignore_errors)
        self.dpy = self.x.XOpenDisplay(display_name.encode())
        if not self.dpy:
            raise RuntimeError(f"cannot open display {display_name}")
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not self.damage.XDamageQueryExtension(self.dpy, ctypes.byref(event_base),
                                                 ctypes.byref(error_base)):
            raise RuntimeError("the X server has no DAMAGE extension")
        self.damage_notify = event_base.value
        self.root = self.x.XDefaultRootWindow(self.dpy)
        self.x.XSelectInput(self.dpy, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        self.x.XSync(self.dpy, 0)
        self.fd = self.x.XConnectionNumber(self.dpy)

    def drain(self):
        event = XEvent()
        while self.x.XPending(self.dpy):
            self.x.XNextEvent(self.dpy, ctypes.byref(event))

    def time_program(self, argv, env, timeout_s):
        """Starts argv; returns (ms to the first map, ms to the first drawing, drawn area)."""
        self.drain()
        mapped_at = None
        event = XEvent()
        start = time.monotonic_ns()
        program = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            deadline = start + int(timeout_s * 1e9)
            while time.monotonic_ns() < deadline:
                if not self.x.XPending(self.dpy):
                    select.select([self.fd], [], [], 0.05)
                    continue
                self.x.XNextEvent(self.dpy, ctypes.byref(event))
                now = time.monotonic_ns()
                if event.type == CREATE_NOTIFY and event.create.parent == self.root:
                    # Watched from its creation, so no drawing can slip by.
                    self.damage.XDamageCreate(self.dpy, event.create.window,
                                              DAMAGE_REPORT_RAW_RECTANGLES)
                    self.x.XFlush(self.dpy)
                elif event.type == MAP_NOTIFY and event.map.event == self.root and mapped_at is None:
                    mapped_at = now
                elif event.type == self.damage_notify and mapped_at is not None:
                    area = event.damage.area
                    return ((mapped_at - start) / 1e6, (now - start) / 1e6,
                            f"{area.width}x{area.height}+{area.x}+{area.y}")
            raise RuntimeError(f"{argv[0]}: no window drawn within {timeout_s} s")
        finally:
            program.send_signal(signal.SIGTERM)
            try:
                program.wait(timeout=5)
            except subprocess.TimeoutExpired:
                program.kill()
                program.wait()


def start_xvfb(xvfb, display):
    server = subprocess.Popen([xvfb, display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                               "-noreset"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    libx11 = ctypes.CDLL("libX11.so.6")
    libx11.XOpenDisplay.restype = ctypes.c_void_p
    libx11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    for _ in range(100):
        dpy = libx11.XOpenDisplay(display.encode())
        if dpy:
            libx11.XCloseDisplay(dpy)
            return server
        time.sleep(0.05)
    server.kill()
    raise RuntimeError(f"Xvfb did not start on {display}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("programs", nargs="+")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--display", help="an X server already running (default: start Xvfb)")
    parser.add_argument("--xvfb", default="/usr/bin/Xvfb")
    parser.add_argument("--timeout", type=float, default=20.0)
    args = parser.parse_args()

    display = args.display or f":{90 + os.getpid() % 100}"
    server = None if args.display else start_xvfb(args.xvfb, display)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    try:
        watcher = Watcher(display)
        paints = {program: [] for program in args.programs}
        for run in range(1, args.runs + 1):
            for program in args.programs:
                mapped, painted, area = watcher.time_program([program], env, args.timeout)
                paints[program].append(painted)
                print(f"run {run:2d}  {program}: mapped {mapped:6.1f} ms, first paint {painted:6.1f} ms"
                      f" ({area})", flush=True)
        print()
        for program, times in paints.items():
            print(f"{program}: first paint min {min(times):.0f} ms, median {statistics.median(times):.0f} ms,"
                  f" max {max(times):.0f} ms over {len(times)} runs")
    finally:
        if server:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    sys.exit(main())
