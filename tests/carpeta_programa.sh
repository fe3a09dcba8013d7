# Sourced by the start tests: a program folder of their own in a temporary
# folder, holding a copy of the program given as the first argument and the
# runtime folder the program's platform asks for ("xdg", left out of what
# the program leaves), removed at the end.
programa=$1
carpeta=$(mktemp -d)
trap 'rm -rf "$carpeta"' EXIT
cp "$programa" "$carpeta/labrantis"
mkdir -m 700 "$carpeta/xdg"

# What the program folder holds, "xdg" apart, as "./a|./b|" in byte order.
dejados() { (cd "$carpeta" && find . -mindepth 1 -path ./xdg -prune -o -print | LC_ALL=C sort | tr '\n' '|'); }
