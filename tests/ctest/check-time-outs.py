#!/usr/bin/python3
"""Checks that every test of a build's ctest has a time-out of its own, between a second and ten minutes, so that
a hang fails fast and names itself instead of running into ctest's default of 1,500 seconds."""
import json
import subprocess
import sys

LONGEST = 600

build = sys.argv[1]
listing = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"], check=True, capture_output=True,
                         text=True).stdout
tests = json.loads(listing)["tests"]
faults = []
for test in tests:
    properties = {p["name"]: p["value"] for p in test.get("properties", [])}
    timeout = properties.get("TIMEOUT")
    if timeout is None:
        faults.append(f"{test['name']}: no TIMEOUT")
    elif not 1 <= float(timeout) <= LONGEST:
        faults.append(f"{test['name']}: TIMEOUT {timeout} s, not between 1 and {LONGEST}")
print(f"{len(tests)} tests listed, {len(faults)} without a fitting time-out")
for fault in faults:
    print("FAIL:", fault)
sys.exit(1 if faults or not tests else 0)
