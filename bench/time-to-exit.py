#!/usr/bin/python3
"""Starts kalven on the current X display, accepts the terms, closes the main
window as a window manager's close box does, and prints the milliseconds from
the window being unmapped until the process has ended.

    time-to-exit.py KALVEN [ARG ...]
"""
import subprocess
import sys
import time

from Xlib import X, XK, display, protocol
from Xlib.ext import xtest


def wait_for(screen, root, kind, deadline=20.0):
    """The next top-level window that is mapped (or unmapped)."""
    end = time.monotonic() + deadline
    while time.monotonic() < end:
        while screen.pending_events():
            event = screen.next_event()
            if event.type == kind and event.event == root:
                return event.window
        time.sleep(0.002)
    raise TimeoutError("no window event")


def main():
    screen = display.Display()
    root = screen.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    screen.sync()
    program = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    main_window = wait_for(screen, root, X.MapNotify)
    terms = wait_for(screen, root, X.MapNotify)
    time.sleep(0.5)  # the dialog takes the keyboard focus
    enter = screen.keysym_to_keycode(XK.string_to_keysym("Return"))
    xtest.fake_input(screen, X.KeyPress, enter)
    xtest.fake_input(screen, X.KeyRelease, enter)
    screen.sync()
    if wait_for(screen, root, X.UnmapNotify) != terms:
        raise RuntimeError("the terms were not accepted")
    time.sleep(1.0)  # the calculation pages are composed
    protocols = screen.intern_atom("WM_PROTOCOLS")
    delete = screen.intern_atom("WM_DELETE_WINDOW")
    main_window.send_event(protocol.event.ClientMessage(window=main_window, client_type=protocols,
                                                        data=(32, [delete, X.CurrentTime, 0, 0, 0])))
    screen.sync()
    while True:
        if wait_for(screen, root, X.UnmapNotify) == main_window:
            break
    closed = time.monotonic()
    program.wait(timeout=30)
    print(f"{(time.monotonic() - closed) * 1000:.1f}")


if __name__ == "__main__":
    main()
