# Sourced by wine-run.sh and wine-prefix.sh, the two ways this project starts
# Wine: Wine quiet, and a new prefix not asking for its .NET and HTML add-ons.
# A value already in the environment is kept.
: "${WINEDEBUG:=-all}"
: "${WINEDLLOVERRIDES:=mscoree,mshtml=}"
export WINEDEBUG WINEDLLOVERRIDES
