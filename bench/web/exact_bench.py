"""How long the exact view takes for a 100,000-digit decimal integer to base 7: the built site in
Debian's headless chromium, the number put into its box as a paste would, timed in the page from
the input event to the result drawn; beside it the part of that time the worker spent converting.
Prints the medians in milliseconds.

Usage: exact_bench.py SITE_DIR [REPETITIONS]
"""

import os
import random
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "web"))

from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

import browser  # noqa: E402

DIGITS = 100_000

# Records how long the worker says each conversion took.
RECORD_WORKER_TIMES = """
const RealWorker = Worker;
window.workerMilliseconds = [];
window.Worker = class extends RealWorker {
  set onmessage(handler) {
    super.onmessage = (event) => {
      if (event.data.milliseconds !== undefined)
        window.workerMilliseconds.push(event.data.milliseconds);
      handler(event);
    };
  }
};
"""

# One conversion: the box emptied and settled, then the number entered and the time until the
# first result row holds the digits.
TIME_CONVERSION = """
const [text, done] = arguments;
const view = document.getElementById('exact');
const box = document.getElementById('number');
const results = document.getElementById('results');
const settled = (then) => {
  const wait = () => view.hasAttribute('data-pending') ? setTimeout(wait, 10) : then();
  wait();
};
box.value = '';
box.dispatchEvent(new Event('input', {bubbles: true}));
settled(() => {
  const start = performance.now();
  const observer = new MutationObserver(() => {
    const digits = results.querySelector('.result-digits');
    if (digits && digits.textContent.length > 1000) {
      observer.disconnect();
      done([performance.now() - start, digits.textContent.length,
            window.workerMilliseconds[window.workerMilliseconds.length - 1]]);
    }
  });
  observer.observe(results, {childList: true, subtree: true});
  box.value = text;
  box.dispatchEvent(new Event('input', {bubbles: true}));
});
"""


def main():
    site_dir = sys.argv[1]
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    generator = random.Random(7)
    number = str(generator.randint(1, 9)) + "".join(
        generator.choice("0123456789") for _ in range(DIGITS - 1))
    with browser.serve(site_dir) as url, browser.chromium() as driver:
        driver.set_script_timeout(60)
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                               {"source": RECORD_WORKER_TIMES})
        driver.get(url + "#from=10&to=7")
        WebDriverWait(driver, 20).until(lambda d: d.execute_script(
            "return !document.getElementById('exact').hasAttribute('data-pending')"))
        page, worker = [], []
        for _ in range(repetitions):
            total, length, converting = driver.execute_async_script(TIME_CONVERSION, number)
            page.append(total)
            worker.append(converting)
        print("%-44s %12s" % ("100,000 decimal digits to base 7 (%d digits)" % length,
                               "median (ms)"))
        print("%-44s %12.1f" % ("in the page, typed to drawn", statistics.median(page)))
        print("%-44s %12.1f" % ("of which the worker's conversion", statistics.median(worker)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
