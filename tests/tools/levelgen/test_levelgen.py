"""The level generator's command lines and what calibrate.py may touch. Run by CTest:
    python3 -B -m unittest discover -s tests/tools/levelgen
"""

import argparse
import json
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

LEVELGEN = Path(__file__).resolve().parents[3] / "tools/levelgen"
sys.path.insert(0, str(LEVELGEN))

import calibrate  # noqa: E402
import levelgen  # noqa: E402
from level_numbers import parse_levels  # noqa: E402
from plan import HARD_LEVELS  # noqa: E402


def run(script, *args, cwd):
    return subprocess.run([sys.executable, "-B", str(LEVELGEN / script), *args], cwd=cwd,
                          capture_output=True, text=True)


class CommandLines(unittest.TestCase):
    def test_help_prints_the_usage_and_writes_nothing(self):
        for script in ("levelgen.py", "calibrate.py", "preview.py"):
            with self.subTest(script=script), tempfile.TemporaryDirectory() as cwd:
                done = run(script, "--help", cwd=cwd)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertTrue(done.stdout.startswith("usage:"), done.stdout)
                self.assertEqual(list(Path(cwd).iterdir()), [])

    def test_an_unknown_option_is_a_usage_error(self):
        for script in ("levelgen.py", "calibrate.py", "preview.py"):
            with self.subTest(script=script), tempfile.TemporaryDirectory() as cwd:
                done = run(script, "out.png", "--bogus", cwd=cwd)
                self.assertEqual(done.returncode, 2)
                self.assertIn("--bogus", done.stderr)
                self.assertEqual(list(Path(cwd).iterdir()), [])

    def test_calibrate_names_a_missing_levelcheck(self):
        with tempfile.TemporaryDirectory() as cwd:
            done = run("calibrate.py", "--levelcheck", "none/levelcheck", "--levels", "1-3", cwd=cwd)
        self.assertEqual(done.returncode, 2)
        self.assertIn("no levelcheck at none/levelcheck", done.stderr)


class LevelNumbers(unittest.TestCase):
    def test_lists_and_ranges(self):
        for text, levels in [("1-3,7", [1, 2, 3, 7]), ("5", [5]), ("3,1-2,2", [1, 2, 3]), ("220", [220])]:
            with self.subTest(text=text):
                self.assertEqual(parse_levels(text), levels)

    def test_refused(self):
        for text in ["0-3", "219-221", "x", "3-1", "", "1,,2"]:
            with self.subTest(text=text), self.assertRaises(argparse.ArgumentTypeError):
                parse_levels(text)


class FakeCalibration(calibrate.Calibration):
    """Measures nothing: every level it is asked about clears too seldom, so every rule wants to
    change something."""

    def __init__(self):
        super().__init__("levelcheck", deals=10, threads=1)
        self.measured = set()

    def measure(self, levels, ease, variant):
        self.measured.update(levels)
        score = {"p10": 100, "p50": 200, "p90": 300}
        return {n: {"level": n, "deals": 10, "solvable": 5, "greedyWins": 5, "greedyScore": score,
                    "bestScore": score} for n in levels}


class CalibrationReach(unittest.TestCase):
    def test_only_the_levels_asked_are_measured_and_changed(self):
        hard = 20
        self.assertIn(hard, HARD_LEVELS)
        self.assertNotIn(hard - 1, HARD_LEVELS)
        self.assertNotIn(hard + 1, HARD_LEVELS)
        for asked in ([1, 2, 3], [hard - 1, hard], [hard]):
            with self.subTest(asked=asked):
                calibration = FakeCalibration()
                before = dict(calibration.ease), dict(calibration.variant)
                calibration.results = calibration.measure(asked, calibration.ease, calibration.variant)
                calibration.redesign(asked)
                self.assertLessEqual(calibration.measured, set(asked))
                changed = {n for n in set(calibration.ease) | set(before[0])
                           if calibration.ease.get(n) != before[0].get(n)}
                changed |= {n for n in set(calibration.variant) | set(before[1])
                            if calibration.variant.get(n) != before[1].get(n)}
                self.assertLessEqual(changed, set(asked))

    def test_writing_some_levels_keeps_the_others_as_they_are(self):
        with tempfile.TemporaryDirectory() as folder:
            out = Path(folder) / "levels.json"
            shutil.copy(levelgen.LEVELS, out)
            data = json.loads(out.read_text())
            shipped_scale = data["levels"][2]["scale"]
            for n in (3, 5):
                data["levels"][n - 1]["scale"] = 99
            out.write_text(json.dumps(data))
            levelgen.write_levels(out, levels={3})
            written = json.loads(out.read_text())["levels"]
        self.assertEqual(written[2]["scale"], shipped_scale)  # built anew
        self.assertEqual(written[4]["scale"], 99)  # kept


if __name__ == "__main__":
    unittest.main()
