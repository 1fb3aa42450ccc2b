#!/usr/bin/env bash
# Checks what a desktop and a distribution see of Velmor2: a Debian package built by cpack holds
# every installed file with its copyright file and changelog, declares the libraries the programs
# link as dependencies, passes lintian without an error or a warning (its programs built with
# Debian's hardening flags), and its desktop file and AppStream metainfo pass their validators.
#   tests/package/check-package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
src="$2"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log" >&2
    exit 1
fi
deb=$(find "$out" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || { echo "check-package: cpack made no .deb" >&2; cat "$out/cpack.log" >&2; exit 1; }

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
status=0
for f in \
    usr/bin/velmor2 \
    usr/bin/velmor2-cli \
    usr/bin/stb-sim \
    usr/share/applications/velmor2.desktop \
    usr/share/metainfo/org.example.velmor2.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/velmor2.svg \
    usr/share/icons/hicolor/64x64/apps/velmor2.png \
    usr/share/man/man1/velmor2.1.gz \
    usr/share/man/man1/velmor2-cli.1.gz \
    usr/share/man/man1/stb-sim.1.gz \
    usr/share/bash-completion/completions/velmor2-cli \
    usr/share/doc/velmor2/copyright \
    usr/share/doc/velmor2/changelog.gz; do
    if ! grep -qx "\./$f" <<<"$contents"; then
        echo "check-package: $(basename "$deb") lacks /$f" >&2
        status=1
    fi
done

# The editor's translations, one for each translations/velmor2_<lang>.ts, beside the program.
for ts in "$src"/translations/velmor2_*.ts; do
    qm="usr/share/velmor2/translations/$(basename "${ts%.ts}").qm"
    if ! grep -qx "\./$qm" <<<"$contents"; then
        echo "check-package: $(basename "$deb") lacks /$qm" >&2
        status=1
    fi
done

# velmor2-cli's PDF drawing, a module in the program's own folder of the library directory.
if ! grep -qE '^\./usr/lib/([^/]+/)?velmor2/velmor2-pdf\.so$' <<<"$contents"; then
    echo "check-package: $(basename "$deb") lacks /usr/lib/.../velmor2/velmor2-pdf.so" >&2
    status=1
fi

# The dependencies come from the libraries the programs link (dpkg-shlibdeps).
depends=$(dpkg-deb --field "$deb" Depends)
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for lib in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 libqt6network6 libpugixml1v5; do
    if ! grep -qxF "$lib" <<<"$names"; then
        echo "check-package: Depends lacks $lib: $depends" >&2
        status=1
    fi
done

# What the package installs, as a desktop and a software centre read it.
root="$out/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/velmor2.desktop" || status=1
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/org.example.velmor2.metainfo.xml" >"$out/as.log" 2>&1 || {
    cat "$out/as.log" >&2
    status=1
}
# A desktop and a software centre describe it in each language the editor speaks.
for ts in "$src"/translations/velmor2_*.ts; do
    lang=$(basename "${ts%.ts}")
    lang=${lang#velmor2_}
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=." "$root/usr/share/applications/velmor2.desktop" ||
            { echo "check-package: the desktop file has no $key[$lang]" >&2; status=1; }
    done
    grep -q "<summary xml:lang=\"$lang\">" "$root/usr/share/metainfo/org.example.velmor2.metainfo.xml" ||
        { echo "check-package: the metainfo has no summary in $lang" >&2; status=1; }
done
# Its screenshots are the source tree's, published under the homepage.
metainfo="$root/usr/share/metainfo/org.example.velmor2.metainfo.xml"
homepage=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$metainfo")
shots=$(sed -n 's|.*<image[^>]*>\(.*\)</image>.*|\1|p' "$metainfo")
[ -n "$shots" ] || { echo "check-package: the metainfo shows no screenshot" >&2; status=1; }
for url in $shots; do
    if [[ $url != "$homepage"/* ]] || [ ! -f "$src/${url#"$homepage"/}" ]; then
        echo "check-package: the screenshot $url is not a file of the source tree under $homepage" >&2
        status=1
    fi
done
bash -n "$root/usr/share/bash-completion/completions/velmor2-cli" || status=1
for page in "$root"/usr/share/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then
        echo "check-package: $(basename "$page") formats with warnings: $warnings" >&2
        status=1
    fi
done
# The packaged (stripped) programs run and are of the package's version, and so is the changelog's
# latest entry.
version=$(dpkg-deb --field "$deb" Version)
said=$(zcat "$root/usr/share/doc/velmor2/changelog.gz" | head -n 1)
if [[ $said != "velmor2 ($version) "* ]]; then
    echo "check-package: the changelog starts '$said', the package is $version" >&2
    status=1
fi
for program in velmor2-cli velmor2 stb-sim; do
    said=$("$root/usr/bin/$program" --version 2>&1) || true
    if [ "$said" != "$program $version" ]; then
        echo "check-package: $program --version says '$said', the package is $version" >&2
        status=1
    fi
done

# What Debian's own checker says: no error and no warning; its informational notes are shown.
if ! command -v lintian >/dev/null; then
    echo "check-package: lintian is not installed (tools/ensure-deps.sh installs it)" >&2
    status=1
else
    lintian --info --pedantic "$deb" >"$out/lintian.log" 2>&1 || true
    if grep -E '^[EW]: ' "$out/lintian.log" >&2; then
        echo "check-package: lintian reports the errors and warnings above" >&2
        status=1
    fi
    grep -E '^[IPX]: ' "$out/lintian.log" | sed 's/^/check-package: lintian note: /' || true
fi

# The packaged velmor2-cli finds its PDF drawing where the package put it, and draws without a display.
if ! env -u DISPLAY -u WAYLAND_DISPLAY SOURCE_DATE_EPOCH=0 "$root/usr/bin/velmor2-cli" export-pdf "$src/samples/demo.ird" \
    "$out/demo.pdf" --list tv >"$out/pdf.log" 2>&1 || [ "$(head -c 5 "$out/demo.pdf")" != "%PDF-" ]; then
    echo "check-package: the packaged velmor2-cli export-pdf made no PDF: $(cat "$out/pdf.log")" >&2
    status=1
fi

[ $status = 0 ] && echo "check-package: $(basename "$deb") holds every file; Depends: $depends"
exit $status
