#!/usr/bin/env python3
"""The page's packages as a player gets them: the zip unpacked and served,
the single file opened from the disk. In each, a real state is opened, its
Player #1 Level set to 42 and saved; the download, opened again in the same
page, shows 42, and the state that was opened is unchanged.

    player_check.py [--zip ZIP] [--single FILE] --state STATE
"""
import argparse
import shutil
import sys
import tempfile
import zipfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from page_test import PATIENCE, Site, browser  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402


def check(driver, url, state, downloads):
    wait = WebDriverWait(driver, PATIENCE)
    text = lambda element_id: driver.execute_script(  # noqa: E731
        f"return document.getElementById('{element_id}').textContent.replace(/\\u00a0$/, '')")

    def pick(path):
        root = driver.execute_cdp_cmd("DOM.getDocument", {})["root"]["nodeId"]
        node = driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": root, "selector": "#filePick"})
        driver.execute_cdp_cmd("DOM.setFileInputFiles", {"nodeId": node["nodeId"], "files": [str(path)]})
        wait.until(lambda d: text("status") == f"Opened {path.name}.", f"{url} did not open {path.name}")

    driver.get(url)
    wait.until(lambda d: d.execute_script("return document.body.dataset.ready === 'true'"),
               f"{url} never became ready")
    original = state.read_bytes()
    pick(state)
    level = driver.find_element(By.ID, "txtLevel")
    level.click()
    level.send_keys(Keys.CONTROL, "a")
    level.send_keys("42")
    for old in downloads.iterdir():
        old.unlink()
    driver.find_element(By.ID, "btnSave").click()
    saved = downloads / state.name
    wait.until(lambda d: saved.exists() and not any(p.suffix == ".crdownload" for p in downloads.iterdir()),
               f"{url} gave no download")
    if state.read_bytes() != original:
        raise SystemExit(f"{url} changed the state it opened")
    again = downloads.parent / ("again-" + state.name)
    shutil.move(saved, again)
    pick(again)
    shown = driver.find_element(By.ID, "txtLevel").get_attribute("value")
    if shown != "42":
        raise SystemExit(f"{url}: the saved state shows Level {shown}, not 42")
    print(f"{url}: opened, edited, saved and opened again: Level 42")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zip")
    parser.add_argument("--single")
    parser.add_argument("--state", required=True)
    args = parser.parse_args()
    if not args.zip and not args.single:
        parser.error("give --zip, --single or both")
    work = Path(tempfile.mkdtemp(prefix="tessaril-web-package-"))
    try:
        downloads = work / "downloads"
        downloads.mkdir()
        state = work / Path(args.state).name
        shutil.copyfile(args.state, state)
        site = None
        if args.zip:
            with zipfile.ZipFile(args.zip) as packed:
                packed.extractall(work / "unzipped")
            sites = [p for p in (work / "unzipped").iterdir() if (p / "index.html").exists()]
            if len(sites) != 1:
                raise SystemExit(f"{args.zip} holds no one folder with the page")
            site = Site(sites[0])
        driver = browser(downloads)
        try:
            if site:
                check(driver, site.origin + "/", state, downloads)
            if args.single:
                single = work / Path(args.single).name
                shutil.copyfile(args.single, single)
                check(driver, single.as_uri(), state, downloads)
        finally:
            driver.quit()
            if site:
                site.stop()
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
