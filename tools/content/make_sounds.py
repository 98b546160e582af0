#!/usr/bin/env python3
"""Composes and synthesises assets/Sound: the music loop and the five interface sounds.

It needs Python alone and `oggenc` (Debian's vorbis-tools), takes about a minute, and gives the same files every time.

The tune is 32 bars in F major: a marimba theme, its answer, a flute bridge and a quiet interlude that leads back. Notes
and reverberation that ring past the last bar are added to the first, so the loop has no seam.
"""

import math
import random
import subprocess
import sys
from array import array
from functools import cache
from pathlib import Path

SOUND = Path(__file__).resolve().parents[2] / "assets" / "Sound"

RATE = 44_100  # The mixer's own, so that nothing is resampled across the seam.
BEAT = 27_000  # In samples: 98 beats a minute.
BEATS_PER_BAR = 4
SWING = 0.07  # How late the off-beats are, in beats.
PEAK = 0.8

# The score. A chord is its bass note and its voicing. A melody is bars of notes, each with its length in quavers.

CHORDS = {
    "F": "F2 A3 C4 E4",
    "Gm": "G2 Bb3 D4 F4",
    "Am": "A2 G3 C4 E4",
    "Bb": "Bb2 A3 D4 F4",
    "C": "C2 G3 C4 E4",
    "Csus": "C2 Bb3 D4 F4",
    "Dm": "D2 A3 C4 F4",
}

THEME = (
    "F Am Bb C Dm Am Gm Csus",
    "A4:1 C5:2 F5:1 E5:2 C5:2 | E5:3 C5:1 A4:2 -:2 | Bb4:1 D5:2 F5:1 A5:2 F5:2 | G5:3 E5:1 C5:2 -:2 |"
    "F5:2 E5:1 D5:2 A4:1 D5:2 | E5:2 D5:1 C5:3 A4:2 | Bb4:2 D5:2 F5:1 D5:2 Bb4:1 | C5:4 -:3 G4:1",
)
ANSWER = (
    "F Am Bb C Dm Bb Csus F",
    "A4:1 C5:2 F5:1 E5:2 C5:2 | E5:3 G5:1 A5:2 -:2 | Bb5:1 A5:2 F5:1 D5:2 F5:2 | G5:3 A5:1 G5:2 E5:2 |"
    "F5:2 E5:1 D5:2 E5:1 F5:2 | D5:2 C5:1 Bb4:3 D5:2 | C5:2 D5:1 F5:2 D5:1 G5:2 | F5:4 -:4",
)
BRIDGE = (
    "Bb C Am Dm Gm Am Bb Csus",
    "D5:3 F5:1 A5:4 | G5:4 E5:2 D5:1 E5:1 | C5:3 E5:1 G5:4 | F5:6 -:2 |"
    "Bb4:3 D5:1 F5:2 G5:2 | E5:4 C5:2 E5:2 | F5:3 G5:1 A5:2 F5:2 | G5:6 -:2",
)
INTERLUDE = (
    "Dm Bb F C Dm Bb Gm Csus",
    "A5:3 F5:3 D5:2 | F5:6 -:2 | A5:3 F5:3 C5:2 | E5:6 -:2 | F5:3 A5:3 C6:2 | A5:4 F5:4 | D5:3 F5:3 D5:2 | C5:6 -:2",
)


def frequency(note):
    semitone = "C D EF G A B".index(note[0]) - note.count("b") + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


# The instruments. Each gives the samples of one note.


def sine(hertz, time, bend=0.0):
    return math.sin(math.tau * hertz * time + bend)


def shape(wave, seconds, attack, release):
    """Samples `wave(time)`, fading in and out so that no note clicks."""
    length = seconds + release
    times = (index / RATE for index in range(int(length * RATE)))
    return [wave(time) * min(1, time / attack) * min(1, (length - time) / release) ** 2 for time in times]


def struck(hertz, partials, seconds, attack=0.003):
    """`partials` are (ratio to the fundamental, level, decay a second)."""

    def wave(time):
        return sum(level * math.exp(-decay * time) * sine(hertz * ratio, time) for ratio, level, decay in partials)

    return shape(wave, seconds, attack, 0.1)


@cache
def marimba(note, _seconds=None):
    return struck(frequency(note), [(1, 1, 4), (2, 0.08, 7), (4, 0.2, 20)], 1.2)


@cache
def bell(note, _seconds=None):
    return struck(frequency(note), [(1, 1, 2), (2, 0.22, 3.5), (3, 0.06, 6), (5.4, 0.03, 14)], 2.2)


@cache
def bass(note, seconds):
    # The overtones carry the line on a phone's small speaker.
    return struck(frequency(note), [(1, 1, 1.6), (2, 0.55, 2.6), (3, 0.25, 4.5), (4, 0.1, 8)], seconds, attack=0.01)


@cache
def electric_piano(note, seconds):
    hertz = frequency(note)

    def wave(time):
        bark = (0.35 + 1.1 * math.exp(-5 * time)) * sine(hertz, time)
        return math.exp(-1.6 * time) * sine(hertz, time, bark)

    return shape(wave, seconds, 0.006, 0.2)


@cache
def flute(note, seconds):
    hertz = frequency(note)

    def wave(time):
        vibrato = 0.6 * min(1, time / 0.6) * sine(5, time)
        return sum(level * sine(hertz * ratio, time, vibrato * ratio) for ratio, level in [(1, 1), (2, 0.2), (3, 0.07)])

    return shape(wave, seconds - 0.04, 0.06, 0.14)


@cache
def strings(note, seconds):
    voices = [(frequency(note) * ratio * tuning, ratio**-1.6) for ratio in (1, 2, 3) for tuning in (0.998, 1.002)]
    return shape(lambda time: sum(level * sine(hertz, time) for hertz, level in voices), seconds, 0.7, 0.6)


@cache
def kick():
    return shape(lambda time: math.exp(-20 * time) * sine(55, time, -9 * math.exp(-45 * time)), 0.15, 0.003, 0.05)


@cache
def woodblock():
    return struck(frequency("A5"), [(1, 1, 70), (1.6, 0.5, 95), (2.7, 0.25, 140)], 0.02, attack=0.001)


@cache
def shaker(variant):
    noise = random.Random(variant)
    grains = shape(lambda time: noise.uniform(-1, 1) * math.exp(-40 * time), 0.07, 0.012, 0.04)
    return [(a + b - c - d) / 2 for a, b, c, d in zip(grains, grains[1:], grains[2:], grains[3:])]


# The studio.


def feed_back(samples, delay, gain):
    """Echoes that grow duller each time round."""
    out = [0.0] * (delay + 2)
    for start in range(0, len(samples), delay):
        past = out[-delay - 2 :]
        block = zip(samples[start : start + delay], past, past[1:], past[2:])
        out += [sample + gain * (a + b + c) / 3 for sample, a, b, c in block]
    return out[delay + 2 :]


def diffuse(samples, delay, gain=0.6):
    echoes = feed_back(samples, delay, gain)
    return [late - gain * early for early, late in zip(echoes, [0.0] * delay + echoes)]


def reverberation(samples, stretch):
    """Of a small hall. The end is played in first, so that its echoes fall on the beginning."""
    run_in = samples[-3 * RATE :]
    source = run_in + samples
    walls = [feed_back(source, delay + stretch, 0.84) for delay in (1327, 1523, 1747, 1973)]
    wet = [a + b + c + d - 4 * dry for dry, a, b, c, d in zip(source, *walls)]
    for delay in (557, 211):
        wet = diffuse(wet, delay + stretch)
    return wet[len(run_in) :]


class Tape:
    """A stereo recording whose end is joined to its beginning."""

    def __init__(self, length):
        self.channels = [[0.0] * length, [0.0] * length]

    def add(self, start, samples, level, pan=0.0):
        for channel, gain in zip(self.channels, (level * (1 - pan), level * (1 + pan))):
            position, rest = start % len(channel), samples
            while rest:
                under = channel[position : position + len(rest)]
                channel[position : position + len(under)] = [old + gain * new for old, new in zip(under, rest)]
                position, rest = 0, rest[len(under) :]

    def reverberate(self, amount):
        self.channels = [
            [dry + amount * wet for dry, wet in zip(channel, reverberation(channel, stretch))]
            for channel, stretch in zip(self.channels, (0, 34))
        ]

    def mix_in(self, other):
        for channel, added in zip(self.channels, other.channels):
            channel[:] = map(sum, zip(channel, added))

    def save(self, name):
        gain = PEAK * 32767 / max(max(map(abs, channel)) for channel in self.channels)
        pcm = array("h", (round(gain * sample) for frame in zip(*self.channels) for sample in frame))
        raw = ["--raw", f"--raw-rate={RATE}", f"--raw-endianness={int(sys.byteorder == 'big')}"]
        command = ["oggenc", "--quiet", "--quality=4", "--serial=1", *raw, "-o", SOUND / f"{name}.ogg", "-"]
        subprocess.run(command, input=pcm.tobytes(), check=True)


class Band:
    """Plays at positions counted in beats. The rhythm section stays out of the reverberation, which it would muddy."""

    def __init__(self, bars):
        self.hall = Tape(bars * BEATS_PER_BAR * BEAT)
        self.close = Tape(bars * BEATS_PER_BAR * BEAT)
        self.touch = random.Random(1)

    def play(self, tape, beat, samples, level, pan=0.0):
        swung = beat + (SWING if beat % 1 == 0.5 else 0)
        tape.add(round(swung * BEAT), samples, level * self.touch.uniform(0.88, 1), pan)

    def melody(self, beat, score, instrument, level):
        for bar in score.split("|"):
            notes = [(note, int(quavers) / 2) for note, quavers in (word.split(":") for word in bar.split())]
            if sum(beats for _, beats in notes) != BEATS_PER_BAR:
                raise ValueError(f"this bar has the wrong length: {bar}")
            for note, beats in notes:
                if note != "-":
                    self.play(self.hall, beat, instrument(note, duration(beats)), level, 0.15)
                beat += beats

    def comp(self, beat, voicing):
        for offset, beats, level in [(0, 1.2, 0.15), (1.5, 1.8, 0.12)]:
            for index, note in enumerate(voicing):
                self.play(self.hall, beat + offset, electric_piano(note, duration(beats)), level, -0.15 * (index + 1))

    def sustain(self, beat, voicing):
        for note, pan in zip(voicing, (-0.5, 0.5, 0)):
            self.play(self.hall, beat, strings(note, duration(BEATS_PER_BAR)), 0.04, pan)

    def ripple(self, beat, voicing):
        for step, index in enumerate((0, 1, 2, 1, 0, 1, 2, 1)):
            self.play(self.hall, beat + step / 2, marimba(voicing[index]), 0.17, 0.4 * (index - 1))

    def walk(self, beat, root, next_root):
        for offset, note, beats, level in [(0, root, 1.3, 0.3), (2, root, 0.9, 0.24), (3.5, next_root, 0.3, 0.18)]:
            self.play(self.close, beat + offset, bass(note, duration(beats)), level)

    def shake(self, beat):
        for step in range(2 * BEATS_PER_BAR):
            self.play(self.close, beat + step / 2, shaker(step), 0.1 if step % 2 else 0.06, 0.4)

    def drum(self, beat):
        for offset in (0, 2):
            self.play(self.close, beat + offset, kick(), 0.24)
            self.play(self.hall, beat + offset + 1, woodblock(), 0.09, -0.3)


def duration(beats):
    return beats * BEAT / RATE


def music():
    form = [
        (THEME, marimba, 0.5, [Band.comp], [Band.shake]),
        (ANSWER, marimba, 0.5, [Band.comp, Band.sustain], [Band.shake, Band.drum]),
        (BRIDGE, flute, 0.2, [Band.ripple, Band.sustain], [Band.shake, Band.drum]),
        (INTERLUDE, bell, 0.27, [Band.comp, Band.sustain], []),
    ]
    bars = [CHORDS[name].split() for (chords, _), *_ in form for name in chords.split()]
    band = Band(len(bars))
    bar = 0
    for (chords, melody), lead, level, accompaniment, percussion in form:
        band.melody(bar * BEATS_PER_BAR, melody, lead, level)
        for _ in chords.split():
            beat = bar * BEATS_PER_BAR
            root, *voicing = bars[bar]
            bar += 1
            band.walk(beat, root, bars[bar % len(bars)][0])
            for part in accompaniment:
                part(band, beat, voicing)
            for part in percussion:
                part(band, beat)
    band.hall.reverberate(0.09)
    band.hall.mix_in(band.close)
    return band.hall


def jingle(instrument, notes, step, ring):
    """`notes` come `step` seconds apart, and each dies away within `ring` seconds."""
    notes = notes.split()
    tape = Tape(int((step * len(notes) + ring) * RATE))
    length = int(ring * RATE)
    for index, note in enumerate(notes):
        damped = [sample * (1 - at / length) ** 2 for at, sample in enumerate(instrument(note)[:length])]
        tape.add(int(index * step * RATE), damped, 1)
    return tape


def main():
    jingle(marimba, "C6", 0.01, 0.07).save("Click")
    jingle(marimba, "F5 C6", 0.06, 0.22).save("MenuOpen")
    jingle(marimba, "C6 F5", 0.06, 0.22).save("MenuClose")
    jingle(bell, "F5 A5 C6 F6", 0.06, 0.6).save("Upgrade")
    jingle(bell, "F4 C5 F5 G5 A5 C6 F6", 0.09, 1.3).save("CraneUnlock")
    music().save("Music")


if __name__ == "__main__":
    main()
