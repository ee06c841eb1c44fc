#!/usr/bin/python3
# on_bus.py: waits until a program shows its window on the accessibility bus. Usage: on_bus.py PID
# TITLE [focused] waits up to twenty seconds for the program of process PID to have a window titled
# TITLE on the bus, with "focused" one with a control holding the focus (a toolkit joins the bus a
# moment after it shows its window); status 1, with a line on standard error, when it does not.
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

pid, title = int(sys.argv[1]), sys.argv[2]
focused = sys.argv[3:] == ["focused"]


def has_focus(node, depth=0):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        if child.get_state_set().contains(Atspi.StateType.FOCUSED):
            return True
        if depth < 8 and has_focus(child, depth + 1):
            return True
    return False


def ready():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_process_id() != pid:
            continue
        for j in range(app.get_child_count()):
            frame = app.get_child_at_index(j)
            if frame is not None and frame.get_name() == title and (not focused or has_focus(frame)):
                return True
    return False


deadline = time.monotonic() + 20
while time.monotonic() < deadline:
    try:
        if ready():
            sys.exit(0)
    except Exception:  # a program still joining may answer with an error
        pass
    time.sleep(0.1)
print(f"on_bus: process {pid} shows no window '{title}' on the accessibility bus", file=sys.stderr)
sys.exit(1)
