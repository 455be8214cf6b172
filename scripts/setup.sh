# Installs the Debian packages WELLRUN needs (only those missing) and builds
# it into build/. Sourced by run.sh and test.sh with the repository as $repo.

packages=(g++ cmake make pkg-config libncurses-dev libpng-dev libisal-dev libgtest-dev libbenchmark-dev libsixel-dev tmux)
# CI also builds with the sanitizers and fuzzes, which needs clang and its
# runtime libraries (libFuzzer among them).
if [ -n "${CI:-}" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  elif command -v sudo >/dev/null; then
    sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Please install as root: apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

# Continuous integration treats every warning as an error.
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S "$repo" -B "$repo/build" -DCMAKE_BUILD_TYPE=Release -DWELLRUN_WERROR="$werror" >/dev/null
