#!/usr/bin/env python3
"""Writes the demo game's interface sounds as WAV files into Game/.

The game plays them by name through the project's list of mechanics
sounds: the main menu's button "Button_Over" when the pointer comes onto it
and "Button_Click" when it is clicked; the study's hidden-object game
"HO_Finding" for each thing found, "HO_Erasing" when its name is crossed off
the list and "HO_Finishing" when the last one is;
the inventory bar "Inventory_up" and "Inventory_down" as it opens and closes
and "Item_Finding" when a thing is picked up in the courtyard; the garden's
hunt "IHOS_Finishing" when its last thing has landed in its cell; the
courtyard's window close-up "Zoom_in" as it opens and "Zoom_out" as it
closes; the HUD's hint button "Hint_Invoking" as it gives a hint. The
courtyard's stone dial plays its own two through sound scripts: a dry tick
while a ring is turned (dial_tick.snd) and a heavy clunk with a bright
chime when it opens (dial_clunk.snd); the courtyard's almanac a flutter
for each leaf turned (page_flip.snd); the dialogs play the buttons' two
through button_over.snd and button_click.snd. The mill
has a short tune, its location's music, and the loop of its stream, its
ambient sound (played through mill_stream.snd, which loops it); both are
made at a lower rate to stay small.
Only the standard library is used, so the sounds can be made again on any
machine:  python3 make_sounds.py
"""

import math
import os
import random
import struct
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = os.path.join(HERE, "Game")
RATE = 22050


def tone(seconds, start_hz, end_hz, volume, decay):
    """A sine sweeping from start_hz to end_hz that fades out exponentially."""
    frames = int(seconds * RATE)
    samples = []
    phase = 0.0
    for i in range(frames):
        t = i / RATE
        frequency = start_hz + (end_hz - start_hz) * i / frames
        phase += 2 * math.pi * frequency / RATE
        envelope = math.exp(-decay * t) * min(1.0, i / 40)
        samples.append(int(32767 * volume * envelope * math.sin(phase)))
    return samples


def save(name, samples, rate=RATE):
    with wave.open(os.path.join(GAME, name), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(struct.pack("<%dh" % len(samples), *samples))


LOW_RATE = 11025


def tune():
    """A little pastoral tune for the mill: soft plucked notes over a low
    drone, four bars of eight notes, about three and a half seconds."""
    notes = [392, 440, 494, 587, 494, 440, 392, 330, 349, 392, 440, 523, 440, 392, 349, 294,
             392, 440, 494, 587, 659, 587, 494, 440, 392, 330, 294, 330, 392, 392, 392, 392]
    step = int(0.11 * LOW_RATE)
    samples = []
    for index, frequency in enumerate(notes):
        for i in range(step):
            t = i / LOW_RATE
            n = index * step + i
            pluck = math.exp(-7 * t) * min(1.0, i / 30) * math.sin(2 * math.pi * frequency * t)
            drone = 0.25 * math.sin(2 * math.pi * 98 * n / LOW_RATE)
            samples.append(int(32767 * 0.3 * (pluck + drone)))
    # The drone fades in and out, so the song starts and ends quietly.
    fade = LOW_RATE // 10
    for i in range(fade):
        samples[i] = samples[i] * i // fade
        samples[-1 - i] = samples[-1 - i] * i // fade
    return samples


def stream():
    """Running water: noise smoothed into a low rush with a slow swell, two
    seconds that loop without a seam (the swell makes whole cycles and the
    ends are blended into each other)."""
    generator = random.Random(7)
    frames = 2 * LOW_RATE
    smooth = 0.0
    raw = []
    for i in range(frames):
        smooth += 0.18 * (generator.uniform(-1.0, 1.0) - smooth)
        swell = 0.75 + 0.25 * math.sin(2 * math.pi * 2 * i / frames)
        raw.append(smooth * swell)
    blend = LOW_RATE // 5
    for i in range(blend):
        share = i / blend
        raw[i] = raw[i] * share + raw[frames - blend + i] * (1 - share)
    raw = raw[:frames - blend]
    return [int(32767 * 0.5 * value) for value in raw]


def main():
    os.makedirs(GAME, exist_ok=True)
    # A soft, rising blip for the pointer over the button.
    save("button_over.wav", tone(0.08, 660, 990, 0.35, 30))
    # A short, lower knock for the click.
    save("button_click.wav", tone(0.12, 520, 260, 0.6, 28))
    # A bright two-note chime for a thing found in the study.
    save("ho_finding.wav", tone(0.09, 880, 880, 0.45, 12) + tone(0.18, 1320, 1320, 0.45, 14))
    # A dry scratch of the quill crossing a name off the list.
    save("ho_erasing.wav", tone(0.12, 2400, 1600, 0.2, 20))
    # Three rising notes when the last one is found.
    save("ho_finishing.wav", tone(0.14, 523, 523, 0.5, 8) + tone(0.14, 659, 659, 0.5, 8) +
         tone(0.36, 784, 784, 0.5, 6))
    # A soft whoosh up and down for the inventory bar's opening and closing.
    save("inventory_up.wav", tone(0.16, 300, 520, 0.25, 14))
    save("inventory_down.wav", tone(0.16, 520, 300, 0.25, 14))
    # A quick sparkle for a thing picked up.
    save("item_finding.wav", tone(0.07, 1175, 1175, 0.4, 16) + tone(0.12, 1568, 1568, 0.4, 18))
    # Two quick upward chirps and a held bright note when the garden's hunt
    # is done.
    save("ihos_finishing.wav", tone(0.1, 660, 990, 0.45, 10) + tone(0.1, 880, 1320, 0.45, 10) +
         tone(0.32, 1320, 1320, 0.45, 7))
    # A soft airy sweep up as a close-up opens, and down as it closes.
    save("zoom_in.wav", tone(0.22, 240, 720, 0.22, 9))
    save("zoom_out.wav", tone(0.22, 720, 240, 0.22, 9))
    # A light rising shimmer as the hint button sends its glow off.
    save("hint.wav", tone(0.1, 988, 1319, 0.3, 12) + tone(0.2, 1319, 1760, 0.3, 10))
    # A dry, low tick of stone on stone while a ring of the dial turns, and
    # the clunk of the dial falling into place with a chime over it.
    save("dial_tick.wav", tone(0.05, 180, 120, 0.4, 60))
    save("dial_clunk.wav", tone(0.16, 110, 70, 0.6, 16) + tone(0.4, 1047, 1047, 0.35, 7))
    # A soft papery swish as the diary opens, and the same falling as it
    # closes.
    save("diary_open.wav", tone(0.18, 420, 880, 0.2, 10))
    save("diary_close.wav", tone(0.18, 880, 420, 0.2, 10))
    # A quick papery flutter as a leaf of the courtyard's almanac turns.
    save("page_flip.wav", tone(0.06, 1800, 900, 0.18, 30) + tone(0.08, 1200, 600, 0.14, 24))
    for name in ("dial_tick", "dial_clunk", "button_over", "button_click", "page_flip"):
        with open(os.path.join(GAME, name + ".snd"), "w") as out:
            out.write('<Sound><CSample><CSampleFile FileName="%s.wav"/></CSample></Sound>\n' % name)
    save("mill_tune.wav", tune(), LOW_RATE)
    save("mill_stream.wav", stream(), LOW_RATE)
    # The sound script the mill's ambient sound names: the stream, looped,
    # played as an ambient (it follows the ambient volume).
    with open(os.path.join(GAME, "mill_stream.snd"), "w") as out:
        out.write('<Sound Ambient="1" Looped="1"><CSample Looped="1">'
                  '<CSampleFile FileName="mill_stream.wav" Looped="1"/></CSample></Sound>\n')


if __name__ == "__main__":
    main()
