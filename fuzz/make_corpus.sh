#!/usr/bin/env bash
# Makes the seed corpora in fuzz/corpus/ from the shipped data:
#   verb_list/  the verb list
#   ini_file/   every model form file
#   forms/      per model: a few verbs derived from it and the model's own line,
#               a line "%%", and the model form file
#   data_tool/  the same, and a list of every class that passes the check
# Which verbs a model serves comes from the data tool (quellar-data forms);
# usage: make_corpus.sh [PATH_TO_QUELLAR_DATA], by default from build-fuzz/ or build/.
set -euo pipefail
cd "$(dirname "$0")"
data=$PWD/../data

tool=${1:-}
if [ -z "$tool" ]; then
    for t in ../build-fuzz/quellar-data ../build/quellar-data; do
        [ -x "$t" ] && tool=$t && break
    done
fi
[ -n "$tool" ] && [ -x "$tool" ] || {
    echo "make_corpus.sh: no quellar-data found; build it or name it" >&2
    exit 1
}
tool=$(realpath "$tool")

# The line of verbs.txt whose infinitive (columns 1-15) is $1.
list_line()
{
    awk -v v="$1" '{ inf = substr($0, 1, 15); sub(/ +$/, "", inf) } inf == v { print; exit }' "$data/verbs.txt"
}

rm -rf corpus
mkdir -p corpus/verb_list corpus/ini_file corpus/forms
cp "$data/verbs.txt" corpus/verb_list/verbs.txt

# infinitive <TAB> model, once per verb
models=$(cd "$data" && "$tool" forms | awk -F'\t' '!seen[$1]++ { print $1 "\t" $3 }')

for ini in "$data"/verbs/*.ini; do
    model=$(basename "$ini" .ini)
    cp "$ini" "corpus/ini_file/$model.ini"
    {
        # The fuzz target conjugates only the first six verbs: five that use
        # the model, then the model itself.
        awk -F'\t' -v m="$model" '$2 == m && $1 != m { print $1 }' <<<"$models" | head -5 |
            while read -r verb; do
                list_line "$verb"
            done
        list_line "$model"
        echo '%%'
        cat "$ini"
    } >"corpus/forms/$model"
done
# data_tool/: the forms seeds, and one data folder of every class that passes
# the check with one model text (vender's) for all of its model files.
mkdir -p corpus/data_tool
cp corpus/forms/* corpus/data_tool/
{
    for verb in vender comer ser oler; do
        list_line "$verb"
    done
    echo '%%'
    cat "$data/verbs/vender.ini"
} >corpus/data_tool/all_classes

echo "corpus: $(find corpus -type f | wc -l) files, $(du -sh corpus | cut -f1)"
