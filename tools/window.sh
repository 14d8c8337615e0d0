# What tools/check-window and tools/bench-window share: finding the game's window and telling the city from a screen.
# Sourced; expects $game to be the game's process.

# The city is grass and its screens are dark slate, so the share of green in the window tells them apart.
# A sample of 27 by 48 pixels says it in a tenth of a second.
green() {
    convert x:"$window" -sample 27x48 -fx 'g > 1.15 * b && g > r && g > 0.35' -format '%[fx:int(mean * 100)]' info: 2>/dev/null
}
has_window() { window=$(xdotool search --onlyvisible --class qelt); }
shows_city() { [ "$(green)" -ge 15 ] 2>/dev/null; }
shows_screen() { [ "$(green)" -le 5 ] 2>/dev/null; }
# Where the headquarters stands in the 540 by 960 window of a grown city.
click_headquarters() { xdotool mousemove --window "$window" 260 210 click 1; }

# await TRIES PAUSE CHECK: runs CHECK until it holds, and fails when the game ends first.
await() {
    for _ in $(seq "$1"); do
        kill -0 "$game" 2>/dev/null || { echo "$(basename "$0"): the game has ended" >&2 && exit 1; }
        "$3" && return
        sleep "$2"
    done
    echo "$(basename "$0"): failed at $3" >&2
    exit 1
}
