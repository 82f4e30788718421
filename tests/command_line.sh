#!/usr/bin/env bash
# The sortie command as a user meets it: exit statuses, one-line errors, repeatable output.
set -u
sortie=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
status=0

# expect STATUS TEXT SCENARIO: playing SCENARIO ends with STATUS and one error line that has TEXT.
expect() {
  printf '%s' "$3" >"$folder/run.json"
  local errors got
  errors=$("$sortie" play "$folder/run.json" 2>&1 >/dev/null)
  got=$?
  if [[ $got != "$1" || $errors != *"$2"* || $errors == *$'\n'* ]]; then
    echo "for $3: expected status $1 and \"$2\", got $got and \"$errors\""
    status=1
  fi
}

echo '{"include": ["loop.json"]}' >"$folder/loop.json"
expect 0 '' '{"steps": [{"wait": 5}]}'
expect 1 'steps[0].expect_globals.A: expected 1, found null' '{"steps": [{"expect_globals": {"A": 1}}]}'
expect 1 'expected UI 34400 {"time": 2}, found UI_SHOW_TOAST {"time": 1} at 0' '{"steps": [
  {"raise": "UI_SHOW_TOAST", "params": {"time": 1}}, {"expect": "UI 34400", "params": {"time": 2}}]}'
expect 2 'run.json: parse error at line 1' '{"steps": ['
expect 2 "run.json: number overflow parsing '1e999' at line 1, column 25" '{"steps": [{"wait": 1e999}]}'
expect 2 'run.json: wrold: unknown key' '{"wrold": {}, "steps": []}'
expect 2 'steps[0].parms: unknown key' '{"steps": [{"raise": "UI 1", "parms": {}}]}'
expect 2 'steps[0].wiat: unknown step' '{"steps": [{"wiat": 5}]}'
expect 2 'steps[0].wait: expected milliseconds' '{"steps": [{"wait": -5}]}'
expect 2 'steps[0].at: expected a number' '{"steps": [{"expect": "UI 1", "at": "5", "count": 0}]}'
expect 2 'steps[0].invoke: expected an invoke id' '{"steps": [{"invoke": "UI 2"}]}'
expect 2 'lists.50022: expected a list' '{"steps": [{"invoke": 7, "lists": {"50022": 1}}]}'
expect 0 '' '{"steps": [{"call": "IntToFormatString", "in": "card", "args": [1, 8e18], "error": true}]}'
expect 2 'world.seed: expected a number' '{"world": {"seed": "x"}, "steps": []}'
expect 2 'loop.json includes itself' '{"world": {"include": ["loop.json"]}, "steps": []}'
expect 2 'steps[0].click: no node is called Ghost' '{"steps": [{"click": "Ghost"}]}'

"$sortie" play "$folder/missing.json" 2>/dev/null
[[ $? == 2 ]] || { echo "a missing file is not reported"; status=1; }

play_tour() { "$sortie" play --json --tree scenarios/tour.json; }
cmp <(play_tour) <(play_tour) || { echo "two plays of the tour differ"; status=1; }
[[ $("$sortie" modules | wc -l) == 25 ]] || { echo "expected a header and 24 modules"; status=1; }
exit $status
