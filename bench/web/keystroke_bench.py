"""How long one keystroke's conversion takes in the page: the built site in Debian's headless
chromium, the input box's change event dispatched as typing sends it, timed in the page. Each case
chooses its bases with clicks and times the keystroke that completes its text; prints the median
time of one keystroke per case.

Usage: keystroke_bench.py SITE_DIR [REPETITIONS]
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "web"))

from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

import browser  # noqa: E402

# Name, the radio buttons clicked, the other-base boxes set before, the text typed.
CASES = [
    ("typing_0.1_10_16", [], {}, "0.1"),
    ("typing_18_digits_10_2", ["g_outBinary"], {}, "0.123456789012345678"),
    ("typing_63_digits_2_3", ["g_inBinary", "g_outOther"], {"g_outOtherBaseBox": "3"},
     "0." + "10" * 31 + "1"),
    ("typing_10_digits_68_2", ["g_inOther", "g_outBinary"], {"g_inOtherBaseBox": "68"},
     "0.Zz9aQ_7kWm"),
]

# The keystroke that completes the text, the costliest of its typing: the box holds the whole
# text, and its change event converts it as a keystroke does. The browser's clock is coarse, so a
# batch of keystrokes is timed and divided.
TIME_KEYSTROKES = """
const [text, batches] = arguments;
const box = document.querySelector('[data-control=g_inputBox]');
const keystrokes = 200;
box.value = text;
const times = [];
for (let batch = 0; batch < batches; ++batch) {
  const start = performance.now();
  for (let i = 0; i < keystrokes; ++i)
    box.dispatchEvent(new InputEvent('input', {inputType: 'insertText', data: text.slice(-1)}));
  times.push((performance.now() - start) / keystrokes);
}
times.sort((a, b) => a - b);
return [times[Math.floor(batches / 2)], document.querySelector('[data-control=g_outputBox]').value];
"""


def main():
    site_dir = sys.argv[1]
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    with browser.serve(site_dir) as url, browser.chromium() as driver:
        print("%-24s %16s  %s" % ("case", "median (ms)", "last output"))
        for name, clicks, boxes, text in CASES:
            driver.get(url + "window.html")
            WebDriverWait(driver, 20).until(
                lambda d: d.find_elements(By.CSS_SELECTOR, "[data-control=g_inputBox]"))
            for box, value in boxes.items():
                element = driver.find_element(By.CSS_SELECTOR, "[data-control=%s]" % box)
                element.clear()
                element.send_keys(value)
            for control in clicks:
                driver.find_element(By.CSS_SELECTOR, "[data-control=%s]" % control).click()
            median, output = driver.execute_script(TIME_KEYSTROKES, text, repetitions)
            print("%-24s %16.4f  %s" % (name, median, output))
    return 0


if __name__ == "__main__":
    sys.exit(main())
