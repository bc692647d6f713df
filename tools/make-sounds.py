#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the six interface sounds to assets/sounds/ as 16-bit mono 44.1 kHz WAV files.

Standard library only and deterministic: the same script always writes the same bytes,
so the committed files can be checked against a fresh run.
Usage: tools/make-sounds.py [output folder]
"""
import math
import os
import struct
import sys
import wave

RATE = 44100
PEAK = 0.55          # loud enough in a classroom, never harsh


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(track, sound, start_seconds):
    """Adds sound into track from start_seconds on, growing the track when needed."""
    start = int(round(start_seconds * RATE))
    end = start + len(sound)
    if end > len(track):
        track.extend([0.0] * (end - len(track)))
    for i, value in enumerate(sound):
        track[start + i] += value
    return track


def bell(freq, seconds, decay, attack=0.004, partials=((1, 1.0), (2, 0.25), (3, 0.08))):
    """A soft mallet note: a few harmonics, a quick attack and an exponential decay."""
    out = []
    count = int(round(seconds * RATE))
    tail = int(0.005 * RATE)            # notes cut short by the next one end smoothly
    for i in range(count):
        t = i / RATE
        envelope = min(1.0, t / attack, (count - 1 - i) / tail) * math.exp(-t / decay)
        value = sum(weight * math.sin(2 * math.pi * freq * ratio * t) for ratio, weight in partials)
        out.append(envelope * value)
    return out


def glide(freq_from, freq_to, seconds, amplitude=1.0):
    """A sine whose pitch slides, shaped by a half-sine window so it starts and ends softly."""
    out = []
    phase = 0.0
    count = int(round(seconds * RATE))
    for i in range(count):
        x = i / count
        freq = freq_from * (freq_to / freq_from) ** x
        phase += 2 * math.pi * freq / RATE
        out.append(amplitude * math.sin(math.pi * x) * math.sin(phase))
    return out


def breath(seconds, seed, amplitude):
    """Low-passed noise under a half-sine window: the air of a whoosh."""
    state = seed
    out = []
    smooth = 0.0
    count = int(round(seconds * RATE))
    for i in range(count):
        state = (1103515245 * state + 12345) & 0x7FFFFFFF   # small fixed generator: same bytes every run
        noise = state / 0x3FFFFFFF - 1.0
        smooth += 0.08 * (noise - smooth)
        out.append(amplitude * math.sin(math.pi * i / count) * smooth)
    return out


def finish(samples):
    """Normalises to PEAK and fades the last 10 ms so no sound ends on a click."""
    top = max(abs(v) for v in samples) or 1.0
    fade = int(0.010 * RATE)
    out = []
    for i, value in enumerate(samples):
        gain = min(1.0, (len(samples) - 1 - i) / fade)
        out.append(PEAK * value / top * gain)
    return out


def click():
    tick = bell(1760, 0.045, 0.008, attack=0.001, partials=((1, 1.0), (1.5, 0.4)))
    return mix_into(tick, bell(880, 0.045, 0.012, attack=0.001, partials=((1, 0.5),)), 0)


def close():
    track = silence(0.0)
    mix_into(track, bell(784, 0.12, 0.035), 0.0)
    mix_into(track, bell(523, 0.16, 0.045), 0.07)
    return track


def juste():
    track = silence(0.0)
    for k, freq in enumerate((523.25, 659.25, 783.99, 1046.5)):
        mix_into(track, bell(freq, 0.30 if k < 3 else 0.33, 0.09 if k < 3 else 0.12), 0.075 * k)
    return track


def faux():
    # Two low, round notes going down: "not this one", without scolding.
    soft = ((1, 1.0), (2, 0.15))
    track = silence(0.0)
    mix_into(track, bell(349.23, 0.22, 0.07, attack=0.012, partials=soft), 0.0)
    mix_into(track, bell(261.63, 0.30, 0.09, attack=0.012, partials=soft), 0.16)
    return track


def fin():
    track = silence(0.0)
    for k, freq in enumerate((523.25, 659.25, 783.99)):
        mix_into(track, bell(freq, 0.28, 0.09), 0.11 * k)
    for freq in (523.25, 659.25, 783.99, 1046.5):   # the closing chord rings out
        mix_into(track, bell(freq, 0.68, 0.22), 0.33)
    return track


def hoover():
    track = glide(520, 1040, 0.16, amplitude=0.8)
    return mix_into(track, breath(0.16, seed=20240, amplitude=0.6), 0)


SOUNDS = {
    "Click": click,
    "Close": close,
    "Juste": juste,
    "Faux": faux,
    "Fin": fin,
    "Hoover": hoover,
}


def write_wav(path, samples):
    frames = struct.pack("<%dh" % len(samples), *(int(round(v * 32767)) for v in samples))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS.items():
        samples = finish(make())
        write_wav(os.path.join(folder, name + ".wav"), samples)
        print("%s.wav  %.2f s" % (name, len(samples) / RATE))


if __name__ == "__main__":
    main()
