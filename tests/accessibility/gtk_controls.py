#!/usr/bin/python3
# gtk_controls.py: the accessibility tests' GTK 3 program. Usage: gtk_controls.py TITLE REPORT [bare]
# opens a window titled TITLE with a menu bar (none when bare), an entry and two buttons, and
# appends one line to the file REPORT for each thing that happens to it, from its own handlers:
#   ready              the window is shown, the entry its focus widget (a Wayland window is not
#                      active until the seat has a keyboard)
#   activated NAME     the menu item NAME was chosen
#   focus NAME         the button or entry NAME received the keyboard focus
# The menu bar: File (New, Open, a separator, Recent > [Last Report], Save), Edit (Copy).
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gtk  # noqa: E402

if len(sys.argv) not in (3, 4) or sys.argv[3:] not in ([], ["bare"]):
    sys.exit("usage: gtk_controls.py TITLE REPORT [bare]")
title, report = sys.argv[1], sys.argv[2]
bare = sys.argv[3:] == ["bare"]


def say(*words):
    with open(report, "a", encoding="utf-8") as f:
        f.write(" ".join(words) + "\n")


def item(menu, label):
    it = Gtk.MenuItem(label=label)
    it.connect("activate", lambda *_: say("activated", label))
    menu.append(it)
    return it


def popup(bar, label):
    top = Gtk.MenuItem(label=label)
    menu = Gtk.Menu()
    top.set_submenu(menu)
    bar.append(top)
    return menu


bar = Gtk.MenuBar()
file_menu = popup(bar, "File")
item(file_menu, "New")
item(file_menu, "Open")
file_menu.append(Gtk.SeparatorMenuItem())
recent = Gtk.Menu()
item(recent, "Last Report")
recent_item = Gtk.MenuItem(label="Recent")
recent_item.set_submenu(recent)
file_menu.append(recent_item)
item(file_menu, "Save")
item(popup(bar, "Edit"), "Copy")


def watched(widget, name):
    widget.connect("focus-in-event", lambda *_: say("focus", name) or False)
    return widget


window = Gtk.Window(title=title)
window.set_default_size(320, 160)
box = Gtk.Box(orientation=Gtk.Orientation.VERTICAL)
entry = watched(Gtk.Entry(), "entry")
entry.set_text("Hello from GTK")
# The entry and the buttons side by side in one box: siblings in the accessibility tree.
if not bare:
    box.pack_start(bar, False, False, 0)
box.pack_start(entry, False, False, 0)
for name in ("OK", "Cancel"):
    box.pack_start(watched(Gtk.Button(label=name), name), False, False, 0)
window.add(box)
window.connect("destroy", Gtk.main_quit)
window.show_all()
entry.grab_focus()


def announce():
    if window.get_mapped() and window.get_focus() is entry:
        say("ready")
        return False
    return True


GLib.timeout_add(50, announce)
Gtk.main()
