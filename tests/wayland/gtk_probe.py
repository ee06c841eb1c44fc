#!/usr/bin/python3
# gtk_probe.py: the Wayland tests' GTK 3 program. Usage: gtk_probe.py TITLE opens a window titled
# TITLE with an entry field over a click area, and writes one line to standard output for each
# thing that happens to it:
#   focus          the entry has the keyboard focus in the active window
#   text TEXT      the entry's text changed; TEXT is the whole of it
#   click N X Y    button N was pressed in the click area at (X, Y), in the area's pixels
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402


def say(*words):
    print(" ".join(str(w) for w in words), flush=True)


window = Gtk.Window(title=sys.argv[1])
window.set_default_size(300, 200)
box = Gtk.Box(orientation=Gtk.Orientation.VERTICAL)
entry = Gtk.Entry()
entry.connect("changed", lambda e: say("text", e.get_text()))
entry.connect("focus-in-event", lambda *a: say("focus") or False)
area = Gtk.EventBox()
area.set_size_request(300, 160)
area.connect("button-press-event", lambda w, e: say("click", e.button, int(e.x), int(e.y)) or True)
box.pack_start(entry, False, False, 0)
box.pack_start(area, True, True, 0)
window.add(box)
window.connect("destroy", Gtk.main_quit)
window.show_all()
Gtk.main()
