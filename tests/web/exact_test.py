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
from selenium.webdriver.support.ui import Select, WebDriverWait

import site_case
from site_case import DESKTOP, PHONE

# The form's fields: element id, the address's key, the default.
FIELDS = [("number", "n", ""), ("from", "from", "10"), ("to", "to", "16"), ("digits", "d", "64"),
          ("rounding", "r", "down"), ("group", "g", "0"), ("lower", "lower", ""),
          ("fraction", "fraction", "")]
CHECK_BOXES = ("lower", "fraction")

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
    # Expressions, live as any number.
    {"n": "F423F.FD*100", "from": "16", "to": "16,10"},
    {"n": "0xff + 1", "to": "10"},
    {"n": "2^-3 - 1/8", "to": "2"},
    {"n": "-2^2 * (3 + #A)", "to": "10"},
    {"n": "16#FF.8 / 2#0.(01)", "to": "3,16"},
    {"n": "0.(142857)", "to": "10", "fraction": "1"},
    {"n": "0.0(0011)", "from": "2", "to": "2,16", "fraction": "1", "g": "2"},
    {"n": "-22/7", "to": "10", "fraction": "1"},
    # Rejected numbers: baseconv's message names the character and its column.
    {"n": "12x4"},
    {"n": "1.2.3", "to": "2"},
    {"n": "5-"},
    {"n": "1\u00e9", "to": "2"},
    {"n": "-"},
    {"n": "(1+2", "to": "2"},
    {"n": "1/(3-3)", "to": "2,16"},
    {"n": "2^0.5"},
    {"n": "99#1"},
    # A budget no memory holds is the number's error, not the worker's end.
    {"n": "0.000000000000000000001", "to": "2", "d": "200000000000"},
    # Options baseconv does not take.
    {"n": "1", "to": "2,99"},
    {"n": "1", "from": "1"},
    {"n": "1", "d": "x"},
]


# The machine format's fields: element id, the address's key, the default.
FORMAT_FIELDS = [("format", "format", ""), ("bits", "bits", "32"), ("fixed", "fixed", "1.15"),
                 ("unsigned", "unsigned", ""), ("code", "code", "")]

# Numbers through a machine format, each answer compared with baseconv's: its value or pattern,
# the fields every base shares (a float's sign, exponent, significand, hexadecimal float, class,
# and whether a NaN is quiet) and each row's own (the rounding's error, a NaN's payload).
FORMAT_CASES = [
    {"n": "-5", "to": "16,2,10", "format": "bits", "code": "encode"},
    {"n": "255", "to": "16", "format": "bits", "bits": "8", "unsigned": "1", "code": "encode"},
    {"n": "200", "to": "16", "format": "bits", "bits": "8"},
    {"n": "FFFFFFFB", "from": "16", "to": "10", "format": "bits", "code": "decode"},
    {"n": "0.1", "to": "16,10", "format": "fixed", "code": "encode"},
    {"n": "-0.3", "to": "10,3", "format": "fixed", "fixed": "4.4"},
    {"n": "0.1", "to": "10", "format": "fixed", "fixed": "8.8", "unsigned": "1", "r": "down"},
    {"n": "8000", "from": "16", "to": "10", "format": "fixed", "code": "decode"},
    {"n": "0.1", "to": "16,10,3", "format": "binary64"},
    {"n": "0.1", "to": "16,2", "format": "single", "code": "encode"},
    {"n": "0.1", "to": "10", "format": "binary16", "r": "down"},
    {"n": "70000", "to": "10", "format": "binary16"},
    {"n": "-0", "to": "16", "format": "bfloat16", "code": "encode"},
    {"n": "1/3", "to": "16,10", "format": "x87", "code": "encode"},
    {"n": "0.1", "to": "2", "format": "binary128", "code": "encode"},
    {"n": "7FC00001", "from": "16", "to": "10,16", "format": "binary32", "code": "decode"},
    {"n": "80000000", "from": "16", "to": "10", "format": "binary32", "code": "decode"},
    {"n": "1", "to": "10", "format": "binary64", "code": "decode"},
    # A float has no unsigned form: the box, hidden for it, does not count.
    {"n": "2.5", "to": "10", "format": "binary32", "unsigned": "1"},
    # Faults of the value, the pattern and the format's options.
    {"n": "-129", "format": "bits", "bits": "8"},
    {"n": "1.5", "format": "bits", "bits": "8", "code": "encode"},
    {"n": "0.99999", "format": "fixed"},
    {"n": "1FF", "from": "16", "format": "bits", "bits": "8", "code": "decode"},
    {"n": "12x", "format": "binary32", "code": "decode"},
    {"n": "1", "format": "bits", "bits": "0"},
    {"n": "1", "format": "fixed", "fixed": "0.8"},
    {"n": "1", "format": "fixed", "fixed": "x"},
]


def address(state):
    return "#" + "&".join("%s=%s" % (key, urllib.parse.quote(value, safe=",()/"))
                          for key, value in state.items())


class ExactViewTest(site_case.SiteTest):
    def setUp(self):
        super().setUp()
        self.open_view()

    def open_view(self, state=None):
        self.driver.get(self.site_url + (address(state) if state else ""))
        self.wait_for_answer()

    def wait_for_answer(self):
        """Until the worker has answered the last change and the address holds it: the page's
        state is then settled."""
        WebDriverWait(self.driver, 20).until(lambda driver: driver.execute_script(
            "return document.getElementById('symbol-list').children.length === 68 &&"
            " document.getElementById('status').textContent === '' &&"
            " !document.getElementById('results').hasAttribute('aria-busy') &&"
            " !document.getElementById('exact').hasAttribute('data-pending') &&"
            " !document.getElementById('exact').hasAttribute('data-address-pending')"))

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
            if options["fraction"]:
                command.append("--fraction")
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

    def baseconv_through_format(self, state):
        """baseconv's answer for a state with a machine format: (rows, shared fields) or its
        message. Each row is (heading, value, its own fields)."""
        options = dict((key, default) for _, key, default in FIELDS + FORMAT_FIELDS)
        options["r"] = "nearest"  # a format's rounding unless one is chosen
        options.update(state)
        command = [self.arguments.baseconv, "-i", "-f", options["from"], "-t", options["to"],
                   "-d", options["d"], "--round", options["r"], "-g", options["g"]]
        kind = options["format"]
        if kind in ("bits", "fixed"):
            command += ["--" + kind, options[kind]]
            if options["unsigned"]:
                command.append("--unsigned")
        else:
            command += ["--float", kind]
        if options["code"]:
            command.append("--" + options["code"])
        done = subprocess.run(command + ["--", options["n"]], capture_output=True, check=False)
        if done.returncode != 0:
            return None, done.stderr.decode().strip()[len("baseconv: "):].split("\n")[0]
        rows, shared = [], []
        # One line, each base's columns in turn.
        columns = done.stdout.decode().rstrip("\n").split("\t")
        per_base = {"bits": 1, "fixed": 1 if options["code"] == "decode" else 2}.get(kind)
        bases = options["to"].split(",")
        if per_base is None:  # a float: 7 columns with the error, 6 or 8 decoding
            per_base = len(columns) // len(bases)
        for i, base in enumerate(bases):
            own = columns[i * per_base:(i + 1) * per_base]
            if kind in ("bits", "fixed"):
                rows.append(("Base %d" % int(base), own[0], own[1:]))
                continue
            shared = own[1:6] + (own[6:7] if len(own) == 8 else [])
            rows.append(("Base %d" % int(base), own[0], own[6:] if len(own) == 7 else own[7:]))
        return (rows, shared), None

    def format_rows(self):
        """The rows shown with a format: (heading, value, their own fields' values), and the
        values of the fields shown once above them."""
        rows, shared = self.driver.execute_script("""
            const values = (element) => element ?
                Array.from(element.querySelectorAll('dd'), (dd) => dd.textContent) : [];
            return [Array.from(document.querySelectorAll('#results .result'), (row) => [
                      row.querySelector('.result-base').textContent,
                      row.querySelector('.result-digits, .result-message').textContent,
                      values(row.querySelector('.result-fields'))]),
                    values(document.querySelector('#format-summary'))];""")
        return [tuple(row) for row in rows], shared

    def test_machine_formats_are_those_of_baseconv(self):
        for state in FORMAT_CASES:
            with self.subTest(state=state):
                self.open_view(state)
                expected, message = self.baseconv_through_format(state)
                if message is None:
                    self.assertEqual(self.format_rows(), (expected[0], expected[1]))
                    self.assertIsNone(self.error())
                else:
                    self.assertEqual(self.format_rows(), ([], []))
                    self.assertEqual(self.error(), message)

    def hash(self):
        return self.driver.execute_script("return location.hash")

    def test_the_format_is_in_the_address_and_its_fields_follow_it(self):
        def shown_fields():
            return [name for name, _, _ in FORMAT_FIELDS if self.field(name).is_displayed()]

        self.open_view({"n": "-5", "format": "bits", "bits": "8", "code": "encode"})
        self.assertEqual(shown_fields(), ["format", "bits", "unsigned", "code"])
        self.assertEqual(self.field("bits").get_property("value"), "8")
        self.assertEqual(self.field("rounding").get_property("value"), "nearest")
        self.assertEqual(self.hash(), "#from=10&to=16&d=64&format=bits&bits=8&code=encode&n=-5")
        self.assertEqual(self.format_rows(), ([("Base 16", "FB", [])], []))

        # No format: its fields go, the rounding left at its default becomes a cut fraction's.
        Select(self.field("format")).select_by_value("")
        self.wait_for_answer()
        self.assertEqual(shown_fields(), ["format"])
        self.assertEqual(self.field("rounding").get_property("value"), "down")
        self.assertEqual(self.hash(), "#from=10&to=16&d=64&n=-5")
        self.assertEqual(self.rows(), [("Base 16", "-5", "terminates, m = 0, L = 0")])

        # A float, the rounding chosen: it stays; the float takes what to show from before and
        # no width or sign of its own.
        Select(self.field("rounding")).select_by_value("nearest")
        Select(self.field("format")).select_by_value("binary32")
        self.wait_for_answer()
        self.assertEqual(shown_fields(), ["format", "code"])
        self.assertEqual(self.field("rounding").get_property("value"), "nearest")
        self.assertEqual(self.hash(), "#from=10&to=16&d=64&format=binary32&code=encode&n=-5")
        self.assertEqual(self.format_rows()[0], [("Base 16", "C0A00000", ["0"])])
        Select(self.field("rounding")).select_by_value("down")
        self.wait_for_answer()
        self.assertEqual(self.hash(),
                         "#from=10&to=16&d=64&r=down&format=binary32&code=encode&n=-5")
        self.driver.refresh()
        self.wait_for_answer()
        self.assertEqual(self.field("format").get_property("value"), "binary32")
        self.assertEqual(self.field("rounding").get_property("value"), "down")

        # A float's other name reads as its own; its fields have names a screen reader gives.
        self.open_view({"n": "0.1", "format": "single"})
        self.assertEqual(self.field("format").get_property("value"), "binary32")
        names = [
            ("#format", ("combobox", "Format")),
            ("#code", ("combobox", "Show")),
            ("#format-summary section", ("region", "As single")),
        ]
        for selector, expected in names:
            with self.subTest(selector=selector):
                self.assertEqual(self.accessible(selector)[0], expected)
        self.open_view({"n": "0.1", "format": "fixed"})
        for selector, expected in [("#fixed", ("textbox", "Integer and fraction bits")),
                                   ("#unsigned", ("checkbox", "Unsigned (no sign bit)"))]:
            with self.subTest(selector=selector):
                self.assertEqual(self.accessible(selector)[0], expected)

    def working(self):
        """The working shown for each target: (heading, its lines as baseconv writes them)."""
        return [tuple(section) for section in self.driver.execute_script("""
            return Array.from(document.querySelectorAll('#working-body section'), (section) => [
              section.querySelector('h3').textContent,
              Array.from(section.querySelectorAll('.working-part, .working-steps li'),
                         (line) => (line.tagName === 'LI' ? '  ' : '') + line.textContent)]);
            """)]

    def wait_for_toggle(self):
        """A panel's toggle is reported in a task of its own: once it has run, the answer."""
        self.driver.execute_async_script("setTimeout(arguments[0], 0)")
        self.wait_for_answer()

    def baseconv_working(self, number, to, *options):
        done = subprocess.run([self.arguments.baseconv, "-i", "-t", to, "--steps", *options,
                               "--", number], capture_output=True, check=True)
        return done.stdout.decode().rstrip("\n").split("\n")[1:]

    def test_the_working_is_shown_on_demand(self):
        # Collapsed at first, and not asked for: no working is written.
        self.open_view({"n": "0.1", "to": "2,16"})
        self.assertFalse(self.field("working").get_property("open"))
        self.assertEqual(self.working(), [])
        summary = self.driver.find_element(By.CSS_SELECTOR, "#working summary")
        self.assertEqual(self.accessible("#working summary")[0][1], "Show the working")

        # Opened from the keyboard, it shows each base's working as baseconv writes it, and the
        # address says so.
        summary.send_keys(Keys.ENTER)
        self.wait_for_toggle()
        self.assertTrue(self.field("working").get_property("open"))
        self.assertEqual(self.hash(), "#from=10&to=2,16&d=64&steps=1&n=0.1")
        self.assertEqual(self.working(), [("Base 2", self.baseconv_working("0.1", "2")),
                                          ("Base 16", self.baseconv_working("0.1", "16"))])
        # The results themselves are as they were.
        self.assertEqual([row[1] for row in self.rows()], ["0.0(0011)", "0.1(9)"])

        # From the address, with a fraction written and a long working cut where baseconv cuts.
        self.open_view({"n": "1/1000003", "to": "10", "d": "2000", "steps": "1",
                        "fraction": "1"})
        self.assertTrue(self.field("working").get_property("open"))
        self.assertEqual(self.working(), [("Base 10", self.baseconv_working(
            "1/1000003", "10", "-d", "2000", "--fraction"))])

        # Closed again: none is asked for; a machine format has none, and the panel says so.
        summary = self.driver.find_element(By.CSS_SELECTOR, "#working summary")
        summary.click()
        self.wait_for_toggle()
        self.assertEqual(self.working(), [])
        self.assertEqual(self.hash(), "#from=10&to=10&d=2000&fraction=1&n=1/1000003")
        self.open_view({"n": "0.1", "format": "binary32", "steps": "1"})
        self.assertIsNone(self.error())
        self.assertIn("without a machine format",
                      self.field("working-body").get_property("textContent"))

    def test_a_fault_of_the_number_is_pointed_at(self):
        # The message, and under it the number around the character it names, that character
        # marked; pressing it puts the caret there. Columns count characters, and the spaces
        # that expressions pass over (U+00A0 among them) count too.
        cases = [
            ({"n": "F423F.FD*1G0", "from": "16"}, "F423F.FD*1", "G", "0", 10),
            ({"n": "1\u00a0000x", "to": "2"}, "1\u00a0000", "x", "", 5),
            ({"n": "2 * (1 + 3", "to": "2"}, "2 * ", "(", "1 + 3", 4),
            ({"n": "1/(3-3)", "to": "2,16"}, "1", "/", "(3-3)", 1),
            ({"n": "12x4" + "5" * 100}, "12", "x", "4" + "5" * 23 + "\u2026", 2),
            ({"n": "7" * 100 + "g"}, "\u2026" + "7" * 24, "g", "", 100),
            ({"n": "1FG", "from": "16", "format": "bits", "code": "decode"}, "1F", "G", "", 2),
        ]
        for state, before, marked, after, index in cases:
            with self.subTest(state=state):
                self.open_view(state)
                _, message = self.baseconv(state) if "format" not in state \
                    else self.baseconv_through_format(state)
                self.assertEqual(self.error(), message)
                pointer = self.driver.find_element(By.CSS_SELECTOR, "#error-pointer button")
                self.assertEqual(pointer.find_element(By.TAG_NAME, "mark").text, marked)
                self.assertEqual(pointer.get_property("textContent"), before + marked + after)
                self.assertEqual(self.field("number").get_attribute("aria-invalid"), "true")
                pointer.click()
                self.assertEqual(self.focused(), "number")
                self.assertEqual(self.driver.execute_script(
                    "const n = document.getElementById('number');"
                    "return [n.selectionStart, n.selectionEnd]"),
                    [index, index + len(marked)])
        # A number that converts, or a fault of the options, points at nothing.
        for state in ({"n": "12"}, {"n": "12", "to": "99"}):
            with self.subTest(state=state):
                self.open_view(state)
                self.assertFalse(self.field("error-pointer").is_displayed())
                self.assertIsNone(self.field("number").get_attribute("aria-invalid"))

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
                 "fraction": "1", "n": "-ff.8 `[^]&=%#"}
        self.open_view(state)
        shown = {key: (self.field(name).is_selected() and "1" or "") if name in CHECK_BOXES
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
        self.field("fraction").click()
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

    def focused(self):
        return self.driver.execute_script(
            "return document.activeElement.id || document.activeElement.textContent.trim()")

    def test_the_keyboard_starts_in_the_number_box(self):
        self.assertEqual(self.focused(), "number")
        ActionChains(self.driver).send_keys("255").perform()
        self.wait_for_answer()
        self.assertEqual([row[1] for row in self.rows()], ["FF"])
        # A number from the address: the keys go on after it.
        self.open_view({"n": "25", "to": "2"})
        self.assertEqual(self.focused(), "number")
        ActionChains(self.driver).send_keys("5").perform()
        self.wait_for_answer()
        self.assertEqual([row[1] for row in self.rows()], ["11111111"])

        # The Tab order is the page's own: the views before the number, the fields and the
        # results' buttons after it.
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(
            Keys.SHIFT).perform()
        self.assertEqual(self.focused(), "Window")
        stops = []
        for _ in range(6):
            ActionChains(self.driver).send_keys(Keys.TAB).perform()
            stops.append(self.focused())
        self.assertEqual(stops, ["number", "from", "to", "Copy", "Show the working", "format"])

    def test_the_former_address_leads_to_the_view(self):
        self.driver.get(self.site_url + "exact.html#from=2&to=10&n=101")
        self.wait_for_answer()
        self.assertEqual(self.driver.current_url, self.site_url + "#from=2&to=10&d=64&n=101")
        self.assertEqual(self.rows(), [("Base 10", "5", "terminates, m = 0, L = 0")])

    def test_the_address_follows_fast_typing_to_its_last_key(self):
        # Each write of the address counted, from the next page on.
        script = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            window.addressWrites = 0;
            const replace = history.replaceState.bind(history);
            history.replaceState = (...args) => { ++window.addressWrites; replace(...args); };"""})
        try:
            self.driver.get("about:blank")
            self.open_view()
            writes = self.driver.execute_script("return window.addressWrites")
            digits = "1234567890" * 40
            self.field("number").send_keys(digits)
            self.wait_for_answer()
            self.assertEqual(self.driver.execute_script("return location.hash"),
                             "#from=10&to=16&d=64&n=" + digits)
            # Written once typing paused, not once a key: the browser's limit on writes is far.
            self.assertLess(self.driver.execute_script("return window.addressWrites") - writes,
                            40)
            self.driver.refresh()
            self.wait_for_answer()
            self.assertEqual(self.field("number").get_property("value"), digits)

            # A link followed before the write is due wins: the write that waited is dropped.
            self.field("number").send_keys("9")
            self.driver.execute_script("location.hash = '#from=2&to=10&n=101'")
            self.wait_for_answer()
            self.driver.execute_script("return new Promise((done) => setTimeout(done, 600))")
            self.assertEqual(self.driver.execute_script("return location.hash"),
                             "#from=2&to=10&d=64&n=101")
            self.assertEqual(self.field("number").get_property("value"), "101")
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", script)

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
        # A long result, grouped; a float's 112-bit significand above its patterns; the fields of
        # fixed point.
        states = [{"n": long_number, "to": "2,16", "g": "4"},
                  {"n": "0.1", "to": "2,16", "format": "binary128", "code": "encode"},
                  {"n": "0.1", "to": "2,16", "format": "fixed", "fixed": "3.60"}]
        for viewport in (PHONE, DESKTOP):
            for state in states:
                with self.subTest(viewport=viewport, state=state):
                    self.set_viewport(*viewport)
                    self.open_view(state)
                    self.driver.find_element(By.CSS_SELECTOR, ".symbols summary").click()
                    self.assert_fits_the_width()
                    # One column under 600 px: no field beside another.
                    fields = [self.field(name) for name, _, _ in FIELDS + FORMAT_FIELDS]
                    boxes = sorted(self.rect(field.find_element(By.XPATH, ".."))
                                   for field in fields if field.is_displayed())
                    beside = any(a[1] < b[1] + b[3] and b[1] < a[1] + a[3]
                                 for i, a in enumerate(boxes) for b in boxes[i + 1:])
                    self.assertEqual(beside, viewport == DESKTOP)
                    # Every target shown is at least 24 px each way.
                    targets = self.driver.find_elements(
                        By.CSS_SELECTOR, "a, button, input, select, textarea, summary")
                    for target in targets:
                        if not target.is_displayed():
                            continue
                        width, height = self.rect(target)[2:]
                        self.assertGreaterEqual(min(width, height), 24,
                                                target.get_attribute("id"))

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

    # A number whose binary fraction never ends within any budget here.
    NEVER_ENDS = "1/1000000000000000000000000000057"

    def watch_long_tasks(self):
        """From the next page on, every task of the page's thread that takes over 50 ms is kept
        (the browser's own measure of a stalled page), with its start and its length."""
        return self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            window.longTasks = [];
            new PerformanceObserver((list) => {
              for (const task of list.getEntries())
                window.longTasks.push([task.startTime, task.duration]);
            }).observe({type: 'longtask', buffered: true});"""})

    def longest_task_since(self, start):
        return max([duration for begun, duration in
                    self.driver.execute_script("return window.longTasks") if begun >= start],
                   default=0)

    def follow(self, fragment, timeout=120):
        """Changes the address's fragment as a followed link would; the time it happened."""
        start = self.driver.execute_script(
            "location.hash = arguments[0]; return performance.now()", fragment)
        WebDriverWait(self.driver, timeout).until(lambda driver: driver.execute_script(
            "return !document.getElementById('exact').hasAttribute('data-pending')"))
        self.wait_for_answer()
        return start

    def test_hostile_addresses_forge_nothing(self):
        long_value = "1" * 1000000
        cases = [
            # Options smuggled into a value: the form would say one thing, the result another.
            ("n=255&to=16&g=0%0A-t%0A2", "the value of g holds the control character U+000A"),
            ("n=100&from=10&to=16&g=0%0A-f%0A8",
             "the value of g holds the control character U+000A"),
            ("n=0.1&to=2&d=64%0A--round%0Anearest%0A-d%0A2",
             "the value of d holds the control character U+000A"),
            ("n=1%092", "the value of n holds the control character U+0009"),
            ("n=%ZZ", "the value of n, \u2018%ZZ\u2019, is not valid percent-encoding"),
            ("n=1&to=2&n=2", "the key \u2018n\u2019 is given twice"),
            ("n=1&base=2", "the key \u2018base\u2019 is not one of the form's"),
            ("n", "the key \u2018n\u2019 has no value"),
            ("n=1&format=bits&code=both",
             "the value of code, \u2018both\u2019, is not encode or decode"),
        ]
        for fragment, message in cases:
            with self.subTest(fragment=fragment[:60]):
                self.follow(fragment)
                self.assertEqual(self.rows(), [])
                self.assertIn(message, self.error())
                self.assertLessEqual(len(self.error()), 500)
                # The address stays as it was, so that what it says can be seen there.
                self.assertEqual(self.driver.execute_script("return location.hash"),
                                 "#" + fragment)
        # The form's own values are written back in the address, which then reads again.
        self.field("number").send_keys("7")
        self.wait_for_answer()
        self.assertIsNone(self.error())

        # A value of a million characters is read as any other, and its message shows its ends;
        # a row for each of a hundred bases would only fill the page.
        for fragment, message in [
                ("from=" + long_value + "&n=1", "base '111"),
                ("from=" + long_value + "&n=1", "111' is not between 2 and 68"),
                ("n=1&to=" + ",".join(["2"] * 100), "at most 68 target bases at once")]:
            with self.subTest(fragment=fragment[:60]):
                self.follow(fragment)
                self.assertEqual(self.rows(), [])
                self.assertIn(message, self.error())
                self.assertLessEqual(len(self.error()), 500)

        # After an address that could not be read, the form asks again for what it asked before.
        self.follow("n=255")
        self.follow("n=%ZZ")
        self.field("number").send_keys("255")
        self.wait_for_answer()
        self.assertEqual(self.rows(), [("Base 16", "FF", "terminates, m = 0, L = 0")])
        self.assertIsNone(self.error())

        # A box the address clears with 0 is clear for the conversion too.
        self.follow("n=ab&from=16&lower=0")
        self.assertFalse(self.field("lower").is_selected())
        self.assertEqual(self.rows(), [("Base 16", "AB", "terminates, m = 0, L = 0")])

        # An empty part says nothing.
        self.follow("&n=255&&to=2&")
        self.assertEqual(self.rows(), [("Base 2", "11111111", "terminates, m = 0, L = 0")])

        # The headings name the bases as read; a number of a million digits converts as a short
        # one does, shown by its two ends.
        self.follow("n=255&to=016,2")
        self.assertEqual(self.rows(), [("Base 16", "FF", "terminates, m = 0, L = 0"),
                                       ("Base 2", "11111111", "terminates, m = 0, L = 0")])
        self.follow("n=" + long_value + "&to=10")
        self.assertEqual(self.rows()[0][1], "1" * 5000 + " \u2026 " + "1" * 5000)
        self.assertEqual(self.driver.find_element(By.CLASS_NAME, "result-length").text,
                         "1,000,000 characters: the first and last 5,000 are shown")

    def test_a_huge_result_neither_crashes_nor_stalls_the_page(self):
        script = self.watch_long_tasks()
        try:
            self.driver.get("about:blank")
            self.open_view({"n": "1"})
            start = self.follow("to=2&d=100000000&n=" + self.NEVER_ENDS)
            self.assertLess(self.longest_task_since(start), 100)
            (base, digits, shape), = self.rows()
            self.assertEqual(base, "Base 2")
            self.assertTrue(shape.startswith("repeats, m = 0, L = "), shape)
            # Its two ends, and its length: "0.", 10^8 digits and "...".
            head, tail = digits.split(" \u2026 ")
            beginning = subprocess.run(
                [self.arguments.baseconv, "-t", "2", "-d", "4998", self.NEVER_ENDS],
                capture_output=True, check=True).stdout.decode()
            self.assertEqual(head + "...\n", beginning)
            self.assertEqual(len(tail), 5000)
            self.assertTrue(tail.endswith("..."))
            self.assertEqual(self.driver.find_element(By.CLASS_NAME, "result-length").text,
                             "100,000,005 characters: the first and last 5,000 are shown")
            # The download holds all of it.
            size, ends = self.driver.execute_async_script("""
                const done = arguments[0];
                fetch(document.querySelector('.result a.download').href)
                  .then((reply) => reply.blob())
                  .then(async (blob) => done([blob.size, await blob.slice(0, 2).text() +
                                              await blob.slice(blob.size - 3).text()]));""")
            self.assertEqual((size, ends), (100000005, "0...."))

            # Typed key by key, each budget is the newest input in turn: the page answers the
            # last one, and never stalls meanwhile.
            self.open_view({"n": self.NEVER_ENDS, "to": "2"})
            start = self.driver.execute_script("return performance.now()")
            self.field("digits").clear()
            self.field("digits").send_keys("100000000")
            self.wait_for_answer()
            WebDriverWait(self.driver, 120).until(lambda driver: self.driver.find_elements(
                By.CLASS_NAME, "result-length"))
            self.assertLess(self.longest_task_since(start), 100)
            self.assertEqual(self.driver.find_element(By.CLASS_NAME, "result-length").text,
                             "100,000,005 characters: the first and last 5,000 are shown")
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", script)

    def test_a_budget_too_large_for_the_worker_is_that_rows_message(self):
        # 250 million digits: in base 2 about 500 MB, in base 68 over the worker's 2 GB.
        self.follow("to=2,68&d=250000000&n=" + self.NEVER_ENDS)
        rows = self.rows()
        self.assertEqual([row[0] for row in rows], ["Base 2", "Base 68"])
        self.assertTrue(rows[0][1].startswith("0.000"))
        self.assertEqual(rows[1][1:], ("the digit budget 250000000 does not fit in memory", None))
        self.assertIsNone(self.error())

    def test_a_long_result_is_copied_whole(self):
        self.open_view({"n": self.NEVER_ENDS, "to": "2", "d": "200000"})
        expected = subprocess.run(
            [self.arguments.baseconv, "-t", "2", "-d", "200000", self.NEVER_ENDS],
            capture_output=True, check=True).stdout.decode().rstrip("\n")
        self.assertEqual(len(expected), 200005)
        button = self.driver.find_element(By.CSS_SELECTOR, ".result[data-base='2'] button")
        self.assertEqual(button.text, "Copy all")
        button.click()
        WebDriverWait(self.driver, 10).until(
            lambda driver: self.field("announcer").get_property("textContent") == "Copied")
        self.field("number").clear()
        self.field("number").click()
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("v").key_up(
            Keys.CONTROL).perform()
        self.assertEqual(self.field("number").get_property("value"), expected)

    def test_a_newer_input_ends_the_work_in_progress(self):
        # Workers counted as they are made and ended.
        script = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            window.workers = {made: 0, ended: 0};
            const RealWorker = Worker;
            window.Worker = class extends RealWorker {
              constructor(...args) { super(...args); ++window.workers.made; }
              terminate() { ++window.workers.ended; super.terminate(); }
            };"""})
        try:
            self.driver.get("about:blank")
            self.open_view({"n": "1"})
            # 800 million binary digits take many seconds; the next input does not wait for them.
            self.driver.execute_script(
                "location.hash = arguments[0]", "to=2&d=800000000&n=" + self.NEVER_ENDS)
            WebDriverWait(self.driver, 10).until(lambda driver: driver.execute_script(
                "return document.getElementById('exact').hasAttribute('data-pending')"))
            self.follow("n=255&to=16")
            self.assertEqual(self.rows(), [("Base 16", "FF", "terminates, m = 0, L = 0")])
            self.assertEqual(self.driver.execute_script("return window.workers"),
                             {"made": 2, "ended": 1})

            # An address that cannot be read ends the work too: none of its rows comes later.
            self.driver.execute_script(
                "location.hash = arguments[0]", "to=2&d=800000000&n=" + self.NEVER_ENDS)
            WebDriverWait(self.driver, 10).until(lambda driver: driver.execute_script(
                "return document.getElementById('exact').hasAttribute('data-pending')"))
            self.follow("n=%ZZ")
            self.assertEqual(self.driver.execute_script("return window.workers"),
                             {"made": 3, "ended": 2})
            self.assertEqual(self.rows(), [])
            self.assertIn("is not valid percent-encoding", self.error())
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", script)


if __name__ == "__main__":
    sys.exit(site_case.main(__doc__.splitlines()[0],
                            [("--baseconv", "the baseconv program to compare with")]))
