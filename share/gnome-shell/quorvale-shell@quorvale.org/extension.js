// The GNOME Shell side of Quorvale: the shell lets no client list or place other programs'
// windows, so this extension does it for the program, on the session bus under the name
// org.quorvale.Shell (object /org/quorvale/Shell). Windows are named by Mutter's own window id;
// every answer about them is a JSON text, and WindowsChanged carries the whole list again after
// each change (at most once per turn of the shell's main loop).
'use strict';

const { Clutter, Gio, GLib, Meta, St } = imports.gi;
const Main = imports.ui.main;

const BUS_NAME = 'org.quorvale.Shell';
const OBJECT_PATH = '/org/quorvale/Shell';
const INTERFACE = `
<node>
  <interface name="org.quorvale.Shell">
    <method name="Windows"><arg type="s" direction="out" name="windows"/></method>
    <method name="Activate"><arg type="t" name="id"/><arg type="b" direction="out"/></method>
    <method name="Maximize"><arg type="t" name="id"/><arg type="b" direction="out"/></method>
    <method name="Unmaximize"><arg type="t" name="id"/><arg type="b" direction="out"/></method>
    <method name="Minimize"><arg type="t" name="id"/><arg type="b" direction="out"/></method>
    <method name="Unminimize"><arg type="t" name="id"/><arg type="b" direction="out"/></method>
    <method name="Close"><arg type="t" name="id"/><arg type="b" direction="out"/></method>
    <method name="MoveResize">
      <arg type="t" name="id"/><arg type="i" name="x"/><arg type="i" name="y"/>
      <arg type="i" name="width"/><arg type="i" name="height"/><arg type="b" direction="out"/>
    </method>
    <method name="SetUrgent"><arg type="t" name="id"/><arg type="b" name="urgent"/><arg type="b" direction="out"/></method>
    <method name="GetClipboard"><arg type="s" direction="out" name="text"/></method>
    <method name="SetClipboard"><arg type="s" name="text"/></method>
    <method name="WarpPointer"><arg type="i" name="x"/><arg type="i" name="y"/></method>
    <method name="CommitText"><arg type="s" name="text"/><arg type="b" direction="out"/></method>
    <method name="Lights"><arg type="u" direction="out" name="lights"/></method>
    <signal name="WindowsChanged"><arg type="s" name="windows"/></signal>
    <property name="Version" type="u" access="read"/>
  </interface>
</node>`;

// The states' bits, as the program reads them.
const FOCUSED = 1, MAXIMIZED = 2, MINIMIZED = 4, FULLSCREEN = 8, URGENT = 16;
// What a window says when one of these changes.
const WINDOW_SIGNALS = ['notify::title', 'notify::wm-class', 'notify::minimized', 'notify::maximized-horizontally',
    'notify::maximized-vertically', 'notify::fullscreen', 'notify::appears-focused', 'notify::demands-attention',
    'notify::urgent', 'position-changed', 'size-changed', 'unmanaged'];
const LISTED_TYPES = [Meta.WindowType.NORMAL, Meta.WindowType.DIALOG, Meta.WindowType.MODAL_DIALOG,
    Meta.WindowType.UTILITY];

class QuorvaleShell {
    constructor() {
        this._dbus = Gio.DBusExportedObject.wrapJSObject(INTERFACE, this);
        this._watched = new Map();  // window -> its signal ids
        this._shown = new Set();  // the watched windows shown once
        this._displaySignals = [];
        this._changePending = 0;
        this._ownerId = 0;
        this._startupId = 0;
    }

    get Version() { return 1; }

    enable() {
        this._dbus.export(Gio.DBus.session, OBJECT_PATH);
        this._ownerId = Gio.bus_own_name_on_connection(Gio.DBus.session, BUS_NAME, Gio.BusNameOwnerFlags.NONE,
            null, null);
        for (const actor of global.get_window_actors()) this._watch(actor.meta_window, true);
        this._displaySignals = [
            global.display.connect('window-created', (d, w) => { this._watch(w); this._changed(); }),
            global.display.connect('notify::focus-window', () => this._changed()),
            global.display.connect('restacked', () => this._changed()),
        ];
        // The overview the shell opens at start-up would take the keys meant for windows.
        if (Main.layoutManager._startingUp)
            this._startupId = Main.layoutManager.connect('startup-complete', () => Main.overview.hide());
        else
            Main.overview.hide();
    }

    disable() {
        if (this._startupId) Main.layoutManager.disconnect(this._startupId);
        this._startupId = 0;
        for (const id of this._displaySignals) global.display.disconnect(id);
        this._displaySignals = [];
        for (const [w, ids] of this._watched) for (const id of ids) w.disconnect(id);
        this._watched.clear();
        this._shown.clear();
        if (this._changePending) GLib.source_remove(this._changePending);
        this._changePending = 0;
        if (this._ownerId) Gio.bus_unown_name(this._ownerId);
        this._ownerId = 0;
        this._dbus.unexport();
    }

    // A new window is listed once its first frame is drawn: the shell has placed it by then, and
    // a move asked before would be undone.
    _watch(w, shown = false) {
        if (this._watched.has(w)) return;
        const ids = WINDOW_SIGNALS.map(s => w.connect(s, () => {
            if (s === 'unmanaged') this._unwatch(w);
            this._changed();
        }));
        const actor = w.get_compositor_private();
        if (shown || !actor) {
            this._shown.add(w);
        } else {
            const id = actor.connect('first-frame', () => {
                actor.disconnect(id);
                if (!this._watched.has(w)) return;
                this._shown.add(w);
                this._changed();
            });
        }
        this._watched.set(w, ids);
    }

    _unwatch(w) {
        const ids = this._watched.get(w);
        if (!ids) return;
        this._watched.delete(w);
        this._shown.delete(w);
        for (const id of ids) w.disconnect(id);
    }

    _changed() {
        if (this._changePending) return;
        this._changePending = GLib.idle_add(GLib.PRIORITY_DEFAULT, () => {
            this._changePending = 0;
            this._dbus.emit_signal('WindowsChanged', new GLib.Variant('(s)', [this.Windows()]));
            return GLib.SOURCE_REMOVE;
        });
    }

    // The listed windows, bottom of the stack first.
    _windows() {
        return global.get_window_actors().map(a => a.meta_window)
            .filter(w => w && !w.is_override_redirect() && LISTED_TYPES.includes(w.get_window_type()) &&
                this._shown.has(w));
    }

    _find(id) {
        return this._windows().find(w => String(w.get_id()) === String(id)) || null;
    }

    Windows() {
        return JSON.stringify(this._windows().map(w => {
            const r = w.get_frame_rect();
            const states = (w.has_focus() ? FOCUSED : 0) |
                (w.get_maximized() === Meta.MaximizeFlags.BOTH ? MAXIMIZED : 0) | (w.minimized ? MINIMIZED : 0) |
                (w.is_fullscreen() ? FULLSCREEN : 0) | (w.demands_attention || w.urgent ? URGENT : 0);
            return {
                id: String(w.get_id()), title: w.get_title() || '', class: w.get_wm_class() || '',
                pid: w.get_pid(), x: r.x, y: r.y, width: r.width, height: r.height, states,
                kind: w.get_client_type() === Meta.WindowClientType.X11 ? 'x11' : 'wayland',
            };
        }));
    }

    _act(id, what) {
        const w = this._find(id);
        if (!w) return false;
        what(w);
        return true;
    }

    Activate(id) { return this._act(id, w => Main.activateWindow(w, global.get_current_time())); }
    Maximize(id) {
        return this._act(id, w => {
            if (w.minimized) w.unminimize();
            w.maximize(Meta.MaximizeFlags.BOTH);
        });
    }
    Unmaximize(id) {
        return this._act(id, w => {
            if (w.is_fullscreen()) w.unmake_fullscreen();
            if (w.get_maximized()) w.unmaximize(Meta.MaximizeFlags.BOTH);
        });
    }
    Minimize(id) { return this._act(id, w => w.minimize()); }
    Unminimize(id) { return this._act(id, w => w.unminimize()); }
    Close(id) { return this._act(id, w => w.delete(global.get_current_time())); }
    SetUrgent(id, urgent) {
        return this._act(id, w => (urgent ? w.set_demands_attention() : w.unset_demands_attention()));
    }

    // The frame rectangle (the window's own shadows left out), as the program's first move: the
    // place first, so a window too large for where it stood is not pushed back on the screen.
    MoveResize(id, x, y, width, height) {
        return this._act(id, w => {
            if (w.is_fullscreen()) w.unmake_fullscreen();
            if (w.get_maximized()) w.unmaximize(Meta.MaximizeFlags.BOTH);
            w.move_frame(false, x, y);
            w.move_resize_frame(false, x, y, width, height);
        });
    }

    GetClipboardAsync(params, invocation) {
        St.Clipboard.get_default().get_text(St.ClipboardType.CLIPBOARD, (c, text) => {
            invocation.return_value(new GLib.Variant('(s)', [text || '']));
        });
    }

    SetClipboard(text) { St.Clipboard.get_default().set_text(St.ClipboardType.CLIPBOARD, text); }

    WarpPointer(x, y) { Clutter.get_default_backend().get_default_seat().warp_pointer(x, y); }

    // Text for the focused window's text input, as an input method gives it; false when the
    // focused window takes none. It goes once the key events already in the shell's queue have
    // gone (an idle of low priority), and the answer comes after it, so keys sent before the call
    // come before the text and keys sent after the answer come after it.
    CommitTextAsync([text], invocation) {
        const im = Main.inputMethod;
        if (!im || !im.currentFocus) {
            invocation.return_value(new GLib.Variant('(b)', [false]));
            return;
        }
        GLib.idle_add(GLib.PRIORITY_LOW, () => {
            im.commit(text);
            invocation.return_value(new GLib.Variant('(b)', [true]));
            return GLib.SOURCE_REMOVE;
        });
    }

    // The lock lights: bit 0 Caps Lock, bit 1 Num Lock.
    Lights() {
        const keymap = Clutter.get_default_backend().get_default_seat().get_keymap();
        return (keymap.get_caps_lock_state() ? 1 : 0) | (keymap.get_num_lock_state() ? 2 : 0);
    }
}

function init() {
    return new QuorvaleShell();
}
