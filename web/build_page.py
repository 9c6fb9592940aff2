#!/usr/bin/env python3
"""Puts the page together from its sources and the compiled core.

The site: the page's files as they are, the core's script and WebAssembly,
and a service worker that keeps exactly these files (its cache named after
their contents). The single file: the same page with its style, the core
(WebAssembly inside its script) and its scripts inlined, under a content
security policy that allows those inline parts by their hashes and nothing
else, so it works opened straight from the disk.
"""
import argparse
import base64
import hashlib
import json
import re
import shutil
from pathlib import Path

PAGE_FILES = ["index.html", "app.js", "words.js", "style.css", "manifest.webmanifest", "icon.svg"]


def read(path: Path) -> str:
    return path.read_text(encoding="utf-8")


def replace_once(text: str, old: str, new: str) -> str:
    if text.count(old) != 1:
        raise SystemExit(f"build_page: expected exactly one {old!r} in the page")
    return text.replace(old, new)


def digest(text: str) -> str:
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode() + "'"


def inline_script(code: str) -> str:
    if "</script" in code.lower():
        raise SystemExit("build_page: a script holds '</script' and cannot be inlined")
    return code


def build_site(source: Path, core: Path, site: Path) -> None:
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    for name in PAGE_FILES:
        shutil.copyfile(source / name, site / name)
    shutil.copyfile(core, site / "tessaril-core.js")
    shutil.copyfile(core.with_suffix(".wasm"), site / "tessaril-core.wasm")
    kept = sorted(p.name for p in site.iterdir())
    contents = hashlib.sha256()
    for name in kept:
        contents.update(name.encode())
        contents.update((site / name).read_bytes())
    worker = read(source / "sw.js")
    worker = replace_once(worker, "'@VERSION@'", json.dumps("tessaril-" + contents.hexdigest()[:16]))
    worker = replace_once(worker, "@FILES@", json.dumps(["./"] + kept))
    (site / "sw.js").write_text(worker, encoding="utf-8")


def build_single(source: Path, single_core: Path, out: Path) -> None:
    page = read(source / "index.html")
    style = read(source / "style.css")
    core = inline_script(read(single_core))
    words = read(source / "words.js")
    words = re.sub(r"^export (const|function) ", r"\1 ", words, flags=re.M)
    app = read(source / "app.js")
    app, imports = re.subn(r"^import \{[^}]*\} from '\./words\.js';\n", "", app, flags=re.M)
    if imports != 1 or re.search(r"^(import|export) ", words + app, flags=re.M):
        raise SystemExit("build_page: the page's modules changed shape; teach build_page to inline them")
    module = inline_script(words + "\n" + app)
    icon = "data:image/svg+xml;base64," + base64.b64encode((source / "icon.svg").read_bytes()).decode()

    page = replace_once(page, '<link rel="manifest" href="manifest.webmanifest">\n', "")
    page = replace_once(page, '<link rel="icon" href="icon.svg"', f'<link rel="icon" href="{icon}"')
    page = replace_once(page, '<img src="icon.svg"', f'<img src="{icon}"')
    page = replace_once(page, '<link rel="stylesheet" href="style.css">', f"<style>{style}</style>")
    page = replace_once(page, '<script src="tessaril-core.js"></script>', f"<script>{core}</script>")
    page = replace_once(page, '<script type="module" src="app.js"></script>',
                        f'<script type="module">{module}</script>')
    policy = re.search(r'<meta http-equiv="Content-Security-Policy" content="([^"]*)">', page)
    if not policy:
        raise SystemExit("build_page: the page has no content security policy")
    # The core's WebAssembly travels inside its script as a data: address,
    # which the script fetches.
    inline = (f"default-src 'none'; script-src {digest(core)} {digest(module)} 'wasm-unsafe-eval'; "
              f"style-src {digest(style)}; img-src data:; connect-src data:; object-src 'none'; base-uri 'none'; "
              "form-action 'none'")
    page = page.replace(policy.group(1), inline)
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(page, encoding="utf-8")


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, required=True)
    parser.add_argument("--core", type=Path, required=True)
    parser.add_argument("--single-core", type=Path, required=True)
    parser.add_argument("--site", type=Path, required=True)
    parser.add_argument("--single", type=Path, required=True)
    args = parser.parse_args()
    build_site(args.source, args.core, args.site)
    build_single(args.source, args.single_core, args.single)


if __name__ == "__main__":
    main()
