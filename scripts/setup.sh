# Installs the Debian packages WELLRUN needs (only those missing) and builds
# it into build/. Sourced by run.sh and test.sh with the repository as $repo.

packages=(g++ cmake make pkg-config libncurses-dev libpng-dev libisal-dev libgtest-dev libbenchmark-dev libsixel-dev tmux
          libcairo2-dev fonts-dejavu-core)
source "$repo/scripts/install-missing.sh"

install_missing "${packages[@]}"
# The tests (test.sh) also open the HTML report in a real browser.
if [ -n "${wellrun_tests:-}" ]; then
  install_missing chromium
fi
# CI also checks the format, builds with the sanitizers and fuzzes, which
# needs clang-format, clang and the runtime libraries (libFuzzer among them)
# of the clang that is installed, whatever its version.
if [ -n "${CI:-}" ]; then
  install_missing clang clang-format
  install_missing "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
fi

# Continuous integration treats every warning as an error.
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S "$repo" -B "$repo/build" -DCMAKE_BUILD_TYPE=Release -DWELLRUN_WERROR="$werror" >/dev/null
