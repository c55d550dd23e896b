# Sourced by scripts/windows-build.sh and scripts/web-build.sh: finds the
# archive of a Qt built for another target, has it made from Debian's source
# when it is missing (about an hour), and unpacks it beside the build, again
# when the archive changes.
#
#   unpack_qt_archive NAME SHARED_DIR MADE_DIR BUILD WHAT MAKE...
#
# NAME is the archive's file name, looked for in SHARED_DIR, then in MADE_DIR;
# MAKE... is the command that makes MADE_DIR/NAME; WHAT names the Qt in the
# message. Sets qt to the unpacked folder, BUILD/<NAME without .tar.xz>, or
# BUILD/$qt_unpacks_to when the archive unpacks to a folder of another name.
unpack_qt_archive() {
  local name=$1 shared=$2 made=$3 build=$4 what=$5
  shift 5
  local archive="$shared/$name"
  if [ ! -f "$archive" ]; then
    archive="$made/$name"
    if [ ! -f "$archive" ]; then
      echo "No $name in $shared: building $what from Debian's source (about an hour)"
      "$@"
    fi
  fi
  qt="$build/${qt_unpacks_to:-${name%.tar.xz}}"
  local stamp="$build/qt.unpacked"
  if [ ! -f "$stamp" ] || [ "$archive" -nt "$stamp" ] || [ "$(cat "$stamp")" != "$archive" ]; then
    rm -rf "$qt"
    mkdir -p "$build"
    tar -C "$build" -xJf "$archive"
    echo "$archive" >"$stamp"
  fi
}
