#!/usr/bin/python3
"""What a screen reader hears of an exercise, through AT-SPI.

Starts an X server of its own (Xvfb, without a window manager) and the
program on it, listens on the accessibility bus for the focus changes that a
reader presents, and works an exercise with key presses that AT-SPI
synthesises, as a learner types them. What a reader speaks at a focus change
is the name and the description of the object that gets the focus.

Run it in a D-Bus session of its own:
    dbus-run-session -- /usr/bin/python3 spoken_focus.py PROGRAM DATA_DIR
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

XK_space, XK_Tab, XK_Return, XK_1, XK_x = 0x20, 0xFF09, 0xFF0D, 0x31, 0x78
# The key codes of the modifiers in the X server's default key map: a
# modifier pressed by its key sym is let go again before the next key.
SHIFT_L, ALT_L = 50, 64
# How long one step may take on a busy machine.
STEP_SECONDS = float(os.environ.get("STEP_SECONDS", "20"))


class Heard:
    """The focus changes as a reader presents them, in order."""

    def __init__(self):
        self.said = []  # (object, role, name, description)

    def on_focus(self, event):
        if event.detail1 != 1:
            return
        source = event.source
        try:
            self.said.append((source, source.get_role_name(), source.get_name(), source.get_description()))
        except GLib.Error:
            pass


heard = Heard()
failures = []


def pump(seconds):
    """Lets the events of the bus arrive for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def check(condition, what):
    print(("ok     " if condition else "FAILED ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def key(keysym, modifier=None):
    """Presses and releases keysym, with the modifier key (a key code) held around it."""
    if modifier:
        Atspi.generate_keyboard_event(modifier, None, Atspi.KeySynthType.PRESS)
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM | Atspi.KeySynthType.PRESSRELEASE)
    if modifier:
        Atspi.generate_keyboard_event(modifier, None, Atspi.KeySynthType.RELEASE)


def focus_after(keysym, modifier, name, what):
    """Presses the key and waits for the focus change to the object called
    name; its description, or None when it did not come."""
    start = len(heard.said)
    key(keysym, modifier)
    end = time.monotonic() + STEP_SECONDS
    while time.monotonic() < end:
        pump(0.05)
        for _, role, said_name, description in heard.said[start:]:
            if said_name == name:
                print("       heard: %s %r, %r" % (role, said_name, description), flush=True)
                return description
    check(False, "%s: no focus change to %r (heard %r)" % (what, name, [s[2] for s in heard.said[start:]]))
    return None


def answer_text():
    for source, _, name, _ in reversed(heard.said):
        if name == "your answer":
            return Atspi.Text.get_text(source, 0, -1)
    return None


def run_exercise():
    end = time.monotonic() + STEP_SECONDS
    while time.monotonic() < end and not any(s[2] == "Question" for s in heard.said):
        pump(0.05)
    if not check(any(s[2] == "Question" for s in heard.said), "the main window has the keyboard at start, on Question"):
        return

    said = focus_after(XK_space, None, "your answer", "Question")
    check(said is not None and said.startswith("Question 1/20: "), "the answer box tells the question")

    key(XK_x)
    focus_after(XK_Tab, None, "Answer", "Tab to Answer")
    said = focus_after(XK_space, None, "Question", "Answer")
    check(said is not None and said.startswith("False! Correct answer is: ") and said.endswith(" 0 of 1, 0%"),
          "Question tells the verdict with the score")

    said = focus_after(XK_space, None, "your answer", "the next question")
    check(said is not None and said.startswith("Question 2/20: "), "the answer box tells the next question")

    # Alt+1 adds á at the end of the answer and moves no focus.
    key(XK_x)
    start = len(heard.said)
    key(XK_1, ALT_L)
    end = time.monotonic() + STEP_SECONDS
    while time.monotonic() < end and answer_text() != "x\u00e1":
        pump(0.05)
    check(answer_text() == "x\u00e1", "Alt+1 adds \u00e1 to the answer (%r)" % answer_text())
    pump(1.0)
    check(len(heard.said) == start, "Alt+1 moves no focus (%r)" % [s[1:] for s in heard.said[start:]])

    # Tab out of the answer and round again: the box with its question and text.
    focus_after(XK_Tab, None, "Answer", "Tab to Answer")
    focus_after(XK_Tab, None, "Question", "Tab to Question")
    said = focus_after(XK_Tab, None, "your answer", "Tab back to the answer")
    check(said is not None and said.startswith("Question 2/20: "), "the answer box still tells its question")
    check(answer_text() == "x\u00e1", "the typed text is kept (%r)" % answer_text())

    # Skips to the end: Shift+Tab to Question, Space.
    for number in range(3, 21):
        focus_after(XK_Tab, SHIFT_L, "Question", "Shift+Tab to Question")
        said = focus_after(XK_space, None, "your answer", "a skip")
        if number == 3:
            check(said is not None
                  and said.startswith("Not answered, counted as false. 0 of 2, 0%. Question 3/20: "),
                  "a skip is told with the score before the next question")
    focus_after(XK_Tab, SHIFT_L, "Question", "Shift+Tab to Question")
    # The last skip ends the exercise: the end box has the keyboard, and once
    # it is closed the verdict box has it, with the final score.
    focus_after(XK_space, None, "OK", "the end box")
    said = focus_after(XK_Return, None, "verdict", "the end box closed")
    check(said == "Not answered, counted as false. 0 of 20, 0%.", "the verdict box tells the final score")


def main():
    program, data_dir = os.path.abspath(sys.argv[1]), sys.argv[2]
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=[write_fd], stderr=subprocess.DEVNULL)
    os.close(write_fd)
    display = ":" + os.read(read_fd, 64).decode().strip()
    os.close(read_fd)
    app = None
    try:
        os.environ["DISPLAY"] = display
        # The accessibility bus and its registry start on demand, and the
        # registry synthesises the keys on this display.
        subprocess.run(["dbus-update-activation-environment", "DISPLAY=" + display], check=True)
        Atspi.init()
        listener = Atspi.EventListener.new(heard.on_focus)
        listener.register("object:state-changed:focused")
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
        app = subprocess.Popen([program], cwd=data_dir, env=env)
        run_exercise()
        check(app.poll() is None, "the program is still running")
    finally:
        if app:
            app.terminate()
            try:
                app.wait(10)
            except subprocess.TimeoutExpired:
                app.kill()
        xvfb.terminate()
        xvfb.wait()
    if failures:
        print("%d FAILED" % len(failures))
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
