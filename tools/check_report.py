#!/usr/bin/env python3
"""The --report option of the batch program, end to end: the JSON of seeded
runs of the demo folder in every mode against docs/report-schema.json, the
HTML page, and the command lines that must write nothing.

    check_report.py PROGRAM DEMO_DIR SCHEMA
"""
import copy
import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

import jsonschema

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(program, *args):
    return subprocess.run([program, *args], capture_output=True, text=True, timeout=120)


def fresh_game(root, demo, name):
    game = root / name
    shutil.copytree(demo, game)
    return game


def main():
    program, demo, schema_path = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    # A build without Qt draws no charts: it refuses .html and writes nothing.
    with_charts = "--without-charts" not in sys.argv[4:]
    schema = json.loads(schema_path.read_text(encoding="utf-8"))
    validator = jsonschema.Draft202012Validator(schema)
    with tempfile.TemporaryDirectory(prefix="tarvex-report-check") as tmp:
        root = Path(tmp)
        all_random = ["--set", "IsRandomGoods=1", "--set", "RandomRelations=1", "--set", "UseHistDiplMatrix=0",
                      "--set", "RandomStartLoc=6", "--set", "IsRandomReligNation=1"]
        # The sections each mode fills; the others are null.
        filled = {0: {"climateTerrain", "economy", "goods", "religions", "nations", "diplomacy"},
                  1: {"climateTerrain", "economy", "goods"},
                  2: {"religions", "nations"}}
        sections = set().union(*filled.values())
        reports = {}
        for mode in (0, 1, 2):
            game = fresh_game(root, demo, f"mode{mode}")
            target = root / f"mode{mode}.json"
            result = run(program, "--batch", "--game-dir", str(game), "--seed", "77", "--set", f"GeneratorMode={mode}",
                         *all_random, "--report", str(target))
            check(result.returncode == 0, f"mode {mode}: exit {result.returncode}: {result.stderr}")
            check(f"Wrote report to {target}" in result.stdout, f"mode {mode}: no line for the report")
            report = json.loads(target.read_text(encoding="utf-8"))
            errors = sorted(validator.iter_errors(report), key=str)
            check(not errors, f"mode {mode}: not of the schema: {errors[:1]}")
            check(report["mode"] == mode and report["seed"] == 77, f"mode {mode}: mode or seed wrong")
            for section in sections:
                check((report[section] is not None) == (section in filled[mode]),
                      f"mode {mode}: section {section} {'missing' if section in filled[mode] else 'present'}")
            reports[mode] = report

        # The same seed and settings give the same report.
        again = fresh_game(root, demo, "again")
        target = root / "again.json"
        run(program, "--batch", "--game-dir", str(again), "--seed", "77", "--set", "GeneratorMode=0", *all_random,
            "--report", str(target))
        check(json.loads(target.read_text(encoding="utf-8")) == reports[0], "a seeded run's report does not repeat")

        # The schema has teeth: a report without its seed, with a key it does
        # not know, or with a share above 1 is refused.
        broken = copy.deepcopy(reports[0])
        del broken["seed"]
        check(not validator.is_valid(broken), "schema takes a report without seed")
        broken = copy.deepcopy(reports[0])
        broken["nations"]["nations"][0]["colour"] = "red"
        check(not validator.is_valid(broken), "schema takes an unknown nation field")
        broken = copy.deepcopy(reports[0])
        broken["climateTerrain"]["climates"][0]["share"] = 1.5
        check(not validator.is_valid(broken), "schema takes a share above 1")

        # The page: self-contained, one inline SVG per chart.
        game = fresh_game(root, demo, "html")
        page = root / "report.html"
        result = run(program, "--batch", "--game-dir", str(game), "--seed", "77", *all_random, "--report", str(page))
        if not with_charts:
            check(result.returncode == 2, f"html without charts: exit {result.returncode}")
            check("cannot draw charts" in result.stderr, f"html without charts: {result.stderr}")
            check(not page.exists(), "html without charts: a page was written")
        else:
            check(result.returncode == 0, f"html: exit {result.returncode}: {result.stderr}")
            html = page.read_text(encoding="utf-8") if page.exists() else ""
            check(html.startswith("<!DOCTYPE html>"), "html: no page")
            check("seed 77" in html, "html: the seed is not shown")
            check(html.count("<svg") >= 10, f"html: {html.count('<svg')} charts")
            check("<rect" in html or "<path" in html, "html: the charts draw nothing")
            for outside in ("<script", "<link", "src=\"http", "href=\"http"):
                check(outside not in html, f"html: refers outside the page ({outside})")

        # Command lines that must write nothing.
        game = fresh_game(root, demo, "refused")
        for args, status in (
                (["--batch", "--report", "r.txt"], 2),
                (["--batch", "--inspect", "i.json", "--report", "r.json"], 2),
                (["--report", "r.json"], 2),
        ):
            target = root / "nothing"
            shutil.rmtree(target, ignore_errors=True)
            target.mkdir()
            args = [a if a not in ("r.txt", "r.json", "i.json") else str(target / a) for a in args]
            result = run(program, "--game-dir", str(game), *args)
            check(result.returncode == status, f"{args}: exit {result.returncode}, expected {status}")
            check(not any(target.iterdir()), f"{args}: wrote {list(target.iterdir())}")
        # A run refused for a missing folder writes no report.
        shutil.rmtree(game / "Scenarios")
        target = root / "refused.json"
        result = run(program, "--batch", "--game-dir", str(game), "--report", str(target))
        check(result.returncode == 1, f"refused run: exit {result.returncode}")
        check(not target.exists(), "refused run: a report was written")
        check("no report was written" in result.stderr, "refused run: no word about the report")

    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
