#!/usr/bin/env bash
# Runs a command on a private D-Bus session with an unlocked gnome-keyring (the secret store's backend).
set -euo pipefail
if [ -z "${KP_KEYRING_READY:-}" ]; then
  export KP_KEYRING_READY=1
  exec dbus-run-session -- "$0" "$@"
fi
export XDG_DATA_HOME="$(mktemp -d)"
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
eval "$(printf 'teszt\n' | gnome-keyring-daemon --unlock --components=secrets)" >/dev/null
export GNOME_KEYRING_CONTROL
"$@"
