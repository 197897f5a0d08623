#!/usr/bin/env bash
# Runs every command the README and docs/*.md show as a real run and compares
# what it prints with what the document says it prints.
#
# A real run is an indented block (four blanks) or a fenced block (```)
# with lines that start with "$ ": each such line is a command, the lines
# after it (up to the next "$ " line or the block's end) are its output. A
# fenced block without a "$ " line shows a text, not a run, and is left out. The commands of one block run
# in one shell, one after another (so "cd" and "echo $?" work as shown), in a
# scratch copy of the project's examples/ and tests/problems/ with the build's
# programs as build/bin/ and on PATH: from the copy's root when the block's
# first command starts with "cd " or "build/", else from its examples/.
#
# A block right after a line "<!-- not run -->" (runs on scratch files that
# the document shows but the project does not keep, or whose output depends
# on the machine's speed) is left out.
#
# Trailing blanks are not compared. In a shown output, a line "..." stands
# for any lines (none or more), and a line ending in "..." for any line that
# starts with the text before it; a line that starts and ends with "…"
# ("…results lines as without --tableau…") is a note standing for any lines.
#
#   bash scripts/check-docs.sh BUILD_DIR [FILE...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?usage: check-docs.sh BUILD_DIR [FILE...]}" && pwd)"
shift
files=("$@")
if ((${#files[@]} == 0)); then files=("$root/README.md" "$root"/docs/*.md); fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0 runs=0

# Splits a document into blocks of real runs: block N's commands go to
# $work/blocks/N.cmd.K and their outputs to $work/blocks/N.out.K.
split_blocks() {
  rm -rf "$work/blocks"
  mkdir -p "$work/blocks"
  awk -v dir="$work/blocks" '
    function close_block() { inblock = 0; k = 0 }
    /^<!-- not run/ { skip = 1; next }
    skip == 2 && /^```/ { skip = 0; next }
    skip == 2 { next }
    skip && /^```/ { skip = 2; next }
    skip && /^    / { next }
    skip && /^$/ { next }
    skip { skip = 0 }
    # A fenced block: its lines are read as an indented block is.
    /^```/ {
      if (fenced) { fenced = 0; close_block() } else { close_block(); fenced = 1 }
      next
    }
    fenced { $0 = "    " $0 }
    /^    \$ / {
      if (!inblock) { block++; inblock = 1 }
      k++
      cmd = substr($0, 7)
      printf "%s\n", cmd > (dir "/" block ".cmd." k)
      close(dir "/" block ".cmd." k)
      printf "" > (dir "/" block ".out." k)
      line_of[block "." k] = NR
      printf "%d\n", NR > (dir "/" block ".line." k)
      close(dir "/" block ".line." k)
      next
    }
    inblock && /^    / { print substr($0, 5) >> (dir "/" block ".out." k); next }
    inblock && /^$/ { print "" >> (dir "/" block ".out." k); next }
    { if (inblock) close_block() }
  ' "$1"
}

# Whether the program's output ($2) is what the document shows ($1), with
# the "..." lines as above; prints the first place they part otherwise.
matches() {
  awk '
    function rtrim(t) { sub(/[ \t\r]+$/, "", t); return t }
    FILENAME == ARGV[1] { want[++n] = rtrim($0); next }
    { got[++m] = rtrim($0) }
    END {
      while (n > 0 && want[n] == "") n--
      while (m > 0 && got[m] == "") m--
      i = 1; j = 1
      while (i <= n) {
        if (want[i] == "..." || (want[i] ~ /^…/ && want[i] ~ /…$/)) {
          i++
          while (i <= n && want[i] == "") i++
          if (i > n) { j = m + 1; continue }
          while (j <= m && !same(want[i], got[j])) j++
          if (j > m) break
          continue
        }
        if (j > m || !same(want[i], got[j])) break
        i++; j++
      }
      if (i > n && j > m) exit 0
      printf "  the document shows (line %d of its output): %s\n", i, (i <= n ? want[i] : "(the end)")
      printf "  the program printed (line %d): %s\n", j, (j <= m ? got[j] : "(the end)")
      exit 1
    }
    function same(w, g,   p) {
      if (w ~ /^…/ && w ~ /…$/) return 1
      if (w ~ /\.\.\.$/) { p = substr(w, 1, length(w) - 3); return substr(g, 1, length(p)) == p }
      return w == g
    }
  ' "$1" "$2"
}

for doc in "${files[@]}"; do
  split_blocks "$doc"
  for first in "$work"/blocks/*.cmd.1; do
    [[ -e "$first" ]] || continue
    block="${first##*/}"
    block="${block%%.*}"
    scratch="$work/run"
    rm -rf "$scratch"
    start="$scratch/examples"
    case "$(cat "$first")" in cd\ * | build/*) start="$scratch" ;; esac
    mkdir -p "$scratch/build" "$scratch/tests"
    cp -r "$root/examples" "$scratch/examples"
    cp -r "$root/tests/problems" "$scratch/tests/problems"
    ln -s "$build/bin" "$scratch/build/bin"
    script="$work/block.sh"
    {
      echo "cd '$start'"
      echo "export PATH='$build/bin':\"\$PATH\""
      echo "last=0"
      for cmd in "$work"/blocks/"$block".cmd.*; do
        k="${cmd##*.}"
        echo "(exit \$last); { $(cat "$cmd")
} > '$work/got.$k' 2>&1 < /dev/null; last=\$?"
      done
    } >"$script"
    rm -f "$work"/got.*
    bash "$script" || true
    for cmd in "$work"/blocks/"$block".cmd.*; do
      k="${cmd##*.}"
      runs=$((runs + 1))
      if ! matches "$work/blocks/$block.out.$k" "$work/got.$k" >"$work/diff"; then
        failures=$((failures + 1))
        echo "${doc#"$root"/}:$(cat "$work/blocks/$block.line.$k"): \$ $(cat "$cmd")"
        cat "$work/diff"
      fi
    done
  done
done
echo "$runs commands of the documents run, $failures with another output"
((failures == 0))
