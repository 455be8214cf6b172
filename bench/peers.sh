# Installs, from Debian's packages, those of the given tools a comparison
# runs against that are missing. Sourced by the comparison scripts, which set
# $repo.
source "$repo/scripts/install-missing.sh"
install_peers() { install_missing "$@"; }
