#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""A monkey for Phrasello: drives the automation mode at random over every screen and checks,
after every step, what must always hold.

    tools/monkey.py PHRASELLO [--commands N] [--seed S] [--data DIR]

It taps armed objects and anywhere, drags with the mouse and with two touch points at once,
comes over and out of objects, waits (sometimes past a question's time limit) and now and then
sends a command that must be refused. After each step it reads the dump and checks:
  - numQuestion is never above nbQuestions, for the one player and for each duel player;
  - one correction per question ("Juste" or "Faux"), and right + wrong = the questions answered;
  - the counters are never negative and the score never above the questions asked (until the
    results make it a percentage), the question
    counter reads numQuestion/nbQuestions and the percentage the score over the questions corrected;
  - after each correction, every object path of the dump finds that same object again.
It fails on a broken invariant, an answer that is not one, a command that takes over two
minutes, the program's death, or a sanitizer report on its standard error.
"""
import argparse
import collections
import json
import math
import os
import random
import select
import subprocess
import sys
import tempfile
import time

STAGES = [(1024, 768), (1920, 1080), (2560, 1080), (1280, 800)]
MENU_SCREEN = 2
DUEL_SCREENS = {8, 23}
CORRECTION_SOUNDS = {"Juste", "Faux"}
ANSWER_TIMEOUT = 120.0
LEAVING = ("clipQuitte", "btQuitter")


class Broken(Exception):
    pass


def percent_half_up(points, count):
    """The game's rounding of a percentage (app/logic/Counters.cpp)."""
    if count <= 0:
        return 0
    return int(math.floor(100.0 * points / count + 0.5 + 1e-9))


class Session:
    """One run of `phrasello --drive`, a command and its one answer line at a time."""

    def __init__(self, program, args):
        self.stderr = tempfile.TemporaryFile()
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        self.process = subprocess.Popen([program, "--drive"] + args, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=self.stderr, env=env)
        self.buffer = b""
        self.sent = 0
        self.recent = collections.deque(maxlen=40)   # the last steps, to replay a failure

    def ask(self, command):
        self.sent += 1
        if not command.startswith(("dump", "find ")):
            self.recent.append(command)
        try:
            self.process.stdin.write((command + "\n").encode())
            self.process.stdin.flush()
        except BrokenPipeError:
            raise Broken("the program died before `%s`%s" % (command, self.tail()))
        deadline = time.monotonic() + ANSWER_TIMEOUT
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise Broken("no answer to `%s` in %d s" % (command, ANSWER_TIMEOUT))
            ready, _, _ = select.select([self.process.stdout], [], [], left)
            if ready:
                chunk = os.read(self.process.stdout.fileno(), 1 << 20)
                if not chunk:
                    raise Broken("the program died on `%s`%s" % (command, self.tail()))
                self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.decode()

    def tail(self):
        self.stderr.seek(0)
        text = self.stderr.read().decode(errors="replace")
        return ("\n" + text[-3000:]) if text.strip() else ""

    def close(self):
        try:
            self.ask("quit")
        except Broken:
            pass
        self.process.stdin.close()
        code = self.process.wait(timeout=60)
        self.stderr.seek(0)
        return code, self.stderr.read().decode(errors="replace")


class Monkey:
    def __init__(self, session, rng, stage):
        self.s = session
        self.rng = rng
        self.width, self.height = stage
        self.state = None
        self.steps = 0
        self.corrections = 0
        self.paths_checked = 0
        self.screens = set()
        self.answered = set()          # questions of the series in play that got their correction
        self.series_screen = None
        self.last_question = 0

    # ---- reading the state ------------------------------------------------------------------

    def dump(self):
        answer = self.s.ask("dump")
        try:
            state = json.loads(answer)
        except ValueError:
            raise Broken("dump is no JSON: %s" % answer[:200])
        self.screens.add(state["screen"])
        return state

    def nodes(self, *events):
        """The objects one could touch that answer one of those events, as (path, centre)."""
        found = []
        for node in self.state["tree"]:
            x, y, w, h = node["bounds"]
            if set(events) & set(node["events"]) and node["visible"] and node["alpha"] > 0 and w > 0 and h > 0:
                found.append((node["path"], (x + w / 2, y + h / 2)))
        return found

    def text_of(self, path):
        for node in self.state["tree"]:
            if node["path"] == path:
                return node.get("text")
        return None

    # ---- the invariants ---------------------------------------------------------------------

    def check(self, after):
        state, f = self.state, self.state["fields"]
        where = "after `%s` on screen %d" % (after, state["screen"])
        q, n = f["numQuestion"], f["nbQuestions"]
        # The score counts points while a series is played, under its information bar; the
        # results make it the series' percentage, until the next series starts from zero.
        playing = any(node["path"] == "infos" for node in state["tree"])
        for name in ("numQuestion", "numQuestion1", "numQuestion2"):
            if not 0 <= f[name] <= n:
                raise Broken("%s = %d, nbQuestions = %d, %s" % (name, f[name], n, where))
        for suffix in ("", "1", "2"):
            for counter in ("verbes_total", "verbes_identifies", "verbes_erreurs"):
                if f[counter + suffix] < 0:
                    raise Broken("%s = %d, %s" % (counter + suffix, f[counter + suffix], where))
            if not playing:
                continue
            if not 0 <= f["score" + suffix] <= f["numQuestion" + suffix]:
                raise Broken("score%s = %s for %d questions, %s" % (suffix, f["score" + suffix],
                                                                   f["numQuestion" + suffix], where))

        # A series is played on one screen: another screen, or a question number going back,
        # is another series.
        if state["screen"] != self.series_screen or q < self.last_question:
            self.answered = set()
            self.series_screen = state["screen"]
            self.last_question = 0
        counter = self.text_of("infos.text01")
        if q >= 1 and counter is not None and counter != "%02d/%02d" % (q, n):
            raise Broken("the question counter reads %s for question %d of %d, %s" % (counter, q, n, where))
        heard = [sound for sound in state["sounds"] if sound in CORRECTION_SOUNDS]
        # The percentage stays that of the last correction until the next one: check it as a
        # question begins, when it covers the questions before (unless that question was
        # corrected in the same step, its time run out).
        shown = self.text_of("infos.score")
        if (q == self.last_question + 1 and q >= 2 and shown is not None and not heard
                and state["screen"] not in DUEL_SCREENS):
            expected = "%d%%" % percent_half_up(f["score"], q - 1)
            if shown != expected:
                raise Broken("the bar shows %s for %s points in %d questions, %s" % (shown, f["score"], q - 1, where))
        self.last_question = q

        # On the menu these sounds answer the teacher's code or a new pupil's name, not a question.
        if heard and state["screen"] not in DUEL_SCREENS and state["screen"] != MENU_SCREEN:
            if len(heard) > 1:
                raise Broken("%d corrections at once (%s), %s" % (len(heard), heard, where))
            if q in self.answered:
                raise Broken("question %d corrected twice, %s" % (q, where))
            self.answered.add(q)
            if len(self.answered) != q:
                raise Broken("%d questions corrected of %d asked, %s" % (len(self.answered), q, where))
            self.corrections += 1
            self.check_paths(where)

    def check_paths(self, where):
        for node in self.state["tree"]:
            answer = self.s.ask("find " + node["path"])
            try:
                found = json.loads(answer)
            except ValueError:
                raise Broken("`find %s` answers %s, %s" % (node["path"], answer[:200], where))
            if found != node:
                raise Broken("`find %s` finds %s, %s" % (node["path"], found.get("path"), where))
            self.paths_checked += 1

    # ---- the steps ---------------------------------------------------------------------------

    def anywhere(self):
        return (round(self.rng.uniform(0, self.width), 1), round(self.rng.uniform(0, self.height), 1))

    def run(self, command):
        answer = self.s.ask(command)
        if answer != "ok":
            raise Broken("`%s` answers %s" % (command, answer[:200]))

    def wait(self):
        r = self.rng.random()
        seconds = self.rng.uniform(0.05, 0.6) if r < 0.6 else self.rng.uniform(0.6, 2.5) if r < 0.9 else self.rng.uniform(5, 35)
        self.run("wait %.2f" % seconds)
        return "wait"

    def drag(self):
        """The mouse or two fingers at once: press, a few moves, release, the fingers interleaved."""
        armed = self.nodes("press", "over", "tap")
        fingers = [0] if self.rng.random() < 0.5 else [1, 2]
        at = {}
        for finger in fingers:
            at[finger] = self.rng.choice(armed)[1] if armed and self.rng.random() < 0.8 else self.anywhere()
            self.run("press %.1f %.1f %d" % (at[finger][0], at[finger][1], finger))
        for _ in range(self.rng.randint(1, 4)):
            finger = self.rng.choice(fingers)
            target = self.rng.choice(armed)[1] if armed and self.rng.random() < 0.7 else self.anywhere()
            self.run("move %.1f %.1f %d" % (target[0], target[1], finger))
            at[finger] = target
        for finger in self.rng.sample(fingers, len(fingers)):
            self.run("release %.1f %.1f %d" % (at[finger][0], at[finger][1], finger))
        return "drag"

    def refused(self):
        command = self.rng.choice(["wait inf", "wait nan", "wait -3", "wait 35791395", "fly away", "tap", "press 1",
                                   "find stage.#99999", "tap no.such.path"])
        if not self.s.ask(command).startswith("error "):
            raise Broken("`%s` is not refused" % command)
        return command

    def step(self):
        r = self.rng.random()
        if r < 0.55:
            # A tap is a press and a release: buttons that act on either take it too.
            armed = self.nodes("tap", "press", "release")
            if armed:
                # Leaving is one button among many: seldom pressed, so that series get played.
                weights = [0.2 if any(word in path for word in LEAVING) else 1.0 for path, _ in armed]
                path, _ = self.rng.choices(armed, weights)[0]
                self.run("tap " + path)
                return "tap " + path
        if r < 0.66:
            x, y = self.anywhere()
            self.run("tap %.1f %.1f" % (x, y))
            return "tap %.1f %.1f" % (x, y)
        if r < 0.72:
            return self.drag()
        if r < 0.76:
            armed = self.nodes("over")
            if armed:
                path, _ = self.rng.choice(armed)
                verb = self.rng.choice(["over", "out"])
                self.run("%s %s" % (verb, path))
                return "%s %s" % (verb, path)
        if r < 0.77:
            return self.refused()
        return self.wait()

    def play(self, commands):
        self.run("wait 1")
        self.state = self.dump()
        while self.steps < commands:
            done = self.step()
            self.steps += 1
            self.state = self.dump()
            self.check(done)


def rss_kb(pid):
    try:
        with open("/proc/%d/status" % pid) as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--commands", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--data", help="a banks folder instead of the shipped one")
    options = parser.parse_args()

    rng = random.Random(options.seed)
    stage = rng.choice(STAGES)
    args = ["--seed", str(options.seed), "--window", "%dx%d" % stage, rng.choice(["--pc", "--tablet"])]
    if rng.random() < 0.5:
        args.append("--test-data-mode")
    if options.data:
        args += ["--data", options.data]
    start = time.monotonic()
    session = Session(options.program, args)
    monkey = Monkey(session, rng, stage)
    problem = None
    try:
        monkey.play(options.commands)
    except Broken as broken:
        problem = str(broken)
    memory = rss_kb(session.process.pid)
    code, stderr = session.close()
    for sign in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "AddressSanitizer:DEADLYSIGNAL"):
        if sign in stderr and not problem:
            problem = "a sanitizer report:\n" + stderr[-4000:]
    if code != 0 and not problem:
        problem = "the program exited with %d%s" % (code, ("\n" + stderr[-2000:]) if stderr.strip() else "")
    # A pass that never reached a correction tried nothing: the banks or the assets were not found.
    if monkey.steps >= 1000 and monkey.corrections == 0 and not problem:
        problem = "no question was ever corrected (were the banks found?)"
    print("monkey: seed %d, %s, %d steps (%d commands sent), %d corrections, %d paths found again, screens %s, "
          "%.0f MB at the end, %.0f s" % (options.seed, " ".join(args), monkey.steps, session.sent, monkey.corrections,
                                          monkey.paths_checked, sorted(monkey.screens), memory / 1024.0,
                                          time.monotonic() - start))
    if problem:
        print("monkey: FAILED at step %d: %s" % (monkey.steps, problem))
        print("monkey: the last commands were:\n  " + "\n  ".join(session.recent))
        return 1
    print("monkey: clean")
    return 0


if __name__ == "__main__":
    sys.exit(main())
