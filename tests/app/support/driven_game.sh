# The game driven one command at a time, for the app checks that change the world between two commands: a disk
# that fills, a kill. The script that sources this defines `fail`, and starts the game as the coprocess `game`.
# `play` fails on a refused command; `value` answers in `value` what `get` read; `stop` quits as a player does.
answer() {
    echo "$1" >&"${game[1]}"
    IFS= read -r reply <&"${game[0]}" || fail "the game died at: $1"
    [[ -n ${DEBUG:-} ]] && echo "$1 => ${reply:0:200}" >&2
}
play() {
    answer "$1"
    [[ $reply == '{"ok":true'* ]] || fail "$1: $reply"
}
value() {
    answer "get $1"
    value=$(grep -o '"value":[-0-9]*' <<<"$reply" | cut -d: -f2)
    [[ -n $value ]] || fail "get $1: $reply"
}
stop() {
    exec {game[1]}>&-
    wait "$game_PID"
}
