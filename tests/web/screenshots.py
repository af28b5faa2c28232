"""The README's pictures of the page: each view on a desktop and on a phone, from the built site
in Debian's headless chromium.

Usage: screenshots.py SITE_DIR DOCS_DIR
"""

import base64
import os
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

import browser
from site_case import DESKTOP, PHONE

EXACT_STATE = "#from=10&to=2,3,16&d=64&n=-255.1"
FLOAT_STATE = "#from=10&to=16,10,3&d=64&format=binary32&n=0.1"
WORKING_STATE = "#from=10&to=2,16&d=64&steps=1&n=1/10 + 1/4"


def show_window(driver, url):
    """The window converting 0.1 from decimal to hexadecimal, the symbol table open beside it."""
    driver.get(url + "window.html")
    WebDriverWait(driver, 20).until(
        lambda d: d.find_elements(By.CSS_SELECTOR, "[data-control=g_inputBox]"))
    driver.find_element(By.CSS_SELECTOR, "[data-control=g_inputBox]").send_keys("0.1")
    driver.find_element(By.CSS_SELECTOR, "[data-control=ID_SYMBOL_TABLE]").click()
    return ".views, .window, dialog[open]"


def show_exact(driver, url, state=EXACT_STATE, rows=3):
    """The exact view converting -255.1 into three bases."""
    driver.get(url + state)
    WebDriverWait(driver, 20).until(
        lambda d: len(d.find_elements(By.CSS_SELECTOR, ".result")) == rows)
    return ".views, main"


def show_working(driver, url):
    """The exact view with the working of 1/10 + 1/4 in bases 2 and 16, from the working on."""
    show_exact(driver, url, WORKING_STATE, 2)
    return "#working"


def show_float(driver, url):
    """The exact view showing 0.1 as a binary32 float in three bases."""
    return show_exact(driver, url, FLOAT_STATE)


def capture(driver, path, shown, viewport):
    width, height = viewport
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": viewport == PHONE})
    selector = shown(driver, SITE_URL)
    # What the view shows with the page's margin around it, at most one screen high on a phone;
    # from the top of the page, or from the top of the one element an id names.
    clip = driver.execute_script("""
        const [selector, width, phone] = arguments;
        const rects = [...document.querySelectorAll(selector)].map(e => e.getBoundingClientRect());
        const margin = 16;
        const top = selector.startsWith('#') ? rects[0].top + scrollY - margin : 0;
        const right = phone ? width : Math.max(...rects.map(r => r.right)) + margin;
        let bottom = Math.max(...rects.map(r => r.bottom)) + scrollY + margin;
        if (phone)
          bottom = Math.min(bottom, top + innerHeight);
        return {x: 0, y: top, width: right, height: bottom - top, scale: 1};""",
        selector, width, viewport == PHONE)
    shot = driver.execute_cdp_cmd("Page.captureScreenshot", {
        "format": "png", "clip": clip, "captureBeyondViewport": True})
    with open(path, "wb") as file:
        file.write(base64.b64decode(shot["data"]))


SITE_URL = None


def main():
    global SITE_URL
    site_dir, docs_dir = sys.argv[1:3]
    pictures = [
        ("web-screenshot.png", show_window, DESKTOP),
        ("web-window-phone.png", show_window, PHONE),
        ("web-exact.png", show_exact, DESKTOP),
        ("web-exact-phone.png", show_exact, PHONE),
        ("web-exact-float.png", show_float, DESKTOP),
        ("web-exact-float-phone.png", show_float, PHONE),
        ("web-exact-working-phone.png", show_working, PHONE),
    ]
    with browser.serve(site_dir) as url, browser.chromium() as driver:
        SITE_URL = url
        for name, shown, viewport in pictures:
            capture(driver, os.path.join(docs_dir, name), shown, viewport)
    return 0


if __name__ == "__main__":
    sys.exit(main())
