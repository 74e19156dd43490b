#!/usr/bin/env python3
"""Contact sheet of every puzzle mini-game, at set-up and solved, on a 4:3 and a 16:9 screen.

Each code runs in the headless host as a scene of its own (--popup CODE) and is played by a
script of touches, as a person would: a tray piece is pressed to see where its ghost shows, then
dragged there (the piece is drawn 100 units above the finger, so the finger stops 100 below).
Codes 1 and 17 show no ghost for their side pieces; their targets are the fixed points of their
rows. The wire puzzle joins its four pairs of ends.

Usage: scripts/puzzle-contact-sheet.py [--build DIR] [--out DIR]
  --build DIR   the build folder with tidyburg, tidyburg-shot-sheet and the generated pack
                (default: build; built first)
  --out DIR     where puzzles-1024x768.png and puzzles-1920x1080.png go, with the full-size
                shots in DIR/shots (default: DIR/sheets)

Each sheet shows every code at set-up and solved, side by side, three codes a row.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys

CODES = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 50]
SHAPES = [(1024, 768), (1920, 1080)]

# Start: the splash (1 s) and the loading screen (4 s) come first.
START_WAIT = 5.5
# After the last piece the popup waits 1.5 s before it closes, after the last wire 1 s; the shot
# comes before that.
SOLVED_WAIT = {"puzzle": 1.2, "wire": 0.6}
LIFT = 100

# Codes 1 and 17 drag the placed picture itself and show no ghost of it: their rows fix the
# targets of the side pieces (code 17's centre shows its finished look as a ghost).
FIXED_TARGETS = {
    "1PuzzelPanel1.png": (535.23, 498.25),
    "1PuzzelPanel2.png": (504.41, 305.78),
    "1PuzzelPanel3.png": (635.73, 326.64),
    "1PuzzelPanel4.png": (445.63, 334.22),
    "1PuzzelPanel5.png": (537.13, 338.49),
    "17PuzzelPanel1.png": (388, 494),
    "17PuzzelPanel2.png": (727, 494),
}

# The wire puzzle: the touch areas of its eight ends (x, y, w, h) and the pairs to join.
WIRE_AREAS = {
    1: (330, 575, 150, 60), 2: (330, 480, 150, 60), 3: (330, 365, 150, 60),
    4: (330, 255, 150, 60), 5: (550, 600, 150, 60), 6: (550, 485, 150, 60),
    7: (550, 375, 150, 60), 8: (550, 250, 150, 60),
}
WIRE_PAIRS = [(1, 7), (2, 5), (3, 8), (4, 6)]


# --- running the host ---------------------------------------------------------------------------

def run(build, work, size, code, lines):
    script = os.path.join(work, "script.txt")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    data = os.path.join(work, "data")
    shutil.rmtree(data, ignore_errors=True)
    command = [os.path.join(build, "tidyburg"), "--headless", "--size", "%dx%d" % size,
               "--assets", os.path.join(build, "assets"), "--data-dir", data,
               "--popup", str(code), "--script", script]
    result = subprocess.run(command, cwd=work, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit("tidyburg failed for code %d: %s" % (code, result.stderr.strip()))


def puzzle_pictures(dump_file):
    """The pictures of the puzzle layer, in draw order."""
    with open(dump_file) as f:
        scene = json.load(f)["scene"]
    popup = scene["children"][0]
    if popup["class"] not in ("PopupView", "PopupView2"):
        sys.exit("%s: the popup is not on screen (%s)" % (dump_file, popup["class"]))
    layer = next(c for c in popup["children"] if c["class"] == "Node")
    return [c for c in layer["children"] if c["class"] == "Sprite"]


def offered(pictures):
    """Tray pieces a child can take now: shown, in the tray band, not the frame or the panel."""
    return [p for p in pictures
            if p["opacity"] == 255 and p["visible"] and p["y"] < 200
            and not p["picture"].startswith(("PopUp", "BlackBg"))]


def drag_lines(start, target):
    finger = (target[0], target[1] - LIFT)
    return ["drag %.2f %.2f %.2f %.2f 0.3" % (start[0], start[1], finger[0], finger[1]),
            "wait 0.1"]


def learn_solution(build, work, code):
    """The drags that solve picture puzzle `code`, found by pressing each piece on offer."""
    drags = []
    for _ in range(8):  # code 16 offers its twelve pieces through five slots, in rounds
        lines = ["wait %g" % START_WAIT]
        for start, target in drags:
            lines += drag_lines(start, target)
        lines.append("dump state.json")
        run(build, work, SHAPES[0], code, lines)
        pieces = offered(puzzle_pictures(os.path.join(work, "state.json")))
        if not pieces:
            return drags
        probe = lines[:]
        for i, piece in enumerate(pieces):
            probe += ["down %.2f %.2f" % (piece["x"], piece["y"]), "dump probe%d.json" % i,
                      "up %.2f %.2f" % (piece["x"], piece["y"])]
        run(build, work, SHAPES[0], code, probe)
        before = puzzle_pictures(os.path.join(work, "state.json"))
        for i, piece in enumerate(pieces):
            after = puzzle_pictures(os.path.join(work, "probe%d.json" % i))
            # The ghost: the picture that turned half-transparent when the piece was pressed.
            ghosts = [a for a, b in zip(after, before) if a["opacity"] == 150 != b["opacity"]]
            if ghosts:
                target = (ghosts[0]["x"], ghosts[0]["y"])
            elif piece["picture"] in FIXED_TARGETS:
                target = FIXED_TARGETS[piece["picture"]]
            else:
                sys.exit("code %d: no place known for %s" % (code, piece["picture"]))
            drags.append(((piece["x"], piece["y"]), target))
    sys.exit("code %d: still pieces on offer after every round" % code)


def solution_lines(build, work, code):
    if code == 50:
        lines = []
        for a, b in WIRE_PAIRS:
            (ax, ay, aw, ah), (bx, by, bw, bh) = WIRE_AREAS[a], WIRE_AREAS[b]
            lines += ["drag %g %g %g %g 0.3" % (ax + aw / 2, ay + ah / 2, bx + bw / 2, by + bh / 2)]
        return lines
    lines = []
    for start, target in learn_solution(build, work, code):
        lines += drag_lines(start, target)
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--out")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    out = os.path.abspath(args.out or os.path.join(build, "sheets"))
    work = os.path.join(out, "shots")
    os.makedirs(work, exist_ok=True)
    made = subprocess.run(["cmake", "--build", build, "--target", "tidyburg",
                           "tidyburg-shot-sheet", "assets"], capture_output=True, text=True)
    if made.returncode != 0:
        sys.exit("building in %s failed:\n%s" % (build, made.stdout[-2000:] + made.stderr))

    shots = {size: [] for size in SHAPES}
    for code in CODES:
        moves = solution_lines(build, work, code)
        for size in SHAPES:
            solved = moves + ["wait %g" % SOLVED_WAIT["wire" if code == 50 else "puzzle"]]
            for state, lines in (("set-up", []), ("solved", solved)):
                shot = os.path.join(work, "code%02d-%dx%d-%s.png" % (code, size[0], size[1], state))
                run(build, work, size, code, ["wait %g" % START_WAIT] + lines + ["shot " + shot])
                shots[size].append("Code %d %s=%s" % (code, state, shot))
        print("code %d: %d script lines" % (code, len(moves)), flush=True)

    for size in SHAPES:
        sheet = os.path.join(out, "puzzles-%dx%d.png" % size)
        made = subprocess.run([os.path.join(build, "tidyburg-shot-sheet"), sheet, "6", "320"]
                              + shots[size], capture_output=True, text=True)
        if made.returncode != 0:
            sys.exit("tidyburg-shot-sheet failed: " + made.stderr.strip())
        print(sheet)


if __name__ == "__main__":
    main()
