#!/usr/bin/env bash
# Makes docs/pictures/quayvale.png for the README anew through the driver, and a review set of the screens as a player
# sees them, at a phone's two sizes and in a wide window, into build/pictures (or the folder named), which is not kept.
set -euo pipefail
source "$(dirname "$0")/common.sh"

pictures=$root/docs/pictures
review=${1:-$root/build/pictures}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$review"
mkdir -p "$pictures" "$review"

[[ -x $root/build/release/quayvale-drive ]] || build release quayvale-drive
drive() {
    "$root/build/release/quayvale-drive" "$@" - 2>"$work/log" || {
        tail -20 "$work/log" >&2
        return 1
    }
}

# A built-up game, from the fixture. The first minute clears the rewards that wait on screen.
built_up() {
    rm -rf "$work/data"
    cp -r "$root/tests/fixtures/late_game" "$work/data"
    drive --data-dir "$work/data" "$@"
}

# The review plays on the scenarios' clock, so that every run reaches the same states.
same_run=(--seed 7 --now 2026-01-31T12:00:00Z)

travel() {
    printf 'press WorldMap\nwait 1\npress Location%s\nwait 6\n' "$1"
}

# shots NAME [CHECK]: the screen as it stands at 540x960, then at 1080x2400 and 1280x720, each named with its size and
# taken after the lines of CHECK, if any; the screen goes back to 540x960 afterwards, where the scripts' points are meant.
shots() {
    local size
    for size in 540x960 1080x2400 1280x720; do
        printf 'resize %s\nwait 0.5\n%bshot %s\n' "${size/x/ }" "${2:-}" "$review/$1_$size.png"
    done
    printf 'resize 540 960\nwait 0.5\n'
}

# along N: the camera swept back to the start of the row, then dragged N times along it by a finger that stops before it
# lets go, so that the view does not glide on, and left at rest.
along() {
    printf 'drag 100 850 400 850\nwait 2\ndrag 100 850 400 850\nwait 4\n'
    for ((i = 0; i < $1; ++i)); do
        printf 'down 500 850\nmove 100 850\nwait 0.5\nup\nwait 3\n'
    done
}

# clear_shots NAME: as shots, and each only if nothing placed over the playfield covers what a player must read or tap.
clear_shots() {
    shots "$1" 'expect covered == []\n'
}

# in_language N: picks the Nth language after English in the settings, in the order of the picker.
in_language() {
    printf 'press Settings\nwait 1\n'
    for ((i = 0; i < $1; ++i)); do
        printf 'press LanguageNext\nwait 0.5\n'
    done
    printf 'press Close\nwait 1\n'
}
declare -A picker=([de]=1 [fr]=3 [tr]=4 [pl]=6 [hi]=8 [ru]=9 [zh]=11 [ja]=12 [ko]=13)

# chosen LANGUAGE: a device in Hindi starts in English, and its player picks Hindi in the settings; every other language
# here is the device's own.
chosen() {
    [[ $1 != hi ]] || in_language "${picker[$1]}"
}

# built_up_offers LANGUAGE: the built-up game in Clover Vale's yard as its offers come, in the second minute. The game
# keeps the language it was played in, English, and its player picks another in the settings.
built_up_offers() {
    printf 'boot\nautoplay 60\n'
    [[ $1 == en ]] || in_language "${picker[$1]}"
    travel 1
    along 0
    printf 'wait 96\n'
}

# The languages whose words are longest or tallest, and Hindi.
clear_languages=(en ja pl de ru tr hi)

# new_player LANGUAGE [OPTION...]: a new game on the review's clock for a player of this language, with the driver's
# options, playing the script on standard input once it has started.
new_player() {
    local language=$1
    shift
    { printf 'boot\n'; chosen "$language"; cat; } | drive "${same_run[@]}" --language "$language" "$@"
}

built_up <<SCRIPT
boot
autoplay 60
$(travel 1)
$(along 0)
shot $pictures/quayvale.png
SCRIPT

# Built up: the three locations, the upgrade, reputation and boost screens, the sponsor under the counters,
# and the payouts of Frost Peak's trains at both edges of the screen.
built_up "${same_run[@]}" <<SCRIPT
boot
autoplay 60
$(travel 2)
drag 60 790 460 790 1
wait 2
drag 60 790 460 790 1
wait 4
$(shots amber_bay)
$(travel 3)
drag 500 790 100 790 1
wait 4
$(shots payouts_right_frost_peak)
drag 60 790 460 790 1
wait 2
drag 60 790 460 790 1
wait 4
$(shots payouts_left_frost_peak)
$(travel 1)
wait 2
$(shots clover_vale)
$(along 0)
press Truck 3
wait 1
$(shots upgrade_screen)
press Close
wait 1
press Reputation
wait 1
$(shots reputation_screen)
press Close
wait 1
press Boost
wait 1
$(shots boost_card)
press Close
wait 1
# The sponsor comes two and a half minutes after the start, and stands under the counters at the top left.
$(along 0)
wait 94
where Sponsor
$(shots sponsor_clover_vale)
$(travel 2)
drag 60 790 460 790 1
wait 2
drag 60 790 460 790 1
wait 160
where Sponsor
$(shots sponsor_amber_bay)
SCRIPT

# A new player's guide in the first step, the same once the phone has turned to a wide window and back, which shows the
# truck yard again, the game in its seventh minute, and the goal under the counters beside the sponsor and the offers:
# nothing stands over another.
for language in "${clear_languages[@]}"; do
    new_player "$language" <<SCRIPT
wait 4
$(clear_shots clear_first_step_$language)
$(clear_shots clear_turned_back_$language)
autoplay 405
$(clear_shots clear_seventh_minute_$language)
autoplay 150
$(clear_shots clear_goal_beside_offers_$language)
SCRIPT
done
# A new player whose saves fail from the start, for the data folder's Profile is a file: the notice that tells so, at the
# first timed save, and the guide of the first step, which waits unseen where the notice takes its room and speaks
# again once it has gone.
declare -A save_trouble=([en]="Your progress isn't being saved" [ja]="進行状況を保存できません"
    [pl]="Postępy nie są zapisywane" [de]="Dein Fortschritt wird nicht gespeichert" [ru]="Прогресс не сохраняется"
    [tr]="İlerlemen kaydedilmiyor" [hi]="आपकी प्रगति सेव नहीं हो रही है")
for language in "${clear_languages[@]}"; do
    rm -rf "$work/data"
    mkdir -p "$work/data"
    : >"$work/data/Profile"
    new_player "$language" --data-dir "$work/data" <<SCRIPT
wait 300 until texts has ${save_trouble[$language]}
wait 0.5
$(clear_shots clear_save_notice_$language)
wait 10
$(clear_shots clear_save_notice_gone_$language)
SCRIPT
done

# The guide beside the special truck's card, above its title; the sponsor beside two offers, one of them a booster that
# counts down, under the counters of the built-up game; and the German title of the card that asks anew about personalised
# ads, apart from its close button. Nothing stands over another.
for language in "${clear_languages[@]}"; do
    new_player "$language" <<SCRIPT
autoplay 900 until tutorial_step >= 8
wait 4
press "Special truck"
wait 1
$(clear_shots clear_special_truck_card_$language)
SCRIPT
    built_up "${same_run[@]}" <<SCRIPT
$(built_up_offers "$language")
press ChanceBooster
wait 1
press WatchAds
wait 116
$(clear_shots clear_sponsor_beside_offers_$language)
press Settings
wait 1
press AdsConsent
wait 1
$(clear_shots clear_consent_title_$language)
SCRIPT
done
# A new player's boost card, still open once the tutorial's free boost runs, which sells a video's hour and counts down in
# the language's own units, and the same after a video; built up, the special cargo card's share as the device writes a
# percent, the HUD's buttons with their words within them, and the offers, which stay where they are under the settings'
# dim.
for language in en de fr tr ja ru; do
    new_player "$language" <<SCRIPT
autoplay 2400 until tutorial_step >= 12
wait 1
$(shots boost_card_free_$language)
press AddTime
wait 40
$(shots boost_card_video_$language)
SCRIPT
    built_up "${same_run[@]}" <<SCRIPT
$(built_up_offers "$language")
$(shots hud_buttons_$language)
press ChanceBooster
wait 1
$(shots special_cargo_card_$language)
press Close
wait 1
press Settings
wait 1
$(shots offers_under_settings_$language)
SCRIPT
done

# The goal that the truck's upgrade reaches in the fifteenth minute, told while its card is still open, which stands clear
# of the card's title.
for language in "${clear_languages[@]}"; do
    new_player "$language" <<SCRIPT
autoplay 846
$(clear_shots clear_goal_beside_card_$language)
SCRIPT
done

# The units on the upgrade cards of the station's conveyor and the centre's box crane, upper-cased by each language's rules.
for language in de fr tr pl ru ja; do
    built_up "${same_run[@]}" <<SCRIPT
boot
autoplay 60
$(in_language "${picker[$language]}")
$(travel 1)
$(along 1)
press "Box crane"
wait 1
$(shots units_box_crane_$language)
press Close
wait 2
$(along 3)
press "Provider belt"
wait 1
$(shots units_station_conveyor_$language)
SCRIPT
done

# The idle time that reward cards pay, as a clock, in the languages that wrote a word for hours after it; the boost's
# hours in German; and the Polish button that restarts the game for a new answer on personalised ads.
for language in zh ja ko de pl; do
    built_up "${same_run[@]}" <<SCRIPT
boot
autoplay 60
$(in_language "${picker[$language]}")
press Reputation
wait 1
$(shots reputation_screen_$language)
press Close
wait 1
press Boost
wait 1
$(shots boost_card_$language)
press Close
wait 1
press Settings
wait 1
press AdsConsent
wait 1
$(shots consent_reset_$language)
SCRIPT
done

# The boost card while the fetched sheets offer no boost, in Korean and Hindi.
for language in ko hi; do
    rm -rf "$work/data"
    cp -r "$root/tests/fixtures/late_game" "$work/data"
    mkdir -p "$work/data/Config"
    sed '5s/^2,/1,/' "$root/assets/Configuration/Local/Sheet/Boosters_Config.csv" >"$work/data/Config/Boosters_Config"
    drive --data-dir "$work/data" "${same_run[@]}" <<SCRIPT
boot
autoplay 60
$(in_language "${picker[$language]}")
press Boost
wait 1
$(shots boost_card_unavailable_$language)
SCRIPT
done

# A padlock that waits for the reputation that opens another location, in Italian: the fetched sheets make Clover
# Vale's centre wait for it.
for reward in UnlockLocation2 UnlockLocation3; do
    rm -rf "$work/data"
    mkdir -p "$work/data/Config"
    sed "6s/,none\$/,$reward/" "$root/assets/Configuration/Local/Sheet/Location_Config_CloverVale.csv" \
        >"$work/data/Config/Location_Config_CloverVale"
    drive --data-dir "$work/data" "${same_run[@]}" --language it <<SCRIPT
boot
wait 3
$(along 1)
$(shots padlock_${reward}_it)
SCRIPT
done

# A new player, a little way into the tutorial, when the hand shows the first drag; a goal beside the guide; the special
# truck's first card.
drive "${same_run[@]}" <<SCRIPT
boot
wait 14
$(shots tutorial)
autoplay 600 until tutorial_step >= 7
wait 1
$(shots tutorial_goal)
autoplay 900 until tutorial_step >= 8
wait 4
press "Special truck"
wait 1
$(shots special_truck_card)
SCRIPT

# The special truck's upgrade card, which names what the truck earns, and the steps of its level in German, Chinese and
# Korean too.
for language in en de zh ko; do
    name=special_truck_upgrade_$language
    [[ $language != en ]] || name=special_truck_upgrade
    drive "${same_run[@]}" --language "$language" <<SCRIPT
boot
build 1
autoplay 60
key escape
wait 1
press "Special truck"
wait 1
press Ok
wait 1
$(shots "$name")
SCRIPT
done

# A new player's first screen in each shape of window, and in French.
for size in 540x960 1080x2400 1280x720; do
    drive "${same_run[@]}" --size "$size" <<SCRIPT
boot
wait 3
shot $review/first_screen_$size.png
SCRIPT
done
drive "${same_run[@]}" --language fr <<SCRIPT
boot
autoplay 900 until tutorial_step >= 6
press Close
wait 12 until texts has troisième couloir
wait 1
$(shots french)
SCRIPT

# Words of the guide's hint to travel, which it speaks once Amber Bay is open and no screen is open over the playfield.
declare -A map_hint=([en]="Tap the map" [fr]="Touche la carte" [ja]="マップをタップ" [pl]="Dotknij mapy"
    [de]="Tippe auf die Karte" [ru]="Нажмите на карту" [tr]="haritaya dokun" [hi]="नक्शे पर टैप" [zh]="点击地图")

# hint_moments SHOTS NAME LATER_SHOTS LATER_NAME LANGUAGE: the map's hint the moment Amber Bay opens, taken by SHOTS
# (shots or clear_shots) as NAME, and after its notice and once the screen is closed, by LATER_SHOTS as LATER_NAME_later
# and LATER_NAME_closed, each with the language's tag.
hint_moments() {
    printf 'autoplay 4000 until segments_unlocked.1 == 1\nautoplay 60 until texts has %s\nwait 0.5\n' "${map_hint[$5]}"
    "$1" "$2_$5"
    printf 'wait 8\n'
    "$3" "$4_later_$5"
    # The player's own play closes the screen by now.
    printf 'wait 1\n'
    "$3" "$4_closed_$5"
}

# A new player through the tutorial in Clover Vale: the guide on the reputation screen beside the cards it speaks of and
# the hand that points at the shared card, the map's hint the moment Amber Bay opens, after its notice and once the
# screen is closed, the station conveyor's first card, and the padlocks and teasers of both locations wherever the camera
# comes to rest. Until the player travels, the map's hint waits in every view of Clover Vale, and covers nothing there
# that a player reads, taps or drags.
for language in en fr ja pl zh; do
    drive "${same_run[@]}" --language "$language" <<SCRIPT
boot
autoplay 4000 until tutorial_step >= 23
wait 1
$(shots guide_companies_$language)
autoplay 600 until tutorial_step >= 25
wait 1
$(shots guide_shared_reward_$language)
# Amber Bay may open while the reputation screen is open, and the player then collects the rest and closes it.
$(hint_moments clear_shots map_hint clear_shots map_hint "$language")
$(along 3)
press "Provider belt"
wait 1
$(clear_shots station_conveyor_$language)
press Close
wait 2
$(for i in 0 1 2 3 4; do along $i; clear_shots labels_clover_vale_${i}_$language; done)
$(travel 2)
$(shots labels_amber_bay_start_$language)
$(for i in 0 1 2; do along $i; shots labels_amber_bay_${i}_$language; done)
SCRIPT
done

# The guide on the reputation screen in the steps that speak of the companies and of the shared card, where the list of
# cards makes room above itself for the guide that finds none beside them, and the hand that points up at the shared
# card hangs below it, in view: nothing placed over the playfield covers what a player must read or tap.
for language in "${clear_languages[@]}"; do
    new_player "$language" <<SCRIPT
autoplay 4000 until tutorial_step >= 23
wait 1
$(clear_shots clear_guide_companies_$language)
autoplay 600 until tutorial_step >= 25
wait 1
$(clear_shots clear_guide_shared_reward_$language)
SCRIPT
done

# The map's hint the moment Amber Bay opens, beside the location's notice, which may stand over the numbers painted on
# the site for the seconds it shows, after the notice and once the screen is closed: nothing placed over the playfield
# covers what a player must read or tap.
for language in "${clear_languages[@]}"; do
    new_player "$language" <<SCRIPT
$(hint_moments clear_shots clear_map_hint_opened clear_shots clear_map_hint "$language")
SCRIPT
done

# The guide beside the three-line notice of Amber Bay in Japanese and Polish, in a window that is wide from the start, over
# a logistics centre with its cargo-issue markers.
for language in ja pl; do
    drive "${same_run[@]}" --language "$language" --size 1280x720 <<SCRIPT
boot
autoplay 4000 until segments_unlocked.1 == 1
autoplay 60 until texts has ${map_hint[$language]}
wait 0.5
shot $review/notice_beside_guide_${language}_1280x720.png
wait 2
shot $review/notice_beside_guide_later_${language}_1280x720.png
SCRIPT
done

ls "$pictures"
echo "$(find "$review" -name '*.png' | wc -l) pictures to look at in $review"
