# shellcheck shell=bash
# What ./run and ./test share. They set $root to the project's folder and source this.

: "${root:?}"

say() {
  echo "quillby: $*" >&2
}

# wanted_packages run|test: the names in packages.txt, with those marked "test" for that purpose only.
wanted_packages() {
  awk -v purpose="$1" '!/^#/ && NF && ($2 == "" || $2 == purpose) { print $1 }' \
    "$root/packages.txt"
}

is_debian_12() {
  grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release
}

# advise run|test: elsewhere the packages have other names, so all we can do is list ours.
advise() {
  say "this is not Debian 12; please install what these Debian packages hold:"
  wanted_packages "$@" | xargs | fold -s -w 96 | sed 's/^/  /' >&2
}

# install_packages run|test
install_packages() {
  is_debian_12 || return 0
  local package missing=() as_root=()
  for package in $(wanted_packages "$@"); do
    if [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) != installed* ]]; then
      missing+=("$package")
    fi
  done
  ((${#missing[@]} > 0)) || return 0

  say "installing ${missing[*]}"
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      say "there is no sudo here; as root, run: apt-get install ${missing[*]}"
      exit 1
    fi
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq >&2 || say "the package lists could not all be refreshed"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: the build's chatter goes to standard error.
build() {
  local preset=$1
  shift
  if [[ ! -f $root/build/$preset/build.ninja ]]; then
    say "the first $preset build takes a few minutes"
    cmake -S "$root" --preset "$preset" --log-level=WARNING >&2 || return
  fi
  cmake --build "$root/build/$preset" --target "${@:-all}" >&2
}

# or_advise run|test: ends the script after a failed step, with advice where it may help.
or_advise() {
  is_debian_12 || advise "$@"
  exit 1
}
