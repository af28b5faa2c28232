"""The exact view end to end: the built site served on a local port, Debian's headless chromium
driven by Selenium. Its results are checked against baseconv's own, run as a program. Every test
fails on an error in the browser's console.

Usage: exact_test.py SITE_DIR --baseconv PROGRAM [unittest options]
"""

import subprocess
import sys
import urllib.parse
import urllib.request

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import site_case
from site_case import DESKTOP, PHONE

# The form's fields: element id, the address's key, the default.
FIELDS = [("number", "n", ""), ("from", "from", "10"), ("to", "to", "16"), ("digits", "d", "64"),
          ("rounding", "r", "down"), ("group", "g", "0"), ("lower", "lower", "")]

# A number and the options, each as its address's key and value; the page's answer is compared
# with baseconv's.
CASES = [
    {"n": "0.1", "to": "2,16"},
    {"n": "-255"},
    {"n": "0", "to": "2"},
    {"n": "-0.5", "to": "2,3"},
    {"n": "123456789012345678901234567890", "to": "16,36,68"},
    {"n": "1 000 000.25", "to": "2,10"},
    {"n": "0.1", "from": "7", "to": "10", "d": "5"},
    {"n": "0.1", "from": "7", "to": "10", "d": "5", "r": "nearest"},
    {"n": "0.1", "to": "3", "d": "0"},
    {"n": "255.5", "to": "2,8", "g": "4"},
    {"n": "-ff.8", "from": "16", "to": "10,2"},
    {"n": "Zz.z", "from": "68", "to": "10,2"},
    {"n": "1.7", "to": "36", "lower": "1"},
    {"n": "+.1", "from": "3", "to": "12,6"},
    {"n": "0.(3)", "to": "3"},
    {"n": "1/7", "to": "7"},
    # Rejected numbers: baseconv's message names the character and its column.
    {"n": "12x4"},
    {"n": "1.2.3", "to": "2"},
    {"n": "5-"},
    {"n": "1\u00e9", "to": "2"},
    {"n": "-"},
    # A budget no memory holds is the number's error, not the worker's end.
    {"n": "0.000000000000000000001", "to": "2", "d": "200000000000"},
    # Options baseconv does not take.
    {"n": "1", "to": "2,99"},
    {"n": "1", "from": "1"},
    {"n": "1", "d": "x"},
]


def address(state):
    return "#" + "&".join("%s=%s" % (key, urllib.parse.quote(value, safe=",()/"))
                          for key, value in state.items())


class ExactViewTest(site_case.SiteTest):
    def setUp(self):
        super().setUp()
        self.open_view()

    def open_view(self, state=None):
        self.driver.get(self.site_url + "exact.html" + (address(state) if state else ""))
        self.wait_for_answer()

    def wait_for_answer(self):
        """Until the worker has answered the last change: the page's state is then settled."""
        WebDriverWait(self.driver, 20).until(lambda driver: driver.execute_script(
            "return document.getElementById('symbol-list').children.length === 68 &&"
            " document.getElementById('status').textContent === '' &&"
            " !document.getElementById('results').hasAttribute('aria-busy') &&"
            " !document.getElementById('exact').hasAttribute('data-pending')"))

    def field(self, name):
        return self.driver.find_element(By.ID, name)

    def rows(self):
        """The results shown: (base, digits, shape) for each row, (base, message, None) for a
        row whose base has a message instead."""
        return [tuple(row) for row in self.driver.execute_script("""
            return Array.from(document.querySelectorAll('#results .result'), (row) => {
              const text = (name) => {
                const element = row.querySelector('.' + name);
                return element ? element.textContent : null;
              };
              const message = text('result-message');
              return [text('result-base'), message ?? text('result-digits'),
                      message === null ? text('result-shape') : null];
            });""")]

    def error(self):
        element = self.field("error")
        return element.get_property("textContent") if element.is_displayed() else None

    def baseconv(self, state):
        """baseconv's answer for the state, in the page's form: its rows, or its message. A
        message of the arguments or of the number stands for all rows; one of the digit budget
        is each row's own, as baseconv gives it for that base alone."""
        options = dict((key, default) for _, key, default in FIELDS)
        options.update(state)

        def run(to, digits):
            command = [self.arguments.baseconv, "-i", "-f", options["from"], "-t", to,
                       "-d", digits, "--round", options["r"], "-g", options["g"]]
            if options["lower"]:
                command.append("--lower")
            done = subprocess.run(command + ["--", options["n"]], capture_output=True,
                                  check=False)
            if done.returncode == 0:
                return done.stdout.decode().rstrip("\n").split("\t"), None, False
            message = done.stderr.decode().strip()
            self.assertTrue(message.startswith("baseconv: "), message)
            return None, message[len("baseconv: "):].split("\n")[0], done.returncode == 2

        # A usage error; then, with no fraction digits to hold, a fault of the number.
        _, message, usage = run(options["to"], options["d"])
        if usage:
            return None, message
        _, message, _ = run(options["to"], "0")
        if message is not None:
            return None, message
        rows = []
        for base in options["to"].split(","):
            fields, message, _ = run(base, options["d"])
            heading = "Base %d" % int(base)
            rows.append((heading, message, None) if message is not None else
                        (heading, fields[0], "%s, m = %s, L = %s" % tuple(fields[1:4])))
        return rows, None

    def test_results_are_those_of_baseconv(self):
        for state in CASES:
            with self.subTest(state=state):
                self.open_view(state)
                rows, message = self.baseconv(state)
                if message is None:
                    self.assertEqual(self.rows(), rows)
                    self.assertIsNone(self.error())
                else:
                    self.assertEqual(self.rows(), [])
                    self.assertEqual(self.error(), message)

    def test_the_licences_it_names_are_served(self):
        links = self.driver.find_elements(By.CSS_SELECTOR, "footer.licences a")
        self.assertIn("LICENSE.txt", [link.get_attribute("href").split("/")[-1] for link in links])
        for link in links:
            with self.subTest(href=link.get_attribute("href")):
                with urllib.request.urlopen(link.get_attribute("href")) as reply:
                    self.assertIn(b"License", reply.read(4096))

    def test_the_address_holds_the_state_both_ways(self):
        # From the address to the form.
        state = {"from": "16", "to": "2,10", "d": "8", "r": "nearest", "g": "4", "lower": "1",
                 "n": "-ff.8 `[^]&=%#"}
        self.open_view(state)
        shown = {key: (self.field(name).is_selected() and "1" or "") if name == "lower"
                 else self.field(name).get_property("value") for name, key, _ in FIELDS}
        self.assertEqual(shown, state)

        # From the form to the address, which a reload reads back.
        self.field("number").clear()
        self.field("number").send_keys("0.1")
        self.field("to").clear()
        self.field("to").send_keys("2,16")
        self.field("digits").clear()
        self.field("digits").send_keys("64")
        self.field("lower").click()
        self.driver.execute_script(
            "const r = document.getElementById('rounding'); r.value = 'down';"
            "r.dispatchEvent(new Event('input', {bubbles: true}))")
        self.field("group").clear()
        self.field("group").send_keys("0")
        self.field("from").clear()
        self.field("from").send_keys("10")
        self.wait_for_answer()
        self.assertEqual(self.driver.execute_script("return location.hash"),
                         "#from=10&to=2,16&d=64&n=0.1")
        shown_rows = self.rows()
        self.assertEqual(shown_rows[0][1], "0.0(0011)")
        self.driver.refresh()
        self.wait_for_answer()
        self.assertEqual(self.rows(), shown_rows)

        # Characters of the number that the address cannot hold as they are survive a reload.
        self.field("number").clear()
        self.field("number").send_keys("1 0`&%")
        self.wait_for_answer()
        self.driver.refresh()
        self.wait_for_answer()
        self.assertEqual(self.field("number").get_property("value"), "1 0`&%")

        # A link followed within the page (the address's fragment changed) converts anew.
        self.driver.execute_script("location.hash = '#from=2&to=10&n=101'")
        self.wait_for_answer()
        self.assertEqual(self.rows(), [("Base 10", "5", "terminates, m = 0, L = 0")])

    def test_converts_as_one_types_and_announces_politely(self):
        announcer = self.field("announcer")
        self.assertEqual(announcer.get_attribute("aria-live"), "polite")
        for typed, digits in (("2", "2"), ("5", "19"), ("5", "FF")):
            self.field("number").send_keys(typed)
            self.wait_for_answer()
            self.assertEqual([row[1] for row in self.rows()], [digits])
        self.assertEqual(announcer.get_property("textContent"), "Base 16: FF, terminates")

        self.field("to").send_keys(",2")
        self.wait_for_answer()
        self.assertEqual([row[:2] for row in self.rows()],
                         [("Base 16", "FF"), ("Base 2", "11111111")])
        self.assertEqual(announcer.get_property("textContent"),
                         "Base 16: FF, terminates. Base 2: 11111111, terminates")

        # A rejected number clears the rows and is announced as its message.
        self.field("number").send_keys("g")
        self.wait_for_answer()
        self.assertEqual(self.rows(), [])
        self.assertEqual(self.error(), "'g' at column 4 is not a digit of base 10")
        self.assertEqual(announcer.get_property("textContent"), self.error())
        # Enter starts no second line in the one number.
        self.field("number").send_keys(Keys.BACKSPACE, Keys.ENTER)
        self.wait_for_answer()
        self.assertEqual(self.field("number").get_property("value"), "255")

    def test_a_slow_conversion_says_it_is_converting(self):
        # A worker whose answers arrive a second late, as a long input's would, in a page loaded
        # afresh.
        script = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            const RealWorker = Worker;
            window.Worker = class extends RealWorker {
              set onmessage(handler) {
                super.onmessage = (event) => setTimeout(() => handler(event), 1000);
              }
            };"""})
        try:
            self.driver.get("about:blank")
            self.open_view({"n": "255"})
            self.field("number").send_keys("5")
            WebDriverWait(self.driver, 5, poll_frequency=0.05).until(
                lambda driver: self.field("status").text == "Converting\u2026")
            self.assertEqual(self.field("results").get_attribute("aria-busy"), "true")
            self.assertEqual(self.field("status").get_attribute("role"), "status")
            self.wait_for_answer()
            self.assertEqual([row[1] for row in self.rows()], ["9FB"])
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", script)

    def test_fits_a_phone_and_a_desktop(self):
        long_number = "7" * 400 + "." + "3" * 100
        for viewport in (PHONE, DESKTOP):
            with self.subTest(viewport=viewport):
                self.set_viewport(*viewport)
                self.open_view({"n": long_number, "to": "2,16", "g": "4"})
                self.driver.find_element(By.CSS_SELECTOR, ".symbols summary").click()
                self.assert_fits_the_width()
                # One column under 600 px: no field beside another.
                boxes = sorted(self.rect(self.field(name).find_element(By.XPATH, ".."))
                               for name, _, _ in FIELDS)
                beside = any(a[1] < b[1] + b[3] and b[1] < a[1] + a[3]
                             for i, a in enumerate(boxes) for b in boxes[i + 1:])
                self.assertEqual(beside, viewport == DESKTOP)
                # Every target is at least 24 px each way.
                targets = self.driver.find_elements(
                    By.CSS_SELECTOR, "a, button, input, select, textarea, summary")
                for target in targets:
                    width, height = self.rect(target)[2:]
                    self.assertGreaterEqual(min(width, height), 24, target.get_attribute("id"))

    def test_fields_and_results_have_accessible_names(self):
        self.open_view({"n": "0.1", "to": "2,16"})
        names = [
            ("#number", ("textbox", "Number")),
            ("#from", ("spinbutton", "From base")),
            ("#to", ("textbox", "To bases")),
            ("#digits", ("spinbutton", "Fraction digits")),
            ("#rounding", ("combobox", "Rounding of a cut fraction")),
            ("#group", ("spinbutton", "Group digits by")),
            ("#lower", ("checkbox", "Lower-case letters (bases up to 36)")),
            (".result[data-base='2'] button", ("button", "Copy the result in base 2")),
            (".result[data-base='16'] button", ("button", "Copy the result in base 16")),
            ("#status", ("status", "")),
        ]
        for selector, expected in names:
            with self.subTest(selector=selector):
                self.assertEqual(self.accessible(selector)[0], expected)
        self.assertIn(("list", ""), self.accessible(".result[data-base='2']"))

    def test_copy_puts_a_result_on_the_clipboard(self):
        self.open_view({"n": "0.1", "to": "2,16"})
        self.driver.find_element(By.CSS_SELECTOR, ".result[data-base='2'] button").click()
        WebDriverWait(self.driver, 5).until(
            lambda driver: self.field("announcer").get_property("textContent") == "Copied")
        # Pasted where a user would paste it.
        self.field("number").clear()
        self.field("number").click()
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("v").key_up(
            Keys.CONTROL).perform()
        self.assertEqual(self.field("number").get_property("value"), "0.0(0011)")


if __name__ == "__main__":
    sys.exit(site_case.main(__doc__.splitlines()[0],
                            [("--baseconv", "the baseconv program to compare with")]))
