#!/usr/bin/env bash
# Looking at the Wayland desktop (under sway_session.sh) with foot on it: --windows and
# --windows=json agree with what sway says of the window (its rectangle with the title bar, app_id,
# process); a captured scenario gives the simulated desktop the same window; --record, which no
# compositor allows, is refused. Usage: desktop_look_test.sh QUORVALE
set -euo pipefail
qv="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }
# The window as sway sees it: "x=.. y=.. width=.. height=.. class pid", or nothing.
sway_sees() {
  swaymsg -t get_tree | python3 -c '
import json, sys
def walk(n):
    if n.get("name") == "QV Look":
        r, d = n["rect"], n["deco_rect"]
        print("x=%d y=%d width=%d height=%d %s %d" % (r["x"], r["y"] - d["height"], r["width"],
              r["height"] + d["height"], n.get("app_id"), n.get("pid")))
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))'
}
swaymsg -q exec "foot -T 'QV Look' -o font=monospace:size=8 cat"
for _ in $(seq 200); do [ -n "$(sway_sees)" ] && break; sleep 0.05; done
sleep 0.3  # sway's layout settles after the first frame
read -r rect_x rect_y rect_w rect_h app pid <<<"$(sway_sees)"
[ -n "${pid:-}" ] || fail "foot did not come up"

"$qv" --windows >"$work/windows.txt" 2>"$work/err" || fail "--windows failed: $(cat "$work/err")"
want="\"QV Look\" class=\"$app\" pid=$pid $rect_x $rect_y $rect_w $rect_h normal active"
grep -qF "$want" "$work/windows.txt" || fail "--windows says $(cat "$work/windows.txt"); sway: $want"
"$qv" --windows=json >"$work/windows.json" || fail "--windows=json failed"
python3 - "$work/windows.json" "$app" "$pid" <<'PY' || fail "--windows=json: $(cat "$work/windows.json")"
import json, sys
rows = [r for r in json.load(open(sys.argv[1], encoding="utf-8")) if r["title"] == "QV Look"]
assert len(rows) == 1 and rows[0]["class"] == sys.argv[2] and rows[0]["pid"] == int(sys.argv[3]) and rows[0]["active"], rows
PY

"$qv" --capture-scenario="$work/desk.scn" 2>"$work/err" || fail "--capture-scenario failed: $(cat "$work/err")"
strip() { sed 's/^0x[0-9A-F]* //; s/ pid=[^ ]*//' "$1"; }
"$qv" --desktop=sim --scenario="$work/desk.scn" --windows >"$work/sim.txt" 2>"$work/err" ||
  fail "the captured scenario does not load: $(cat "$work/err")"
[ "$(strip "$work/sim.txt")" = "$(strip "$work/windows.txt")" ] ||
  fail "the simulated desktop differs: $(cat "$work/sim.txt") against $(cat "$work/windows.txt")"

status=0
"$qv" --record="$work/r.qvr" 2>"$work/err" || status=$?
[ "$status" = 64 ] && grep -q "lets no program watch the user's input" "$work/err" && [ ! -e "$work/r.qvr" ] ||
  fail "--record on Wayland ended with $status: $(cat "$work/err")"

swaymsg -q '[title="QV Look"] kill'
[ "$failures" -eq 0 ] && echo "desktop look on wayland: all passed"
exit $((failures > 0))
