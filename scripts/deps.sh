#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; does nothing when all are present.
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libjansson-dev libsqlite3-dev libcurl4-openssl-dev libssl-dev zlib1g-dev libpng-dev libfreetype-dev fonts-dejavu-core
  fonts-mplus
  default-jdk-headless
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  openssl sqlite3 tzdata
  clang libclang-rt-dev
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ] || [ "${TOVRA_FORCE_APT:-0}" = 1 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${PACKAGES[@]}"
fi
