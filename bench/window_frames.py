#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program in a real window on a virtual X server, its pictures timed as the X server
receives them (the DAMAGE extension reports every change of the window): per scene, pictures a
second while it moves, the largest gap between two pictures, the program's CPU (and the part of
it in Qt's pooled threads), tap to first change.
Needs Debian's xvfb and python3-xlib.
    bench/window_frames.py [PROGRAM] [REPEATS] [SCENE] [WxH ...]
(default build/phrasello, 3 runs, every scene ("" or part of a scene's name), 1920x1080 and 3840x2160)
The pointer is clicked and moved through XTEST where the automation mode says each button is."""
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from Xlib import X, display as xdisplay
from Xlib.ext import damage, xtest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Damage reports of one picture come together (at 4K a picture takes the server a few ms):
# rectangles closer than this are the same picture, well under a 60 Hz period.
SAME_PICTURE_S = 0.005
BANK = ["Le petit chat +dort+ au soleil.", "Demain, Léa +partira+ tôt.", "Le vent +souffle+."]

# A scene: the steps before it (automation commands, replayed as clicks), what starts it, how
# long it is watched. "drag" presses the lab's group and moves it every 4 ms.
MENU = ["wait 1.5", "tap menuTop.cocheTest", "wait 0.5"]
# The verb hunt's options with no time limit, and with 30 s a question.
VERB_OPTIONS = MENU + ["tap menu.bt01", "wait 1.5", "tap boxDelai.bt01", "wait 0.5"]
TIMED_VERB_OPTIONS = MENU + ["tap menu.bt01", "wait 1.5", "tap boxDelai.bt02", "wait 0.5"]
LAB = MENU + ["tap menu.bt03", "wait 1.5", "tap options.btValider", "wait 2.5", "tap menu.btnDeplace", "wait 0.5"]
SCENES = [
    ("menu -> options transition", MENU, "tap menu.bt01", 1.2),
    ("question entrance", VERB_OPTIONS, "tap options.btValider", 2.0),
    # A steady bar draws a picture only when its end reaches another pixel: its gaps are no stalls.
    ("question with its countdown", TIMED_VERB_OPTIONS + ["tap options.btValider", "wait 3"], None, 3.0),
    ("lab drag", LAB, "drag", 1.5),
]


def ticks_of(pid):
    """CPU ticks of the program: all of it, and its threads of Qt's pool."""
    total = pooled = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        name = stat[stat.index("(") + 1:stat.rindex(")")]
        fields = stat[stat.rindex(")") + 2:].split()
        used = int(fields[11]) + int(fields[12])
        total += used
        if "pooled" in name:
            pooled += used
    return total, pooled


def centres(program, args, steps):
    """Where each tapped path of the steps is, once the steps before it are done."""
    found = []
    for i, step in enumerate(steps):
        if not step.startswith("tap "):
            continue
        commands = "\n".join(steps[:i] + ["dump", "quit"]) + "\n"
        out = subprocess.run([program, "--drive"] + args, input=commands, capture_output=True, text=True,
                             env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout.splitlines()
        tree = json.loads(out[-2])["tree"]
        path = step[4:]
        node = next((n for n in tree if n["path"] == path), None)
        if node is None:
            sys.exit(f"no {path} after: {steps[:i]}")
        x, y, w, h = node["bounds"]
        found.append((round(x + w / 2), round(y + h / 2)))
    return found


def lab_group(program, args):
    """The middle of the lab's target group: the block of the sentence that listens to presses."""
    out = subprocess.run([program, "--drive"] + args, input="\n".join(LAB + ["dump", "quit"]) + "\n",
                         capture_output=True, text=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    tree = json.loads(out.stdout.splitlines()[-2])["tree"]
    group = next(n for n in tree if n["path"].startswith("arrayBlocs.") and "press" in n["events"])
    x, y, w, h = group["bounds"]
    return round(x + w / 2), round(y + h / 2)


class Window:
    def __init__(self, name, program, args):
        self.name = name
        self.x = xdisplay.Display(name)
        self.proc = subprocess.Popen([program] + args, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL, env=dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb"))
        self.window = self._find()
        self.x.damage_query_version()
        self.damage_notify = self.x.query_extension("DAMAGE").first_event
        self.damage = self.window.damage_create(damage.DamageReportRawRectangles)

    def _find(self):
        deadline = time.time() + 10
        while time.time() < deadline:
            for child in self.x.screen().root.query_tree().children:
                attrs = child.get_attributes()
                geometry = child.get_geometry()
                if attrs.map_state == X.IsViewable and geometry.width > 100:
                    return child
            time.sleep(0.1)
        sys.exit("no window")

    def events_for(self, seconds, during=None):
        """Times of the pictures received over `seconds`; `during` runs once at the start."""
        self.x.sync()
        while self.x.pending_events():
            self.x.next_event()
        start = time.perf_counter()
        if during:
            during()
        pictures = []
        while time.perf_counter() - start < seconds:
            while self.x.pending_events():
                event = self.x.next_event()
                now = time.perf_counter()
                if event.type == self.damage_notify:
                    if not pictures or now - pictures[-1] > SAME_PICTURE_S:
                        pictures.append(now)
            time.sleep(0.0005)
        return start, pictures

    def settle(self, quiet=0.8, longest=30):
        """Waits until the window has not changed for `quiet` seconds: the start-up is over, however slow."""
        end = time.perf_counter() + longest
        last = time.perf_counter()
        while time.perf_counter() < end and time.perf_counter() - last < quiet:
            while self.x.pending_events():
                if self.x.next_event().type == self.damage_notify:
                    last = time.perf_counter()
            time.sleep(0.01)

    def click(self, at):
        xtest.fake_input(self.x, X.MotionNotify, x=at[0], y=at[1])
        xtest.fake_input(self.x, X.ButtonPress, 1)
        xtest.fake_input(self.x, X.ButtonRelease, 1)
        self.x.flush()

    def drag(self, at, seconds):
        """Presses at `at` and moves every 4 ms, from a thread of its own while pictures are timed."""
        def run():
            x = xdisplay.Display(self.name)
            xtest.fake_input(x, X.MotionNotify, x=at[0], y=at[1])
            xtest.fake_input(x, X.ButtonPress, 1)
            x.flush()
            end = time.perf_counter() + seconds
            step = 0
            while time.perf_counter() < end:
                step += 1
                xtest.fake_input(x, X.MotionNotify, x=at[0] + step % 400, y=at[1] + (step % 400) // 4)
                x.flush()
                time.sleep(0.004)
            xtest.fake_input(x, X.ButtonRelease, 1)
            x.close()
        threading.Thread(target=run, daemon=True).start()

    def close(self):
        self.proc.kill()
        self.proc.wait()


def measure(name, program, args, scene):
    _, steps, start, seconds = scene
    clicks = iter(centres(program, args, steps + ([start] if start and start.startswith("tap ") else [])))
    group = lab_group(program, args) if start == "drag" else None
    window = Window(name, program, args)
    window.settle()
    for step in steps:   # the window's own time: a little more than the automation's
        if step.startswith("tap "):
            window.click(next(clicks))
        else:
            time.sleep(float(step[5:]) + 0.3)
    time.sleep(1.0)
    before = ticks_of(window.proc.pid)
    if start == "drag":
        begun, pictures = window.events_for(seconds, lambda: window.drag(group, seconds))
    elif start:
        begun, pictures = window.events_for(seconds, lambda: window.click(next(clicks)))
    else:
        begun, pictures = window.events_for(seconds)
    after = ticks_of(window.proc.pid)
    window.close()
    hz = os.sysconf("SC_CLK_TCK")
    cpu = 100 * (after[0] - before[0]) / hz / seconds
    pooled = 100 * (after[1] - before[1]) / hz / seconds
    gaps = [b - a for a, b in zip(pictures, pictures[1:])]
    span = pictures[-1] - pictures[0] if len(pictures) > 1 else 0
    rate = (len(pictures) - 1) / span if span > 0 else 0
    first = 1000 * (pictures[0] - begun) if pictures and start else float("nan")
    return rate, 1000 * max(gaps, default=0), sum(g > 0.033 for g in gaps), cpu, pooled, first, len(pictures)


def median(values):
    values = sorted(values)
    return values[len(values) // 2]


def main():
    program = os.path.realpath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/phrasello"))
    repeats = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    only = sys.argv[3] if len(sys.argv) > 3 else ""
    sizes = sys.argv[4:] or ["1920x1080", "3840x2160"]
    work = tempfile.mkdtemp()
    os.makedirs(f"{work}/1")
    with open(f"{work}/1/niv1.xml", "w") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<phrases>\n')
        f.writelines(f"  <phrase>{s}</phrase>\n" for s in BANK)
        f.write("</phrases>\n")
    for bank in ("2", "3"):   # the lab reads the shipped banks of the functions
        shutil.copytree(os.path.join(ROOT, "dataPhrasello", bank), os.path.join(work, bank))
    for size in sizes:
        name = f":{90 + random.randrange(9)}"
        xvfb = subprocess.Popen(["Xvfb", name, "-screen", "0", f"{size}x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
        args = ["--test-data-mode", "--data", work, "--seed", "5"]
        print(size.replace("x", " x "), f"real window, {repeats} runs a scene, medians [min-max]", flush=True)
        try:
            for scene in (s for s in SCENES if only in s[0]):
                runs = [measure(name, program, args + ["--window", size], scene) for _ in range(repeats)]
                column = lambda i: [r[i] for r in runs]
                spread = lambda i, fmt: f"{fmt % median(column(i))} [{fmt % min(column(i))}-{fmt % max(column(i))}]"
                print(f"{scene[0]:30} pictures/s {spread(0, '%.1f')}  largest gap {spread(1, '%.0f')} ms  "
                      f"gaps>33ms {spread(2, '%d')}  cpu {spread(3, '%.1f')} % (pool {spread(4, '%.1f')} %)  "
                      f"first change {spread(5, '%.0f')} ms", flush=True)
        finally:
            xvfb.kill()
            xvfb.wait()


if __name__ == "__main__":
    main()
