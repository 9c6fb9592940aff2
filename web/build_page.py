#!/usr/bin/env python3
"""Puts the page together from its sources and the compiled core.

The site: the page's files as they are, the core's script and WebAssembly,
and a service worker that keeps exactly these files (its cache named after
their contents). The single file: the same page with its style, the core
(WebAssembly inside its script) and its scripts inlined, under a content
security policy that allows those inline parts by their hashes and nothing
else, so it works opened straight from the disk. Both carry the page's
languages: the "Page" texts of the desktop's catalogues, finished ones only,
as page_languages.js.
"""
import argparse
import base64
import hashlib
import json
import re
import shutil
import xml.etree.ElementTree as ET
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


def page_catalogue(ts: Path) -> dict:
    """The finished translations of the context "Page" in one catalogue."""
    table = {}
    for context in ET.parse(ts).getroot().iter("context"):
        if context.findtext("name") != "Page":
            continue
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if source is None or translation is None or translation.get("type") or not translation.text:
                continue
            table[source] = translation.text
    return table


def page_languages(catalogues: Path) -> str:
    """A classic script that hands words.js every language's table."""
    languages = {}
    for ts in sorted(catalogues.glob("tessaril_*.ts")):
        code = ts.stem[len("tessaril_"):]
        languages[code] = page_catalogue(ts)
    if not languages:
        raise SystemExit(f"build_page: no catalogues in {catalogues}")
    text = json.dumps(languages, ensure_ascii=False, sort_keys=True, indent=0)
    # Kept out of an inline script's way, and out of a JavaScript string's.
    text = text.replace("</", "<\\/").replace("\u2028", "\\u2028").replace("\u2029", "\\u2029")
    return ("// The page's languages, made from the desktop's catalogues when the page is built.\n"
            f"globalThis.tessarilCatalogues = {text};\n")


def build_site(source: Path, core: Path, languages: str, site: Path) -> None:
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    for name in PAGE_FILES:
        shutil.copyfile(source / name, site / name)
    (site / "page_languages.js").write_text(languages, encoding="utf-8")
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


def build_single(source: Path, single_core: Path, languages: str, out: Path) -> None:
    page = read(source / "index.html")
    style = read(source / "style.css")
    core = inline_script(read(single_core))
    languages = inline_script(languages)
    words = inline_script(read(source / "words.js"))
    module = inline_script(read(source / "app.js"))
    if re.search(r"^(import|export) ", words + module, flags=re.M):
        raise SystemExit("build_page: the page's scripts changed shape; teach build_page to inline them")
    icon = "data:image/svg+xml;base64," + base64.b64encode((source / "icon.svg").read_bytes()).decode()

    page = replace_once(page, '<link rel="manifest" href="manifest.webmanifest">\n', "")
    page = replace_once(page, '<link rel="icon" href="icon.svg"', f'<link rel="icon" href="{icon}"')
    page = replace_once(page, '<img src="icon.svg"', f'<img src="{icon}"')
    page = replace_once(page, '<link rel="stylesheet" href="style.css">', f"<style>{style}</style>")
    page = replace_once(page, '<script src="tessaril-core.js"></script>', f"<script>{core}</script>")
    page = replace_once(page, '<script src="page_languages.js"></script>', f"<script>{languages}</script>")
    page = replace_once(page, '<script src="words.js"></script>', f"<script>{words}</script>")
    page = replace_once(page, '<script type="module" src="app.js"></script>',
                        f'<script type="module">{module}</script>')
    policy = re.search(r'<meta http-equiv="Content-Security-Policy" content="([^"]*)">', page)
    if not policy:
        raise SystemExit("build_page: the page has no content security policy")
    # The core's WebAssembly travels inside its script as a data: address,
    # which the script fetches.
    inline = (f"default-src 'none'; script-src {digest(core)} {digest(languages)} {digest(words)} "
              f"{digest(module)} 'wasm-unsafe-eval'; "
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
    parser.add_argument("--catalogues", type=Path, required=True,
                        help="the folder of the desktop's catalogues (tessaril_<code>.ts)")
    args = parser.parse_args()
    languages = page_languages(args.catalogues)
    build_site(args.source, args.core, languages, args.site)
    build_single(args.source, args.single_core, languages, args.single)


if __name__ == "__main__":
    main()
