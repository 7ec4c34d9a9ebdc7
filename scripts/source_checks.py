"""What the tree checks of scripts/ share: walking the game's sources and reporting what breaks a rule."""
import os
import sys


def sources(root, tops):
    """(repository path, text) of every .h and .cpp file below the folders `tops` of `root`."""
    for top in tops:
        for directory, _, files in os.walk(os.path.join(root, top)):
            for file in sorted(files):
                if not file.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(directory, file), root).replace(os.sep, "/")
                with open(os.path.join(root, path), encoding="utf-8") as text:
                    yield path, text.read()


def run(violations):
    """Prints each line `violations(root)` yields for the root given on the command line (else the
    repository) and answers the exit code: 1 when there was one."""
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    found = list(violations(root))
    for line in found:
        print(line)
    return 1 if found else 0
