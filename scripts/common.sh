# Shared by ./play and ./check, which source it from the project's root.

# install_packages GROUP...: installs what is missing of those groups of packages.txt.
install_packages() {
    local group package missing=() as_root=()
    for group in "$@"; do
        for package in $(sed -n "/^\[$group\]/,/^$/{/^[a-z]/p}" packages.txt); do
            [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "build/$preset" --target "${@:-all}"
}

# tidy_sources all|changed: the C++ sources that clang-tidy reads. All: every tracked source of the checked folders.
# Changed: those that differ from the main branch's merge base (on the main branch itself, what its last commit
# brought), untracked ones included, with the source beside each changed header.
tidy_sources() {
    local folders=(Classes engine platform localserver tools) base
    if [[ $1 == all ]]; then
        git ls-files -- "${folders[@]}" | grep '\.cpp$' || true
        return
    fi
    base=$(git merge-base HEAD main 2>/dev/null || git merge-base HEAD origin/main 2>/dev/null) || return 0
    [[ $base == $(git rev-parse HEAD) ]] && { base=$(git rev-parse HEAD~1 2>/dev/null) || return 0; }
    { git diff --name-only "$base" -- "${folders[@]}"; git ls-files -o --exclude-standard -- "${folders[@]}"; } |
        sed -n 's/\.\(cpp\|h\)$/.cpp/p' | sort -u | while read -r file; do [[ -f $file ]] && echo "$file"; done
}

# tidy PRESET all|changed: clang-tidy with the project's checks over those sources, as built by PRESET; one report a
# finding, and a failure if there is any.
tidy() {
    local preset=$1 files
    mapfile -t files < <(tidy_sources "$2")
    ((${#files[@]})) || return 0
    echo "clang-tidy: ${#files[@]} files"
    # Without the count of the warnings it read past in the system headers; a finding fails the whole command.
    printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 4 clang-tidy -p "build/$preset" --quiet 2>&1 |
        { grep -v '^[0-9]* warnings\? generated\.$' || true; }
}
