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

import faulthandler
import os
import random
import socket
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Every key by its code in the X server's default key map (US layout): the
# registry sends keys given by their syms on a way of their own, which may
# put them after a key given by its code that was asked for later. No key
# is sent with a modifier: one held down through the registry now and then
# reaches the program as a lone Alt, which opens the menu bar. The keys with
# Alt and Shift are tried with Qt's own key events in the window tests.
SPACE, TAB, RETURN, KEY_X = 65, 23, 36, 53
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


class Lost(Exception):
    """A focus change that did not come."""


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


def key(code):
    """Presses and releases the key."""
    Atspi.generate_keyboard_event(code, None, Atspi.KeySynthType.PRESSRELEASE)


def focus_after(code, name, what):
    """Presses the key and waits for the focus change to the object called
    name; its description, or None when it did not come."""
    start = len(heard.said)
    key(code)
    end = time.monotonic() + STEP_SECONDS
    while time.monotonic() < end:
        pump(0.05)
        for _, role, said_name, description in heard.said[start:]:
            if said_name == name:
                print("       heard: %s %r, %r" % (role, said_name, description), flush=True)
                return description
    check(False, "%s: no focus change to %r (heard %r)" % (what, name, [s[2] for s in heard.said[start:]]))
    # The steps after a lost one would only wait in vain.
    raise Lost()


def answer_text():
    for source, _, name, _ in reversed(heard.said):
        if name == "your answer":
            return Atspi.Text.get_text(source, 0, -1)
    return None


def wait_for_answer(text):
    end = time.monotonic() + STEP_SECONDS
    while time.monotonic() < end and answer_text() != text:
        pump(0.05)


def focused_name():
    """The name of the program's object that has the focus, found in its
    tree: the focus change at start may come before the program's bridge to
    the bus is up."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_name() != "quellar":
            continue
        stack = [app]
        while stack:
            node = stack.pop()
            try:
                if node.get_state_set().contains(Atspi.StateType.FOCUSED):
                    return node.get_name()
                stack.extend(node.get_child_at_index(j) for j in range(node.get_child_count()))
            except GLib.Error:
                pass
    return None


def run_exercise():
    end = time.monotonic() + STEP_SECONDS
    while time.monotonic() < end and focused_name() != "Question":
        pump(0.2)
    if not check(focused_name() == "Question", "the main window has the keyboard at start, on Question"):
        return

    said = focus_after(SPACE, "your answer", "Question")
    check(said is not None and said.startswith("Question 1/20: "), "the answer box tells the question")

    key(KEY_X)
    focus_after(TAB, "Answer", "Tab to Answer")
    said = focus_after(SPACE, "Question", "Answer")
    check(said is not None and said.startswith("False! Correct answer is: ") and said.endswith(" 0 of 1, 0%"),
          "Question tells the verdict with the score")

    said = focus_after(SPACE, "your answer", "the next question")
    check(said is not None and said.startswith("Question 2/20: "), "the answer box tells the next question")

    key(KEY_X)
    wait_for_answer("x")

    # Tab out of the answer and round again: the box with its question and text.
    focus_after(TAB, "Answer", "Tab to Answer")
    focus_after(TAB, "Question", "Tab to Question")
    said = focus_after(TAB, "your answer", "Tab back to the answer")
    check(said is not None and said.startswith("Question 2/20: "), "the answer box still tells its question")
    check(answer_text() == "x", "the typed text is kept (%r)" % answer_text())

    # Skips to the end: Tab to Answer and on to Question, Space.
    for number in range(3, 21):
        focus_after(TAB, "Answer", "Tab to Answer")
        focus_after(TAB, "Question", "Tab to Question")
        said = focus_after(SPACE, "your answer", "a skip")
        if number == 3:
            check(said is not None
                  and said.startswith("Not answered, counted as false. 0 of 2, 0%. Question 3/20: "),
                  "a skip is told with the score before the next question")
    focus_after(TAB, "Answer", "Tab to Answer")
    focus_after(TAB, "Question", "Tab to Question")
    # The last skip ends the exercise: the end box has the keyboard, and once
    # it is closed the verdict box has it, with the final score.
    focus_after(SPACE, "OK", "the end box")
    said = focus_after(RETURN, "verdict", "the end box closed")
    check(said == "Not answered, counted as false. 0 of 20, 0%.", "the verdict box tells the final score")


def display_taken(number):
    """Whether an X server answers on the display, or has its lock."""
    if os.path.exists("/tmp/.X%d-lock" % number):
        return True
    for path in ("\0/tmp/.X11-unix/X%d" % number, "/tmp/.X11-unix/X%d" % number):
        probe = socket.socket(socket.AF_UNIX)
        try:
            probe.connect(path)
            return True
        except OSError:
            pass
        finally:
            probe.close()
    return False


def start_x_server():
    """An X server on a display of its own, and the display's name. The
    number is drawn far above the usual ones, which desktops and other
    servers on the machine take first."""
    for _ in range(10):
        number = random.randrange(200, 30000)
        if display_taken(number):
            continue
        log = tempfile.TemporaryFile()
        xvfb = subprocess.Popen(["Xvfb", ":%d" % number, "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                                 "-noreset"], stdout=log, stderr=log)
        end = time.monotonic() + 30
        while time.monotonic() < end and xvfb.poll() is None:
            probe = socket.socket(socket.AF_UNIX)
            try:
                probe.connect("/tmp/.X11-unix/X%d" % number)
                xvfb.log = log
                return xvfb, ":%d" % number
            except OSError:
                time.sleep(0.1)
            finally:
                probe.close()
        if xvfb.poll() is None:
            xvfb.kill()
        xvfb.wait()
        log.seek(0)
        print("Xvfb did not start on :%d: %s" % (number, log.read().decode(errors="replace")), flush=True)
    sys.exit("no X server could be started")


def one_exercise(program, data_dir, xvfb):
    """Starts the program, works an exercise and ends the program; whether
    every check passed."""
    del heard.said[:]
    del failures[:]
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
    app = subprocess.Popen([program], cwd=data_dir, env=env)
    try:
        try:
            run_exercise()
        except Lost:
            pass
        if not check(app.poll() is None, "the program is still running"):
            xvfb.log.seek(0)
            print("Xvfb said: " + xvfb.log.read().decode(errors="replace"), flush=True)
    finally:
        app.terminate()
        try:
            app.wait(10)
        except subprocess.TimeoutExpired:
            app.kill()
            app.wait()
    return not failures


def main():
    # A call that never returns ends the check with where it stood.
    faulthandler.dump_traceback_later(float(os.environ.get("CHECK_SECONDS", "280")), exit=True)
    program, data_dir = os.path.abspath(sys.argv[1]), sys.argv[2]
    xvfb, display = start_x_server()
    try:
        os.environ["DISPLAY"] = display
        # The accessibility bus and its registry start on demand, and the
        # registry synthesises the keys on this display.
        subprocess.run(["dbus-update-activation-environment", "DISPLAY=" + display], check=True)
        Atspi.init()
        # Calls on the bus wait seconds, not the default minutes, for a busy program.
        Atspi.set_timeout(5000, 20000)
        listener = Atspi.EventListener.new(heard.on_focus)
        listener.register("object:state-changed:focused")
        # On a loaded machine a synthesised key or the program's link to the
        # X server is now and then lost on the way; a fault of the program
        # fails both tries.
        for attempt in (1, 2):
            if one_exercise(program, data_dir, xvfb):
                print("PASS" + (" (second try)" if attempt == 2 else ""))
                return 0
            print("%d FAILED in try %d" % (len(failures), attempt), flush=True)
    finally:
        xvfb.terminate()
        xvfb.wait()
    return 1


if __name__ == "__main__":
    sys.exit(main())
