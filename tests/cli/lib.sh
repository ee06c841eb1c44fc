# Shared by the command-line tests: runs the program in a fresh folder and checks its exit
# status, standard error and files. Usage in a test: source lib.sh; the program's path is $1.
# Each check names the case it belongs to; the test fails at the end if any check failed.
set -u
qv="$(realpath -- "${1:?the program to test}")"
[ -x "$qv" ] || { echo "not a program: $1"; exit 1; }
work="$(mktemp -d /tmp/qv-cli-XXXXXX)"
# The default Windows folder goes under XDG_CONFIG_HOME: keep it out of the real home.
export XDG_CONFIG_HOME="$work/config"
export HOME="$work/home"
mkdir -p "$HOME" "$work/c" "$work/windows"
cd "$work/c" || exit 1
failures=0
case_name="?"
out="$work/stdout" err="$work/stderr" status=0

# Starts a case: its name heads any failure message.
case_of() { case_name="$1"; }

fail() {
    echo "FAIL [$case_name]: $*"
    echo "  stderr: $(cat "$err" 2>/dev/null)"
    failures=$((failures + 1))
}

# Runs the program with no input; stdout, stderr and the exit status are kept.
run() {
    status=0
    "$qv" "$@" </dev/null >"$out" 2>"$err" || status=$?
}

# A script file in the current folder (C:), its lines given one per argument.
script() {
    local name="$1"
    shift
    printf '%s\r\n' "$@" >"$name"
}

expect_status() { [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"; }
# Standard error holds exactly these lines.
expect_stderr() {
    local want
    want="$(printf '%s\n' "$@")"
    [ "$(cat "$err")" = "$want" ] || fail "stderr is not: $want"
}
expect_stderr_has() { grep -qF -- "$1" "$err" || fail "stderr lacks: $1"; }
expect_no_stderr() { [ ! -s "$err" ] || fail "stderr is not empty"; }
expect_absent() { [ ! -e "$1" ] || fail "$1 exists"; }
expect_file_has() { grep -qF -- "$2" "$1" 2>/dev/null || fail "$1 lacks: $2"; }

# The libraries of a display (Qt, X, XCB, SDL2, GL, Wayland, ALSA) as ldd and readelf name them.
display_libs='libQt|libX[a-z0-9]|libxcb|libxkb|libSDL|libGL|libEGL|libwayland|libasound'
# The program (by default the one under test) neither needs nor loads a display library.
expect_no_display_libraries() {
    local program="${1:-$qv}" libs
    libs="$(ldd "$program")"
    grep -q 'libc\.so' <<<"$libs" || fail "ldd lists no libc: $libs"
    if grep -E "$display_libs" <<<"$libs"; then fail "$program loads display libraries"; fi
    if readelf -d "$program" | grep NEEDED | grep -E "$display_libs"; then fail "$program needs display libraries"; fi
}

finish() {
    cd / && rm -rf "$work"
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "all checks passed"
}
