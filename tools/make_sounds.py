#!/usr/bin/env python3
"""Makes every sound of the game at build time; no sound file is committed.

Announcer lines are spoken by espeak-ng, effects and music are synthesised by
sox. Writes <out>/<name>.wav and <out>/manifest.json, which maps each clip name
to its file and its length in seconds. Clip names are what scene and template
files write in their clip fields.

    make_sounds.py --out build/sounds [--only NAME ...]
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile
import wave

RATE = 44100


def run(*cmd):
    done = subprocess.run([str(c) for c in cmd], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        raise RuntimeError(f"{' '.join(map(str, cmd))}\n{done.stderr.strip()}")


def sox(*args):
    # -V1: errors only; clipping warnings of intermediate layers are expected.
    run("sox", "-V1", *args)


def split(effects):
    return effects.split() if isinstance(effects, str) else list(effects)


class Job:
    """Scratch files of one clip."""

    def __init__(self, tmp, name):
        self.dir = os.path.join(tmp, name)
        os.makedirs(self.dir, exist_ok=True)
        self.count = 0

    def file(self):
        self.count += 1
        return os.path.join(self.dir, f"{self.count}.wav")

    def synth(self, seconds, tones, effects=""):
        """Tones such as ["whitenoise", "sine 90-30"] mixed to one channel."""
        out = self.file()
        synth_args = [w for t in tones for w in t.split()]
        remix = ["remix", "-"] if len(tones) > 1 else []
        sox("-r", RATE, "-c", len(tones), "-n", "-b", 16, out, "synth", seconds, *synth_args, *remix, *split(effects))
        return out

    def mix(self, layers, effects=""):
        """layers: (file, volume[, delay seconds]) mixed into one file."""
        args = []
        for layer in layers:
            path, volume = layer[0], layer[1]
            delay = layer[2] if len(layer) > 2 else 0
            if delay:
                path = self.effect(path, f"pad {delay}")
            args += ["-v", volume, path]
        out = self.file()
        if len(layers) == 1:
            sox(*args, out, *split(effects))
        else:
            sox("-m", *args, out, *split(effects))
        return out

    def concat(self, files, effects=""):
        out = self.file()
        sox(*files, out, *split(effects))
        return out

    def effect(self, path, effects):
        out = self.file()
        sox(path, out, *split(effects))
        return out

    def silence(self, seconds):
        out = self.file()
        sox("-r", RATE, "-c", 1, "-n", "-b", 16, out, "trim", 0, seconds)
        return out

    def speak(self, text, voice="en-us+m3", pitch=38, speed=150):
        spoken = self.file()
        run("espeak-ng", "-v", voice, "-p", pitch, "-s", speed, "-w", spoken, text)
        return self.effect(spoken, f"rate {RATE}")


def finish(src, dst, effects="", peak=-1):
    """Final level and format: 44.1 kHz, 16 bit, normalised to a peak in dB."""
    sox(src, "-r", RATE, "-b", 16, dst, *split(effects), "gain", "-n", peak)


# Announcer voice ------------------------------------------------------------

# A commander's radio voice: compressed, a little room, no clipping.
VOICE_CHAIN = "highpass 110 compand 0.01,0.2 -70,-70,-40,-20,0,-8 4 pad 0 0.35 gain -10 reverb 18 50 40"
RADIO_CHAIN = "highpass 300 lowpass 3200 overdrive 8 compand 0.01,0.1 -70,-70,-30,-12,0,-6 6 pad 0.15 0.3"


def voice(text, voice_name="en-us+m3", pitch=38, speed=150):
    def make(job, dst):
        finish(job.speak(text, voice_name, pitch, speed), dst, VOICE_CHAIN)

    make.line = text  # what the subtitles show
    return make


def cry(text, voice_name, pitch, speed=120):
    """Shouts and death cries: lower, rougher, shorter room."""

    def make(job, dst):
        spoken = job.speak(text, voice_name, pitch, speed)
        finish(spoken, dst, "highpass 90 overdrive 6 pad 0 0.2 gain -10 reverb 12 60 30")

    return make


def radio_chatter(job, dst):
    spoken = job.speak("Bravo team, hold your position. Enemy movement on the ridge. Over.", "en-us+m7", 30, 165)
    radio = job.effect(spoken, RADIO_CHAIN)
    length = wav_length(radio)
    static = job.synth(length, ["pinknoise"], "highpass 800 lowpass 5000")
    beep = job.synth(0.12, ["sine 1400"], "fade q 0.005 0.12 0.03")
    finish(job.mix([(radio, 0.9), (static, 0.06), (beep, 0.3), (beep, 0.3, length - 0.14)]), dst)


# Weapons --------------------------------------------------------------------


def gunshot(crack_s, crack_lp, boom_hz, boom_s, tail):
    """A crack of filtered noise over a falling low thump, with a room tail."""

    def make(job, dst):
        crack = job.synth(crack_s, ["whitenoise"], f"lowpass {crack_lp} fade q 0.001 {crack_s} {crack_s * 0.9}")
        body = job.synth(boom_s, ["brownnoise", f"sine {boom_hz}-{boom_hz // 3}"],
                         f"lowpass 900 fade q 0.002 {boom_s} {boom_s * 0.95}")
        shot = job.mix([(crack, 0.9), (body, 0.8)])
        finish(shot, dst, f"pad 0 {tail} gain -10 reverb 40 50 {min(100, 60 + tail * 30):.0f} 100 10")

    return make


def rocket_launch(job, dst):
    thump = job.synth(0.3, ["sine 120-40", "brownnoise"], "lowpass 600 fade q 0.002 0.3 0.28")
    hiss = job.synth(1.4, ["pinknoise"], "highpass 1500 lowpass 7000 fade q 0.05 1.4 1.2")
    finish(job.mix([(thump, 1.0), (hiss, 0.6, 0.03)]), dst, "pad 0 0.3 gain -10 reverb 35 50 70")


def clicks(parts):
    """Mechanical sounds: (delay, pitch Hz, length, noise share) clicks."""

    def make(job, dst):
        layers = []
        for delay, hz, length, noise in parts:
            tick = job.synth(length, ["whitenoise", f"sine {hz}", f"sine {hz * 1.47:.0f}"],
                             f"highpass 600 fade q 0.0005 {length} {length * 0.9}")
            thud = job.synth(length, ["brownnoise"], f"lowpass 900 fade q 0.0005 {length} {length * 0.9}")
            layers.append((tick, 0.5 + noise, delay))
            layers.append((thud, 0.4, delay))
        finish(job.mix(layers), dst, "pad 0 0.05 gain -10 reverb 10 60 20")

    return make


def shell_drop(pings):
    """A brass casing bouncing: short high pings that fade."""

    def make(job, dst):
        layers = []
        for i, (delay, hz) in enumerate(pings):
            ring = 0.18 - i * 0.04
            ping = job.synth(ring, [f"sine {hz}", f"sine {hz * 2.76:.0f}"], f"fade q 0.0005 {ring} {ring * 0.95}")
            layers.append((ping, 0.8 - i * 0.2, delay))
        finish(job.mix(layers), dst)

    return make


def distant_gunfire(job, dst):
    shot = job.synth(0.12, ["whitenoise", "sine 90-40"], "lowpass 1100 fade q 0.001 0.12 0.11")
    burst = job.mix([(shot, 0.8), (shot, 0.7, 0.11), (shot, 0.75, 0.22)])
    finish(burst, dst, "pad 0 0.6 gain -10 reverb 70 60 100 100 20")


# Impacts and blasts ------------------------------------------------------------


def explosion(length, lowpass, boom_hz, debris):
    def make(job, dst):
        rumble = job.synth(length, ["brownnoise"], f"lowpass {lowpass} fade q 0.003 {length} {length * 0.9}")
        boom = job.synth(length * 0.6, [f"sine {boom_hz}-{max(20, boom_hz // 3)}"],
                         f"fade q 0.002 {length * 0.6} {length * 0.55}")
        layers = [(rumble, 1.0), (boom, 0.9)]
        if debris:
            crackle = job.synth(length * 0.8, ["whitenoise"], "bandpass 2500 1500h tremolo 23 80 fade q 0.2 "
                                f"{length * 0.8} {length * 0.5}")
            layers.append((crackle, 0.25, 0.25))
        finish(job.mix(layers), dst, "pad 0 0.4 gain -10 reverb 50 50 100")

    return make


def barrel_blast(job, dst):
    bang = job.synth(0.08, ["whitenoise"], "fade q 0.0005 0.08 0.075")
    rumble = job.synth(1.6, ["brownnoise"], "lowpass 1500 fade q 0.002 1.6 1.5")
    clang = job.synth(0.9, ["sine 410", "sine 1130", "sine 1720"], "fade q 0.001 0.9 0.88")
    finish(job.mix([(bang, 0.9), (rumble, 1.0), (clang, 0.2, 0.02)]), dst, "pad 0 0.4 gain -10 reverb 45 50 90")


def impact(noise_band, ring_hz=None, length=0.15, ring_length=0.0):
    """A bullet meeting a surface: a band of noise, and a ring for hard ones."""

    def make(job, dst):
        hit = job.synth(length, ["whitenoise"], f"sinc {noise_band} fade q 0.0005 {length} {length * 0.9}")
        layers = [(hit, 1.0)]
        if ring_hz:
            ring = job.synth(ring_length, [f"sine {ring_hz}", f"sine {ring_hz * 1.51:.0f}"],
                             f"fade q 0.0005 {ring_length} {ring_length * 0.98}")
            layers.append((ring, 0.45))
        finish(job.mix(layers), dst, "pad 0 0.05 gain -10 reverb 15 50 30")

    return make


def whiz(start_hz, end_hz, length):
    def make(job, dst):
        tone = job.synth(length, [f"sine {start_hz}-{end_hz}"], f"fade h {length * 0.4} {length} {length * 0.5}")
        air = job.synth(length, ["pinknoise"], f"bandpass {start_hz} 600h fade h {length * 0.4} {length} "
                        f"{length * 0.5}")
        finish(job.mix([(tone, 0.5), (air, 0.8)]), dst)

    return make


def ricochet(start_hz, end_hz, length):
    def make(job, dst):
        hit = job.synth(0.03, ["whitenoise"], "highpass 1500 fade q 0.0005 0.03 0.028")
        zing = job.synth(length, [f"sine {start_hz}-{end_hz}", f"sine {start_hz * 1.5:.0f}-{end_hz * 1.5:.0f}"],
                         f"fade q 0.002 {length} {length * 0.8}")
        finish(job.mix([(hit, 0.9), (zing, 0.45, 0.01)]), dst, "pad 0 0.2 gain -10 reverb 30 50 60")

    return make


def player_bullet_hit(job, dst):
    thud = job.synth(0.2, ["brownnoise", "sine 110-60"], "lowpass 500 fade q 0.001 0.2 0.19")
    grunt = job.speak("uh", "en-us+m3", 25, 200)
    finish(job.mix([(thud, 1.0), (grunt, 0.7, 0.03)]), dst, "pad 0 0.1")


def player_blast_hit(job, dst):
    blast = job.synth(1.2, ["brownnoise", "sine 70-25"], "lowpass 700 fade q 0.002 1.2 1.1")
    ringing = job.synth(2.0, ["sine 3600"], "fade q 0.05 2.0 1.9")
    finish(job.mix([(blast, 1.0), (ringing, 0.08, 0.1)]), dst, "pad 0 0.2 gain -10 reverb 30 50 60")


# Golden bullet -------------------------------------------------------------------


def golden_fire(job, dst):
    shot = job.synth(0.5, ["whitenoise", "sine 100-35"], "lowpass 3000 fade q 0.001 0.5 0.48")
    chime = job.synth(1.2, ["pluck E6", "pluck B6", "pluck E7"], "fade q 0.001 1.2 1.0")
    finish(job.mix([(shot, 0.9), (chime, 0.35, 0.05)]), dst, "pad 0 0.5 gain -10 reverb 60 40 100")


def golden_flight(job, dst):
    # Whole tremolo cycles in the loop length keep the loop seamless.
    rush = job.synth(2.0, ["pinknoise"], "bandpass 900 700h tremolo 3 40")
    hum = job.synth(2.0, ["sine 220", "sine 330"], "tremolo 6 30")
    finish(job.mix([(rush, 0.9), (hum, 0.15)]), dst, "", -3)


def golden_hit(job, dst):
    thud = job.synth(0.6, ["brownnoise", "sine 90-30"], "lowpass 800 fade q 0.001 0.6 0.55")
    chime = job.synth(1.5, ["pluck B5", "pluck E6", "pluck G#6"], "fade q 0.001 1.5 1.3")
    finish(job.mix([(thud, 1.0), (chime, 0.3, 0.08)]), dst, "pad 0 0.5 gain -10 reverb 60 40 100")


# Vehicles (loops: whole modulation cycles in 2 s) -------------------------------


def helicopter_rotor(job, dst):
    chop = job.synth(2.0, ["brownnoise"], "lowpass 600 tremolo 14 95")
    whine = job.synth(2.0, ["sine 880", "sine 1320"], "tremolo 14 20")
    finish(job.mix([(chop, 1.0), (whine, 0.04)]), dst, "", -3)


def humvee_engine(job, dst):
    engine = job.synth(2.0, ["sawtooth 46", "sawtooth 92", "square 23"], "lowpass 380 tremolo 8 25")
    rumble = job.synth(2.0, ["brownnoise"], "lowpass 250")
    finish(job.mix([(engine, 0.8), (rumble, 0.5)]), dst, "", -3)


def jet_flyby(job, dst):
    roar = job.synth(3.5, ["pinknoise"], "lowpass 3000 fade h 1.6 3.5 1.8")
    whine = job.synth(3.5, ["sine 1900-1100"], "fade h 1.6 3.5 1.8")
    finish(job.mix([(roar, 1.0), (whine, 0.06)]), dst)


def air_strike(job, dst):
    jet = job.synth(2.5, ["pinknoise"], "lowpass 3000 fade h 1.2 2.5 1.2")
    bomb = job.synth(1.2, ["brownnoise", "sine 60-25"], "lowpass 700 fade q 0.003 1.2 1.1")
    layers = [(jet, 0.6)] + [(bomb, 0.9 - i * 0.1, 1.3 + i * 0.35) for i in range(4)]
    finish(job.mix(layers), dst, "pad 0 0.5 gain -10 reverb 50 50 100")


# Interface ---------------------------------------------------------------------


def blips(notes, wave_kind="sine", effects=""):
    """Short notes one after another: (note, start, length)."""

    def make(job, dst):
        layers = []
        for note, start, length in notes:
            blip = job.synth(length, [f"{wave_kind} {note}"], f"fade q 0.002 {length} {length * 0.7}")
            layers.append((blip, 0.7, start))
        finish(job.mix(layers), dst, effects, -3)

    return make


def ui_click(job, dst):
    tick = job.synth(0.035, ["sine 2200", "whitenoise"], "highpass 900 fade q 0.0005 0.035 0.03")
    finish(tick, dst, "", -3)


def coins(job, dst):
    layers = []
    for i, (note, start) in enumerate([("B5", 0), ("E6", 0.08), ("B5", 0.22), ("E6", 0.28)]):
        ring = job.synth(0.5, [f"sine {note}", f"sine {note}"], "fade q 0.001 0.5 0.45")
        layers.append((ring, 0.6 - i * 0.08, start))
    finish(job.mix(layers), dst, "pad 0 0.2 gain -10 reverb 20", -3)


def popup(start_hz, end_hz, sparkle):
    def make(job, dst):
        bloop = job.synth(0.18, [f"sine {start_hz}-{end_hz}"], "fade q 0.005 0.18 0.1")
        layers = [(bloop, 0.8)]
        if sparkle:
            shine = job.synth(0.6, [f"pluck {sparkle}", "pluck E7"], "fade q 0.001 0.6 0.5")
            layers.append((shine, 0.35, 0.1))
        finish(job.mix(layers), dst, "pad 0 0.2 gain -10 reverb 25", -3)

    return make


def marker_tick(tones, length, thump=False):
    """The hit marker's answer: a dry tick, a ding for a head shot, a thump and a ring for a kill."""

    def make(job, dst):
        tick = job.synth(0.02, ["whitenoise"], "highpass 2500 fade q 0.0005 0.02 0.018")
        layers = [(tick, 0.6)]
        for i, tone in enumerate(tones):
            ring = job.synth(length, [f"sine {tone}"], f"fade q 0.001 {length} {length * 0.9}")
            layers.append((ring, 0.5, 0.012 + i * 0.05))
        if thump:
            layers.append((job.synth(0.18, ["sine 120-55", "brownnoise"], "lowpass 400 fade q 0.002 0.18 0.17"), 0.9))
        finish(job.mix(layers), dst, "", -4)

    return make


def alert_spotted(job, dst):
    notes = [("A5", 0.0), ("E5", 0.18), ("A5", 0.36), ("E5", 0.54)]
    layers = [(job.synth(0.16, [f"square {n}"], "lowpass 3000 fade q 0.005 0.16 0.03"), 0.5, t) for n, t in notes]
    finish(job.mix(layers), dst, "", -3)


# Music: a small step sequencer over sox notes ---------------------------------------

CALM = dict(bpm=76, steps_per_beat=2, chords=[
    ("A2", ["A3", "C4", "E4"]), ("F2", ["F3", "A3", "C4"]), ("C3", ["G3", "C4", "E4"]), ("G2", ["G3", "B3", "D4"])])
BATTLE = dict(bpm=138, steps_per_beat=4, chords=[
    ("E2", ["E3", "G3", "B3"]), ("C2", ["E3", "G3", "C4"]), ("G2", ["D3", "G3", "B3"]), ("D2", ["D3", "F#3", "A3"])])
MENU = dict(bpm=100, steps_per_beat=2, chords=[
    ("C3", ["C4", "E4", "G4"]), ("G2", ["B3", "D4", "G4"]), ("A2", ["A3", "C4", "E4"]), ("F2", ["A3", "C4", "F4"])])


class Sequencer:
    """Lanes of notes on a step grid; each lane is rendered by joining
    step-long slices, then the lanes are mixed."""

    def __init__(self, job, bpm, steps_per_beat):
        self.job = job
        self.step = 60.0 / bpm / steps_per_beat
        self.cache = {}

    def note(self, tones, steps, effects, attack):
        key = (tones, steps, effects, attack)
        if key not in self.cache:
            length = round(self.step * steps, 6)
            if tones is None:
                self.cache[key] = self.job.silence(length)
            else:
                self.cache[key] = self.job.synth(length, tones.split("+"), f"{effects} fade q {attack} {length} "
                                                 f"{min(length * 0.6, 0.3):.4f}")
        return self.cache[key]

    def lane(self, events, effects="", attack=0.004):
        """events: (tones or None, steps); "+" joins tones of one note."""
        return self.job.concat([self.note(tones, steps, effects, attack) for tones, steps in events])

    def loop(self, lanes, effects):
        """Mixes the lanes, then plays the loop twice through the room and
        keeps the second pass, so the reverb tail wraps into the start."""
        mixed = self.job.mix(lanes)
        length = wav_length(mixed)
        twice = self.job.concat([mixed, mixed], f"channels 2 gain -10 {effects}")
        return self.job.effect(twice, f"trim {length} {length}")


def octave_up(note, octaves=1):
    return f"{note[:-1]}{int(note[-1]) + octaves}"


def chord_lanes(song, bars_per_chord, beats_per_bar=4, arp_pattern=None, arp_wave="pluck"):
    spb = song["steps_per_beat"]
    chord_steps = bars_per_chord * beats_per_bar * spb
    pad, bass, arp = [], [], []
    for root, tones in song["chords"]:
        pad.append(("+".join(f"triangle {t}" for t in tones), chord_steps))
        bass.append((f"sine {root}", chord_steps // 2))
        bass.append((f"sine {root}", chord_steps // 2))
        if arp_pattern:
            line = tones + [octave_up(tones[0])]
            for i in range(chord_steps // arp_pattern[1]):
                arp.append((f"{arp_wave} {line[arp_pattern[0][i % len(arp_pattern[0])]]}", arp_pattern[1]))
    return pad, bass, arp


def drum_lane(seq, pattern, repeats, sound, effects):
    """pattern: "x" hits and "." rests, one character per step."""
    events = []
    for _ in range(repeats):
        for ch in pattern:
            events.append((sound if ch == "x" else None, 1))
    return seq.lane(events, effects)


def music_calm(job, dst):
    seq = Sequencer(job, CALM["bpm"], CALM["steps_per_beat"])
    pad, bass, arp = chord_lanes(CALM, 2, arp_pattern=([0, 1, 2, 3, 2, 1, 0, 2], 1))
    lanes = [(seq.lane(pad, "lowpass 1800 tremolo 0.5 20", 0.8), 0.35), (seq.lane(bass, "lowpass 400"), 0.5),
             (seq.lane(arp, "lowpass 3500"), 0.45)]
    finish(seq.loop(lanes, "reverb 60 50 100 100 20"), dst, "", -3)


def music_menu(job, dst):
    seq = Sequencer(job, MENU["bpm"], MENU["steps_per_beat"])
    pad, bass, arp = chord_lanes(MENU, 2, arp_pattern=([0, 2, 1, 2, 3, 2, 1, 2], 1))
    bars = len(MENU["chords"]) * 2
    kick = drum_lane(seq, "x.......x.......", bars // 2, "sine 130-45", "")
    snare = drum_lane(seq, "....x.......x...", bars // 2, "whitenoise+sine 190", "highpass 200 lowpass 5000")
    lanes = [(seq.lane(pad, "lowpass 2200", 0.4), 0.3), (seq.lane(bass, "lowpass 400"), 0.45),
             (seq.lane(arp, "lowpass 4000"), 0.4), (kick, 0.55), (snare, 0.12)]
    finish(seq.loop(lanes, "reverb 45 50 90 100 15"), dst, "", -3)


def music_battle(job, dst):
    song = BATTLE
    seq = Sequencer(job, song["bpm"], song["steps_per_beat"])
    bars_per_chord = 2
    bars = len(song["chords"]) * bars_per_chord
    stabs, bass, lead = [], [], []
    motif = [0, None, 2, 1, None, 0, 2, None]
    for root, tones in song["chords"]:
        for _ in range(bars_per_chord * 8):  # eighth notes
            bass.append((f"sawtooth {root}", 2))
        for beat in range(bars_per_chord * 4):
            power = f"square {tones[0]}+square {tones[2]}"
            stabs.append((power if beat % 4 in (0, 3) else None, 4))
        for i in range(bars_per_chord * 4):
            pick = motif[i % len(motif)]
            lead.append((None if pick is None else f"pluck {octave_up(tones[pick], 2)}", 4))
    kick = drum_lane(seq, "x.....x.x.......", bars, "sine 140-40", "")
    snare = drum_lane(seq, "....x.......x...", bars, "whitenoise+sine 200", "highpass 200 lowpass 6000")
    hat = drum_lane(seq, "x.x.x.x.x.x.x.xx", bars, "whitenoise", "highpass 7000")
    lanes = [(seq.lane(bass, "lowpass 500"), 0.45), (seq.lane(stabs, "lowpass 1400"), 0.18),
             (seq.lane(lead, "lowpass 5000"), 0.35), (kick, 0.7), (snare, 0.18), (hat, 0.05)]
    finish(seq.loop(lanes, "reverb 30 50 70 100 5"), dst, "", -3)


# The catalogue -------------------------------------------------------------------

CLIPS = {
    # Announcer voice lines.
    "voice_head_shot": voice("Head shot!", pitch=42),
    "voice_golden_shot_1": voice("Golden shot!", pitch=44),
    "voice_golden_shot_2": voice("What a shot!", pitch=44),
    "voice_golden_shot_3": voice("Golden bullet. Perfect kill!", pitch=40),
    "voice_kill_them_all_1": voice("Kill them all!"),
    "voice_kill_them_all_2": voice("Take them all down!"),
    "voice_wave_1": voice("Enemy wave incoming!"),
    "voice_wave_2": voice("Here they come!"),
    "voice_wave_3": voice("More enemies approaching!"),
    "voice_mans_left_1": voice("One enemy left!"),
    "voice_mans_left_2": voice("Two enemies left!"),
    "voice_mans_left_3": voice("Three enemies left!"),
    "voice_mans_left_4": voice("Four enemies left!"),
    "voice_mans_left_5": voice("Five enemies left!"),
    "voice_you_are_spotted_1": voice("You have been spotted!"),
    "voice_you_are_spotted_2": voice("They have seen you. Watch out!"),
    "voice_mission_accomplished_1": voice("Mission accomplished!", pitch=42),
    "voice_mission_accomplished_2": voice("Great work, soldier. Mission accomplished!", pitch=42),
    "voice_mission_failed_1": voice("Mission failed.", pitch=32, speed=135),
    "voice_mission_failed_2": voice("We lost this one. Mission failed.", pitch=32, speed=135),
    "voice_looser": voice("Loser!", pitch=30, speed=130),
    "voice_open_fire": voice("Open fire!", pitch=44),
    "voice_request_air_support": voice("Requesting air support!"),
    "voice_request_air_strike": voice("Air strike on the way!"),
    "voice_shoot_for_head": voice("Aim for the head!"),
    "voice_try_again": voice("Try again!"),
    "voice_try_some_time": voice("Try some other time.", pitch=34),
    "voice_under_heavy_fire": voice("We are under heavy fire!", pitch=46, speed=165),
    "voice_you_are_not_good": voice("You are not good enough.", pitch=32),
    "voice_you_not_for_job": voice("You are not fit for this job.", pitch=32),
    "voice_radio_chatter": radio_chatter,
    "voice_enemy_die_1": cry("Aaargh!", "en-us+m7", 30),
    "voice_enemy_die_2": cry("Ugh!", "en-us+m2", 22),
    "voice_enemy_die_3": cry("Noooo!", "en-us+m4", 40),
    "voice_player_killed_1": cry("Aaaah!", "en-us+m3", 25, 100),
    "voice_player_killed_2": cry("Man down!", "en-us+m1", 35, 140),
    # Weapons.
    "gun_sniper_shot": gunshot(0.09, 6000, 110, 0.5, 1.2),
    "gun_rifle_shot": gunshot(0.05, 5000, 150, 0.2, 0.35),
    "gun_machine_gun_shot": gunshot(0.06, 3500, 90, 0.25, 0.4),
    "gun_rocket_launch": rocket_launch,
    "gun_bolt_start": clicks([(0.0, 1800, 0.03, 0.2), (0.12, 1200, 0.05, 0.1)]),
    "gun_bolt_end": clicks([(0.0, 1300, 0.05, 0.1), (0.14, 2100, 0.03, 0.3)]),
    "gun_reload": clicks([(0.0, 900, 0.06, 0.1), (0.35, 1400, 0.04, 0.2), (0.75, 1100, 0.07, 0.1),
                          (0.85, 2000, 0.03, 0.3)]),
    "gun_launcher_reload": clicks([(0.0, 500, 0.12, 0.0), (0.5, 700, 0.1, 0.1)]),
    "gun_launcher_reloaded": clicks([(0.0, 1500, 0.05, 0.2), (0.08, 600, 0.12, 0.0)]),
    "gun_shell_drop_1": shell_drop([(0.0, 3900), (0.11, 4300), (0.19, 4100)]),
    "gun_shell_drop_2": shell_drop([(0.0, 4500), (0.09, 4200), (0.15, 4600)]),
    "gun_shell_drop_3": shell_drop([(0.0, 3600), (0.13, 3800)]),
    "gun_distant_fire": distant_gunfire,
    # Impacts and blasts.
    "blast_explosion_1": explosion(2.2, 900, 70, True),
    "blast_explosion_2": explosion(1.6, 1200, 90, False),
    "blast_building": explosion(3.0, 700, 55, True),
    "blast_barrel": barrel_blast,
    "blast_air_strike": air_strike,
    "hit_body": impact("100-700", length=0.12),
    "hit_dirt": impact("200-2500", length=0.1),
    "hit_metal": impact("1500-8000", 2400, 0.05, 0.5),
    "hit_wood": impact("300-1800", 420, 0.08, 0.18),
    "hit_player_bullet": player_bullet_hit,
    "hit_player_blast": player_blast_hit,
    "bullet_whiz_1": whiz(2400, 900, 0.35),
    "bullet_whiz_2": whiz(1900, 700, 0.45),
    "bullet_ricochet_1": ricochet(3200, 1400, 0.5),
    "bullet_ricochet_2": ricochet(2600, 1800, 0.4),
    # Golden bullet.
    "golden_fire": golden_fire,
    "golden_flight": golden_flight,
    "golden_hit": golden_hit,
    # Vehicles.
    "vehicle_helicopter_rotor": helicopter_rotor,
    "vehicle_humvee_engine": humvee_engine,
    "vehicle_jet_flyby": jet_flyby,
    # Interface, store and pop-ups.
    "ui_click": ui_click,
    "ui_back": blips([("E5", 0, 0.06), ("A4", 0.06, 0.08)]),
    "ui_play": blips([("C5", 0, 0.08), ("E5", 0.07, 0.08), ("G5", 0.14, 0.08), ("C6", 0.21, 0.25)], "triangle",
                     "pad 0 0.2 gain -10 reverb 30"),
    "ui_buy": blips([("G5", 0, 0.07), ("D6", 0.07, 0.18)], "triangle"),
    "ui_purchase": coins,
    "ui_upgrade": blips([("C5", 0, 0.07), ("E5", 0.07, 0.07), ("G5", 0.14, 0.07), ("C6", 0.21, 0.07),
                         ("E6", 0.28, 0.3)], "pluck", "pad 0 0.2 gain -10 reverb 30"),
    "ui_denied": blips([("D#3", 0, 0.12), ("C3", 0.13, 0.22)], "square", "lowpass 1200"),
    "popup_appear": popup(400, 1200, None),
    "popup_star": popup(600, 1500, "B6"),
    "popup_coin": popup(800, 1600, "E6"),
    "alert_spotted": alert_spotted,
    "marker_body": marker_tick(["2600"], 0.06),
    "marker_head": marker_tick(["2900", "3900"], 0.16),
    "marker_kill": marker_tick(["1760", "2640"], 0.3, thump=True),
    "jingle_victory": blips([("C5", 0, 0.15), ("E5", 0.15, 0.15), ("G5", 0.3, 0.15), ("C6", 0.45, 0.7),
                             ("G4", 0.45, 0.7), ("E5", 0.45, 0.7)], "pluck", "pad 0 0.4 gain -10 reverb 40"),
    "jingle_defeat": blips([("G4", 0, 0.3), ("F#4", 0.3, 0.3), ("F4", 0.6, 0.3), ("E4", 0.9, 0.9)], "triangle",
                           "lowpass 2000 pad 0 0.4 gain -10 reverb 40"),
    # Music loops.
    "music_calm": music_calm,
    "music_battle": music_battle,
    "music_menu": music_menu,
}

# The announcer's lines by clip, as spoken: the subtitles show them (tools/make_mission_scene.py).
LINES = {name: make.line for name, make in CLIPS.items() if hasattr(make, "line")}


def wav_length(path):
    with wave.open(path, "rb") as w:
        return w.getnframes() / w.getframerate()


def make_clip(name, tmp, out):
    job = Job(tmp, name)
    dst = os.path.join(out, f"{name}.wav")
    try:
        CLIPS[name](job, dst)
    except RuntimeError as e:
        raise RuntimeError(f"clip {name}: {e}") from None
    return name, wav_length(dst)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", help="folder for the clips and manifest.json")
    parser.add_argument("--only", nargs="*", help="make only these clips (for trying a recipe)")
    parser.add_argument("--list", action="store_true", help="print the clip names and stop")
    args = parser.parse_args()
    if args.list:
        print("\n".join(CLIPS))
        return 0
    if not args.out:
        parser.error("--out is required")
    for tool in ("sox", "espeak-ng"):
        if not shutil.which(tool):
            sys.exit(f"make_sounds.py: {tool} is missing (install it: see tools/packages.txt)")
    names = args.only or list(CLIPS)
    unknown = [n for n in names if n not in CLIPS]
    if unknown:
        sys.exit(f"make_sounds.py: no recipe for {', '.join(unknown)}")
    os.makedirs(args.out, exist_ok=True)
    lengths = {}
    with tempfile.TemporaryDirectory(prefix="farshot-sounds-") as tmp:
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            jobs = [pool.submit(make_clip, n, tmp, args.out) for n in names]
            try:
                for job in concurrent.futures.as_completed(jobs):
                    name, length = job.result()
                    lengths[name] = length
            except RuntimeError as e:
                for job in jobs:
                    job.cancel()
                sys.exit(f"make_sounds.py: {e}")
    if args.only:
        return 0
    for old in os.listdir(args.out):
        if old.endswith(".wav") and old[:-4] not in CLIPS:
            os.remove(os.path.join(args.out, old))
    manifest = {"clips": {n: {"file": f"{n}.wav", "length": round(lengths[n], 6)} for n in CLIPS}}
    # Written last and atomically: a manifest exists only for a complete set.
    partial = os.path.join(args.out, "manifest.json.part")
    with open(partial, "w") as f:
        json.dump(manifest, f, indent=1)
        f.write("\n")
    os.replace(partial, os.path.join(args.out, "manifest.json"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
