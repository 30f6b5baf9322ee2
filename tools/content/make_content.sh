#!/usr/bin/env bash
# Builds the program's text files in content/ from their UTF-8 sources in this folder.
#
# The program reads its tests (1.murv, 2.murv, 3.murv) and its interface texts
# (language.mod) as Windows-1251 text with CR LF line ends, one byte per character.
# Every <name>.txt here becomes content/<name>: converted with iconv (a character that
# Windows-1251 lacks, such as the Greek pi or a superscript two, stops the build) and
# given CR LF line ends. Before a file is written its layout is checked:
#
#   *.murv        topic on line 1, then groups of six lines (question, right answer,
#                 four wrong answers); no empty line anywhere, since an empty line where
#                 a question is expected ends the test; answers at most 50 bytes, as the
#                 loader keeps only the first 50 characters; no two equal answers in a
#                 question; no blank at either end of a line; 12 to 99 questions.
#   language.mod  sections "Ukr", "Rus" and "Eng" of 25 lines each; rows 16 and 21
#                 end with a blank (a number and a quoted file name follow them on
#                 screen), no other line starts or ends with one, and none is empty.
#
# Prints one line per file and exits with status 1 if any file breaks a rule; a file
# that breaks a rule is not written.

set -euo pipefail
export LC_ALL=C

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
out="$root/content"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0

# Reads Windows-1251 text with LF line ends on stdin; prints the problems, one a line,
# and at the end a line "OK <questions> <longest answer in bytes>" if there were none.
check_test() {
    awk '
        function fail(msg) { print "line " NR ": " msg; bad = 1 }
        {
            if ($0 == "") { fail("empty line"); next }
            if ($0 ~ /^[ \t]/ || $0 ~ /[ \t]$/) fail("blank at the start or end of the line")
            if (NR == 1) next
            pos = (NR - 2) % 6
            if (pos == 0) { questions++; split("", seen); next }
            if (length($0) > 50) fail("answer of " length($0) " bytes, more than 50")
            if (length($0) > longest) longest = length($0)
            if ($0 in seen) fail("same answer as line " seen[$0])
            seen[$0] = NR
        }
        END {
            if (NR == 0) { print "file is empty"; exit }
            if ((NR - 1) % 6 != 0)
                print "last question has " ((NR - 2) % 6) " answers instead of 5"
            else if (questions < 12)
                print "only " questions " questions, at least 12 wanted"
            else if (questions > 99)
                print questions " questions, the program holds at most 99"
            else if (!bad)
                print "OK " questions " " longest
        }'
}

# Same protocol for language.mod; the "OK" line carries the number of lines.
check_language() {
    awk '
        function fail(msg) { print "line " NR ": " msg; bad = 1 }
        {
            section = int((NR - 1) / 26)
            row = (NR - 1) % 26
            if (row == 0) {
                want = section == 0 ? "Ukr" : section == 1 ? "Rus" : section == 2 ? "Eng" : ""
                if ($0 != want) fail("expected the header \"" want "\"")
                next
            }
            if ($0 == "") { fail("empty text"); next }
            if (row == 16 || row == 21) {
                if ($0 !~ / $/) fail("row " row " must end with a blank")
                if ($0 ~ /^ / || $0 ~ /  $/) fail("stray blanks in row " row)
            } else if ($0 ~ /^[ \t]/ || $0 ~ /[ \t]$/) {
                fail("blank at the start or end of row " row)
            }
        }
        END {
            if (NR != 78) print NR " lines, 78 wanted (3 sections of 1 + 25 lines)"
            else if (!bad) print "OK " NR
        }'
}

shopt -s nullglob
sources=("$here"/*.txt)
if ((${#sources[@]} == 0)); then
    echo "make_content: no *.txt sources in $here" >&2
    exit 1
fi

mkdir -p "$out"

for src in "${sources[@]}"; do
    base=$(basename "$src")
    name=${base%.txt}
    encoded="$work/$name"

    if grep -q $'\r' "$src"; then
        echo "$name: FAILED: the source holds CR characters; keep LF line ends in $base" >&2
        failed=1
        continue
    fi
    if ! iconv -f UTF-8 -t CP1251 "$src" >"$encoded" 2>"$work/iconv.err"; then
        echo "$name: FAILED: $base does not convert to Windows-1251: $(cat "$work/iconv.err")" >&2
        failed=1
        continue
    fi
    # A last line without a line end still gets one.
    if [[ -s $encoded && $(tail -c 1 "$encoded" | od -An -tx1 | tr -d ' ') != 0a ]]; then
        printf '\n' >>"$encoded"
    fi
    # Tabs aside, control bytes have no place in these texts; 0x1A would even end the
    # text for the program's reader.
    if grep -q '[[:cntrl:]]' <(tr -d '\n\t' <"$encoded"); then
        echo "$name: FAILED: $base holds control characters" >&2
        failed=1
        continue
    fi

    case "$name" in
        *.murv)     report=$(check_test <"$encoded") ;;
        language.mod) report=$(check_language <"$encoded") ;;
        *)          report="OK $(wc -l <"$encoded")" ;;
    esac

    if [[ $report != OK* ]]; then
        echo "$name: FAILED ($base):" >&2
        sed 's/^/    /' <<<"$report" >&2
        failed=1
        continue
    fi

    awk '{ printf "%s\r\n", $0 }' "$encoded" >"$work/$name.crlf"
    mv "$work/$name.crlf" "$out/$name"

    read -r _ count extra <<<"$report"
    case "$name" in
        *.murv)
            topic=$(head -n 1 "$src")
            echo "$name: \"$topic\", $count questions, longest answer $extra bytes, $(wc -c <"$out/$name") bytes"
            ;;
        language.mod)
            echo "$name: Ukr, Rus, Eng, 25 lines each, $(wc -c <"$out/$name") bytes"
            ;;
        *)
            echo "$name: $count lines, $(wc -c <"$out/$name") bytes"
            ;;
    esac
done

exit "$failed"
