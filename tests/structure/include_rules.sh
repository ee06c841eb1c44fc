#!/usr/bin/env bash
# The layers of docs/architecture.md, checked: every file of a folder includes (with quotes) only
# from the folders its row allows. A folder not in the table is a failure too, so a new folder
# gets its row. Usage: include_rules.sh SOURCE_DIR
set -uo pipefail
src="${1:?the source tree}/src"

# folder | the folders its files may include from ("." is a header generated beside the build)
rules='
dos | dos
platform | dos platform
platform/sim | dos platform platform/sim
platform/headless | dos platform platform/headless
platform/qt | dos platform platform/headless platform/qt
platform/accessibility | dos platform platform/accessibility
platform/host | dos platform platform/headless platform/qt platform/accessibility platform/host
platform/wayland | dos platform platform/headless platform/qt platform/accessibility platform/host platform/wayland .
platform/wayland/protocols |
state | dos platform state
values | dos platform state values
core | dos platform state values core
commands/files | dos platform state values core commands/files
commands/input | dos platform state values core commands/input
commands/window | dos platform state values core commands/window
check | dos platform state values core commands/input commands/files commands/window check
shell | dos platform state values core check shell
shell/qt | dos platform platform/qt state values core check shell shell/qt
app | dos platform platform/sim platform/headless state values core check commands/input commands/files commands/window shell app
app/desktop | dos platform platform/sim platform/headless platform/qt platform/host platform/wayland state values core check shell shell/qt app app/desktop
'

declare -A allowed
while IFS='|' read -r folder from; do
    folder="$(echo $folder)"
    [ -n "$folder" ] && allowed[$folder]=" $(echo $from) "
done <<<"$rules"

failures=0
while IFS= read -r dir; do
    folder="${dir#"$src"/}"
    [ "$dir" = "$src" ] || [ "$folder" = commands ] && continue
    if [ -z "${allowed[$folder]+set}" ]; then
        echo "include_rules: src/$folder has no row in the table of layers" >&2
        failures=$((failures + 1))
        continue
    fi
    for file in "$dir"/*.h "$dir"/*.cpp; do
        [ -e "$file" ] || continue
        while IFS= read -r included; do
            from="$(dirname "$included")"
            case "${allowed[$folder]}" in *" $from "*) continue ;; esac
            echo "include_rules: src/${file#"$src"/} includes \"$included\": src/$folder may include only from${allowed[$folder]% }" >&2
            failures=$((failures + 1))
        done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    done
done < <(find "$src" -type d | sort)

if [ "$failures" -ne 0 ]; then
    echo "include_rules: $failures include(s) break the layers (docs/architecture.md)" >&2
    exit 1
fi
echo "include_rules: every include keeps to the layers"
