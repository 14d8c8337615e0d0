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
# click X Y: at that point of the window.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# The parts of the window, as X Y WIDTH HEIGHT, that show the pictures which a new player's first start is judged by.
panel=(45 330 450 300)      # the phone's dialogs, white panels in the middle
heading=(45 350 450 120)    # a dialog's icon and title
guide_box=(20 655 500 125)  # the tutorial's speaker and words, over the chat strip
above_box=(20 500 500 140)  # the city above them, which the tutorial dims
start_button=(200 592 140 50)

# region NAME X Y WIDTH HEIGHT: keeps that part of the window for `changed`.
region() { convert x:"$window" -crop "$4x$5+$2+$3" +repage "$pictures/$1.png" 2>/dev/null; }
# changed NAME X Y WIDTH HEIGHT: whether that part of the window differs from the one kept, by more than a glint.
changed() {
    local now="$pictures/now.png" difference
    convert x:"$window" -crop "$4x$5+$2+$3" +repage "$now" 2>/dev/null || return 1
    difference=$(compare -metric RMSE "$pictures/$1.png" "$now" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
    awk -v d="$difference" 'BEGIN { exit !(d > 0.03) }'
}
# brightness X Y WIDTH HEIGHT, in percent; gold X Y WIDTH HEIGHT, the share of its pixels that are a button's gold.
brightness() { convert x:"$window" -crop "$3x$4+$1+$2" +repage -colorspace gray -format '%[fx:int(mean * 100)]' info: 2>/dev/null; }
# dim_green X Y WIDTH HEIGHT: the share of grass, lit or dimmed by the tutorial's shade.
dim_green() {
    convert x:"$window" -crop "$3x$4+$1+$2" +repage -sample 50x14 -fx 'g > 1.15 * b && g > r && g > 0.25' \
        -format '%[fx:int(mean * 100)]' info: 2>/dev/null
}
gold() {
    convert x:"$window" -crop "$3x$4+$1+$2" +repage -sample 35x12 -fx 'r > 0.7 && g > 0.5 && b < 0.4' \
        -format '%[fx:int(mean * 100)]' info: 2>/dev/null
}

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
