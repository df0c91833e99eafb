#!/usr/bin/env python3
"""Runs the Python reference model and the C++ record tool and compares their output line by line.

Arguments after the tool are passed to the model (which records it prints)."""

import subprocess
import sys


def main():
    if len(sys.argv) < 3:
        sys.stderr.write('usage: compare_records.py <model.py> <record tool> [model arguments...]\n')
        return 2
    model = subprocess.run([sys.executable, sys.argv[1]] + sys.argv[3:], capture_output=True, text=True,
                           check=True).stdout
    tool = subprocess.run([sys.argv[2]], capture_output=True, text=True, check=True).stdout
    model_lines = model.splitlines()
    tool_lines = tool.splitlines()
    differences = 0
    for number, (m, t) in enumerate(zip(model_lines, tool_lines), 1):
        if m != t:
            differences += 1
            if differences <= 10:
                sys.stdout.write('line %d differs\n  model: %s\n  tool:  %s\n' % (number, m, t))
    if len(model_lines) != len(tool_lines):
        differences += 1
        sys.stdout.write('model has %d lines, tool %d\n' % (len(model_lines), len(tool_lines)))
    if differences:
        sys.stdout.write('%d difference(s)\n' % differences)
        return 1
    sys.stdout.write('%d lines agree\n' % len(model_lines))
    return 0


if __name__ == '__main__':
    sys.exit(main())
