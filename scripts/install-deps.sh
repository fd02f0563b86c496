#!/usr/bin/env bash
# Installs the Debian packages the build needs. This is the one place that
# knows them: add a package here when a module starts to need it.
# Idempotent: only missing packages are installed, and apt is left alone
# when nothing is missing.
set -euo pipefail

PACKAGES=(
  # toolchain
  g++ cmake ninja-build pkg-config binutils ccache
  lld                # links the sanitizer builds' many programs fast
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # kernel
  libsdl2-dev        # message boxes (headless fallback when no display)
  libxxhash-dev      # the streaming text hash
  libutfcpp-dev      # UTF-8 validation and repair
  libdw1             # file and line numbers in crash call stacks
  libssl-dev         # libcrypto: reference SHA-1 in tests and benchmarks
  liblz4-dev         # block-compressed streams
  zlib1g-dev         # deflate, zlib and gzip streams
  libstb-dev         # PNG, JPEG and BMP decoding
  libde265-dev       # pictures of BPG images
  clang libclang-rt-14-dev  # fuzz targets (libFuzzer)
  gzip python3       # the scripts that remake test fixtures
  time bc            # CPU and wall figures of scripts/measure-ci.sh
  iproute2           # network namespaces of the network status tests
  libcurl4-openssl-dev  # HTTP requests and the download host
  libsqlite3-dev     # the key-value store
  librapidxml-dev    # reference XML parser for the XML layer's tests and benchmarks
  picojson-dev       # JSON parsing for the game settings store
  libpcre2-dev       # the engine root's regular-expression service
  locales            # a comma-decimal locale (built with localedef) for the locale-independence tests
  # platform layer
  xvfb xauth         # an X server for the system cursor tests (xvfb-run)
  xfonts-base        # the fonts SDL's X11 message box needs (the box tests under Xvfb)
  # platform: the gfx9 device layer (GL headers; Mesa's software GL for tests)
  libgl-dev libgl1-mesa-dri libegl-mesa0 libegl1
  # audio: Ogg Vorbis (vorbisenc makes the tests' fixtures) and the AAC of CAF files
  libvorbis-dev libogg-dev libfaad-dev
  # renderer: glyphs of TrueType fonts; DejaVu Sans for the font tests
  libfreetype-dev fonts-dejavu-core
  # widgets: Unicode line breaking of label texts
  libunibreak-dev
  # movies: Ogg/Theora and WebM (VP8/VP9) decoding, YUV to RGB; polygon offsetting
  libtheora-dev libvpx-dev libyuv-dev libpolyclipping-dev
)
# Tools only the scripts that remake committed fixtures need (the tests use
# the committed files): scripts/install-deps.sh --fixture-tools.
if [ "${1:-}" = "--fixture-tools" ]; then
  PACKAGES+=(ffmpeg)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#PACKAGES[@]} packages present"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
