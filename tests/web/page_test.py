#!/usr/bin/env python3
"""The page in a real browser (Debian's Chromium, headless), used as a player
uses it: open each kind of state, type edits (one out of range, one undone),
save, and compare the download with what the desktop's own save writes for
the same edits. Also: refused files, worded as the desktop window words what
it finds, the network (nothing beyond the page's
origin), offline use once loaded, the single file from the disk, axe-core,
a keyboard-only pass and the layouts of a phone, a Steam Deck and a desktop.

    page_test.py --site DIR --single FILE --twin PROGRAM --axe FILE --out DIR
"""
import argparse
import functools
import http.server
import json
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

ARGS = None
SHARED_STATES = (Path(__file__).resolve().parents[2] / ".." / "shared" / "states").resolve()
CATALOGUES = Path(__file__).resolve().parents[2] / "src" / "ui" / "translations"
# Only bounds a failure: every wait ends as soon as what it waits for happens.
PATIENCE = 60

# The edits of every round trip: an out-of-range level, a Latin-1 name, a
# class, another player's HP, the money out of range, then one undone.
STEPS = [
    ("type", 0, "txtLevel", "150"),
    ("type", 0, "txtName", "Zoë"),
    ("class", 0, 3),
    ("type", 2, "txtHPL", "777"),
    ("type", 2, "txtExp", "123456"),
    ("type", 1, "txtLuc", "12345678"),
    ("type", 1, "txtStr", "7"),
    ("undo",),
]


def twin_step(step):
    return ":".join(str(part) for part in step)


class Site(http.server.ThreadingHTTPServer):
    """The page's own origin, which records every path asked of it."""

    def __init__(self, folder):
        self.asked = []
        handler = functools.partial(Handler, directory=str(folder))
        super().__init__(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.serve_forever, daemon=True)
        self.thread.start()

    @property
    def origin(self):
        return f"http://127.0.0.1:{self.server_address[1]}"

    def stop(self):
        self.shutdown()
        self.server_close()


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml"}

    def do_GET(self):
        self.server.asked.append(self.path)
        super().do_GET()

    def log_message(self, *args):
        pass


def page_catalogue(language):
    """The finished "Page" translations of one of the desktop's catalogues."""
    table = {}
    root = ET.parse(CATALOGUES / f"tessaril_{language}.ts").getroot()
    for context in root.iter("context"):
        if context.findtext("name") == "Page":
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation.get("type") is None and translation.text:
                    table[message.findtext("source")] = translation.text
    return table


def qt_arg(text, *values):
    """%1, %2… replaced as QString::arg does with several values."""
    return re.sub(r"%([1-9])", lambda m: str(values[int(m.group(1)) - 1]), text)


def browser(downloads, language="en-US"):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                 "--window-size=1280,800", f"--lang={language}", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--disable-default-apps", "--disable-features=Translate"):
        options.add_argument(flag)
    options.add_experimental_option("prefs", {
        "download.default_directory": str(downloads),
        "download.prompt_for_download": False,
        "safebrowsing.enabled": False,
        "intl.accept_languages": language,
    })
    options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                           {"behavior": "allow", "downloadPath": str(downloads)})
    return driver


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = Path(tempfile.mkdtemp(prefix="tessaril-page-"))
        cls.downloads = cls.work / "downloads"
        cls.downloads.mkdir()
        cls.states = cls.work / "states"
        made = subprocess.run([ARGS.twin, "make", str(cls.states)], check=True,
                              capture_output=True, text=True).stdout
        cls.kinds = dict(line.split("\t") for line in made.splitlines())
        cls.site = Site(ARGS.site)
        cls.driver = browser(cls.downloads)
        cls.out = Path(ARGS.out)
        cls.out.mkdir(parents=True, exist_ok=True)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.site.stop()
        shutil.rmtree(cls.work, ignore_errors=True)

    # ---- Driving the page as a player does.

    def wait(self, condition, what):
        return WebDriverWait(self.driver, PATIENCE).until(lambda d: condition(), message=what)

    def load(self, url):
        self.driver.get(url)
        self.wait(lambda: self.driver.execute_script("return document.body.dataset.ready === 'true'"),
                  f"the page at {url} never became ready")

    def el(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def text(self, element_id):
        # A live region's text may end in an invisible no-break space, which
        # makes a repeated message news to a screen reader.
        return self.driver.execute_script(
            f"return document.getElementById('{element_id}').textContent.replace(/\\u00a0$/, '')")

    def pick(self, path):
        # What the open dialog hands the page when the player picks path.
        root = self.driver.execute_cdp_cmd("DOM.getDocument", {})["root"]["nodeId"]
        node = self.driver.execute_cdp_cmd("DOM.querySelector",
                                           {"nodeId": root, "selector": "#filePick"})["nodeId"]
        self.driver.execute_cdp_cmd("DOM.setFileInputFiles", {"nodeId": node, "files": [str(path)]})

    def alert(self):
        try:
            alert = self.driver.switch_to.alert
            alert.text
            return alert
        except Exception:
            return None

    def open_state(self, path):
        before = self.text("status")
        self.pick(path)
        self.wait(lambda: self.text("status") != before or path.name in self.text("status"),
                  f"opening {path.name} said nothing")

    def show_player(self, slot):
        if self.el(f"tab{slot}").get_attribute("aria-selected") != "true":
            self.el(f"tab{slot}").click()

    def type_into(self, control, text):
        box = self.el(control)
        box.click()
        box.send_keys(Keys.CONTROL, "a")
        box.send_keys(text)
        # Leaving the box ends its step, as for a player who moves on.
        self.driver.execute_script("document.activeElement.blur()")

    def run_steps(self, steps):
        for step in steps:
            if step[0] == "type":
                self.show_player(step[1])
                self.type_into(step[2], step[3])
            elif step[0] == "class":
                self.show_player(step[1])
                self.driver.execute_script(
                    "const list = arguments[0]; list.selectedIndex = arguments[1] + 1;"
                    "list.dispatchEvent(new Event('change'))", self.el("cboClass"), step[2])
            else:
                ActionKeys(self.driver).control("z" if step[0] == "undo" else "y")

    def save_and_fetch(self, name):
        for old in self.downloads.iterdir():
            old.unlink()
        ActionKeys(self.driver).control("s")
        target = self.downloads / name
        self.wait(lambda: target.exists() and not any(
            p.suffix == ".crdownload" for p in self.downloads.iterdir()),
            f"no download of {name}")
        return target.read_bytes()

    def desktop_bytes(self, state, steps):
        out = self.work / ("desktop-" + state.name)
        kind = subprocess.run([ARGS.twin, "edit", str(state), str(out)]
                              + [twin_step(s) for s in steps],
                              check=True, capture_output=True, text=True).stdout.strip()
        return out.read_bytes(), kind

    def round_trip(self, state):
        self.open_state(state)
        self.assertEqual(self.text("status"), f"Opened {state.name}.")
        shown_kind = self.text("kindText")
        self.run_steps(STEPS)
        self.assertIn("Unsaved", self.text("kind"), "edits are shown as unsaved")
        downloaded = self.save_and_fetch(state.name)
        self.assertNotIn("Unsaved", self.text("kind") if self.el("unsaved").is_displayed() else "")
        expected, kind = self.desktop_bytes(state, STEPS)
        self.assertEqual(shown_kind, kind)
        self.assertEqual(len(downloaded), len(expected), state.name)
        self.assertTrue(downloaded == expected, f"{state.name}: the page wrote other bytes")
        self.assertNotEqual(downloaded, state.read_bytes(), "the edits are in the download")

    def every_state(self):
        states = [self.states / name for name, kind in self.kinds.items() if kind != "refused"]
        states += sorted(p for p in SHARED_STATES.rglob("*.state"))
        return states

    # ---- The tests.

    def test_1_every_kind_edits_as_the_desktop_does(self):
        self.load(self.site.origin + "/")
        for state in self.every_state():
            with self.subTest(state=state.name):
                self.round_trip(state)

    def test_2_range_corrections_and_undo_are_spoken(self):
        self.load(self.site.origin + "/")
        self.open_state(self.every_state()[0])
        self.show_player(0)
        box = self.el("txtStr")
        box.click()
        box.send_keys(Keys.CONTROL, "a")
        box.send_keys("99")
        self.assertEqual(box.get_attribute("value"), "32")
        self.assertEqual(self.text("announce").strip(), "Str became 32, the most it can be.")
        self.driver.execute_script("document.activeElement.blur()")
        ActionKeys(self.driver).control("z")
        self.assertTrue(self.text("announce").startswith("Player #1 Str back to "))
        ActionKeys(self.driver).control("y")
        self.assertEqual(self.text("announce").strip(), "Player #1 Str 32 again")
        for _ in range(3):
            ActionKeys(self.driver).control("z")
        self.assertEqual(self.text("announce").strip(), "Nothing to undo.")
        # A name holds Latin-1 only: a character beyond it is refused, the box keeps its text.
        name = self.el("txtName")
        before = name.get_attribute("value")
        self.driver.execute_script(
            "const box = arguments[0]; box.value = 'Ω'; box.dispatchEvent(new Event('input'))", name)
        self.assertEqual(name.get_attribute("value"), before)
        self.assertEqual(self.text("announce").strip(), "A name holds only the characters of Latin-1.")

    def desktop_finding(self, path):
        return subprocess.run([ARGS.twin, "finding", str(path)], check=True,
                              capture_output=True, text=True).stdout.strip()

    def test_3_a_refused_file_says_what_the_desktop_finds(self):
        self.load(self.site.origin + "/")
        # The page's core finds what the desktop's does, and the page words
        # it as the window does: a program, a text, a newer RZIP, a ZSNES
        # header of another size, cut-short gzip, a text in gzip, and a file
        # too large to be read at all.
        for name, kind in self.kinds.items():
            if kind != "refused":
                continue
            with self.subTest(file=name):
                path = self.states / name
                finding = self.desktop_finding(path)
                self.open_state(path)
                self.assertEqual(self.text("status"),
                                 f"{name} is not a save state this editor can edit: {finding}.")
        refused = self.states / "not-a-state.exe"
        # A refusal leaves an open state as it was.
        state = self.every_state()[0]
        self.open_state(state)
        self.type_into("txtLevel", "42")
        self.open_state(refused)
        self.assertEqual(self.el("txtLevel").get_attribute("value"), "42")
        self.assertIn("Unsaved", self.text("kind"))
        # Another state is asked about first; No keeps the edits.
        other = self.every_state()[1]
        self.pick(other)
        alert = self.wait(lambda: self.alert(), "opening over unsaved edits asked nothing")
        self.assertEqual(alert.text, f"{state.name} has unsaved edits. Open another state and give them up?")
        alert.dismiss()
        self.assertEqual(self.el("txtLevel").get_attribute("value"), "42")
        self.assertEqual(self.text("kindText"), self.kinds[state.name])
        self.pick(other)
        self.wait(lambda: self.alert(), "opening over unsaved edits asked nothing").accept()
        self.wait(lambda: self.text("status") == f"Opened {other.name}.", "Yes did not open it")
        self.assertNotIn("Unsaved", self.text("kind") if self.el("unsaved").is_displayed() else "")

    def test_3b_every_finding_reads_as_the_window_words_it(self):
        # Findings of every kind, as the core gives them to the page, worded
        # by the page's words and by the window.
        lines = subprocess.run([ARGS.twin, "findings"], check=True, capture_output=True,
                               text=True).stdout.splitlines()
        findings = [json.loads(line) for line in lines]
        self.assertGreater(len(findings), 0)
        self.load(self.site.origin + "/")
        worded = self.driver.execute_script(
            "return arguments[0].map(f => globalThis.tessarilWords.words.finding(f))",
            [f["finding"] for f in findings])
        self.assertIsInstance(worded, list, worded)
        self.assertEqual(len(worded), len(findings))
        for found, page_words in zip(findings, worded):
            with self.subTest(kind=found["finding"]["kind"], layer=found["finding"]["in"]):
                self.assertEqual(page_words, found["words"])

    def test_4_nothing_leaves_the_page_and_it_works_offline(self):
        self.driver.get_log("performance")  # what came before is not this test's
        self.load(self.site.origin + "/")
        self.wait(lambda: self.driver.execute_script(
            "return navigator.serviceWorker.controller !== null || "
            "(navigator.serviceWorker.ready.then(() => location.reload()), false)"),
            "the service worker never took the page")
        self.load(self.site.origin + "/")
        # What Chromium needs to offer installing the page as an app.
        installable = self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        self.assertEqual(installable.get("installabilityErrors"), [])
        state = self.every_state()[0]
        self.round_trip(state)
        requests = [json.loads(entry["message"])["message"] for entry in self.driver.get_log("performance")]
        urls = {m["params"]["request"]["url"] for m in requests if m["method"] == "Network.requestWillBeSent"}
        foreign = [u for u in urls if not u.startswith((self.site.origin + "/", "data:", "blob:"))]
        self.assertEqual(foreign, [], "the page asked another host")
        # The server is gone: the page still opens, edits and saves.
        self.site.stop()
        try:
            self.load(self.site.origin + "/")
            self.round_trip(state)
        finally:
            type(self).site = Site(ARGS.site)

    def test_5_the_single_file_works_from_the_disk(self):
        single = self.work / "tessaril-editor.html"
        shutil.copyfile(ARGS.single, single)
        self.load(single.as_uri())
        self.round_trip(self.every_state()[0])
        errors = [e for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]
        self.assertEqual(errors, [], "the single file reported errors")

    def test_6_axe_finds_no_violations_and_the_keyboard_reaches_every_field(self):
        self.load(self.site.origin + "/")
        self.open_state(self.every_state()[0])
        self.driver.execute_script(Path(ARGS.axe).read_text(encoding="utf-8"))
        result = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "axe.run(document).then(r => done(r.violations.map(v => v.id + ': ' + "
            "v.nodes.map(n => n.target.join(' ')).join(', '))))")
        self.assertEqual(result, [], "axe-core found violations")
        # Tab from the top through the whole page: every box is reached.
        self.driver.execute_script("document.activeElement.blur(); window.scrollTo(0, 0)")
        body = self.driver.find_element(By.TAG_NAME, "body")
        body.click()
        reached = []
        for _ in range(60):
            ActionKeys(self.driver).press(Keys.TAB)
            reached.append(self.driver.execute_script("return document.activeElement.id"))
        controls = self.driver.execute_script(
            "return [...document.querySelectorAll('#panel .box, #party .box')].map(b => b.id)")
        self.assertEqual(len(controls), 23)
        self.assertEqual([c for c in controls if c not in reached], [])
        for tab in ("tab1", "tab2"):
            self.el("tab0").click()
            self.el("tab0").send_keys(Keys.ARROW_RIGHT if tab == "tab1" else Keys.END)
            self.assertEqual(self.driver.execute_script("return document.activeElement.id"), tab)
            self.assertEqual(self.el(tab).get_attribute("aria-selected"), "true")

    def test_7_phone_deck_and_desktop_layouts(self):
        for name, width, height, mobile in (("phone", 360, 640, True), ("deck", 1280, 800, False),
                                            ("desktop", 1600, 1000, False)):
            with self.subTest(layout=name):
                self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile})
                try:
                    self.load(self.site.origin + "/")
                    self.open_state(self.every_state()[0])
                    problems = self.driver.execute_script("""
                        const out = [];
                        const width = document.documentElement.clientWidth;
                        if (document.documentElement.scrollWidth > width)
                          out.push('the page scrolls sideways: ' + document.documentElement.scrollWidth);
                        for (const el of document.querySelectorAll('button, input, select')) {
                          if (el.hidden || el.closest('[hidden]')) continue;
                          const r = el.getBoundingClientRect();
                          if (r.right > width + 0.5 || r.left < -0.5) out.push(el.id + ' is cut at the side');
                          if (r.height < 44 || r.width < 44) out.push(el.id + ' is smaller than 44 px');
                          if (el.scrollWidth > el.clientWidth + 1 && el.tagName === 'BUTTON')
                            out.push(el.id + ' cuts its text');
                        }
                        return out;""")
                    self.assertEqual(problems, [])
                    self.driver.save_screenshot(str(self.out / f"page-{name}.png"))
                finally:
                    self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_8_the_page_speaks_german_from_the_catalogue(self):
        german = page_catalogue("de")
        downloads = self.work / "downloads-de"
        downloads.mkdir()
        english_driver = self.driver
        self.driver = browser(downloads, "de")
        try:
            self.load(self.site.origin + "/")
            self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), "de")
            for button, source in (("btnOpen", "Open…"), ("btnSave", "Save"), ("btnUndo", "Undo"),
                                   ("btnRedo", "Redo")):
                self.assertEqual(self.el(button).text, german[source], button)
            self.assertEqual(self.el("tab1").get_attribute("textContent"), qt_arg(german["Player #%1"], 2))
            # A refused file, worded by the catalogue: an empty one.
            empty = self.work / "leer.state"
            empty.write_bytes(b"")
            self.open_state(empty)
            self.assertEqual(self.text("status"),
                             qt_arg(german["%1 is not a save state this editor can edit: %2."],
                                    empty.name, german["it is empty"]))
            state = self.every_state()[0]
            self.open_state(state)
            self.assertEqual(self.text("status"), qt_arg(german["Opened %1."], state.name))
            self.type_into("txtLevel", "42")
            self.assertEqual(self.text("unsaved"), german["Unsaved edits"])
            visible = self.driver.execute_script(
                "return [document.body.innerText, document.title,"
                " ...[...document.querySelectorAll('[aria-label]')].map(e => e.getAttribute('aria-label'))]"
                ".join('\\n')")
            for downloads_old in downloads.iterdir():
                downloads_old.unlink()
            ActionKeys(self.driver).control("s")
            self.wait(lambda: (downloads / state.name).exists(), f"no download of {state.name}")
            self.assertEqual(self.text("status"),
                             qt_arg(german["Saved %1 as a download; the state you opened is unchanged."],
                                    state.name))
            visible += "\n" + self.text("status")
            # No English sentence is left: no piece of two words or more of an
            # English text that German words otherwise.
            for source, translation in german.items():
                if translation == source:
                    continue
                for piece in re.split(r"%\d", source):
                    if len(re.findall(r"[A-Za-z]{2,}", piece)) >= 2:
                        self.assertNotIn(piece.strip(), visible, f"English left: {source!r}")
            # The single file carries the languages inline, under its policy.
            single = self.work / "tessaril-editor-de.html"
            shutil.copyfile(ARGS.single, single)
            self.load(single.as_uri())
            self.assertEqual(self.el("btnOpen").text, german["Open…"])
            errors = [e for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]
            self.assertEqual(errors, [], "the single file reported errors")
        finally:
            self.driver.quit()
            self.driver = english_driver


class ActionKeys:
    """Keys pressed on whatever has the focus, as a player presses them."""

    def __init__(self, driver):
        from selenium.webdriver.common.action_chains import ActionChains
        self.chain = ActionChains(driver)

    def control(self, key):
        self.chain.key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL).perform()

    def press(self, key):
        self.chain.send_keys(key).perform()


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    for name in ("--site", "--single", "--twin", "--axe", "--out"):
        parser.add_argument(name, required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v"] + rest)


if __name__ == "__main__":
    main()
