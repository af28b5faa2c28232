"""The window view end to end: the built site served on a local port, Debian's headless chromium
driven by Selenium, a user's clicks and keys. Every test fails on an error in the browser's
console.

Usage: page_test.py SITE_DIR [unittest options]
"""

import os
import sys
import urllib.parse
import urllib.request

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import site_case
from site_case import DESKTOP, PHONE

TITLE = "Vantor's Base Converter 2.0"
SYMBOL_TABLE = "Symbol Table"
INSTRUCTIONS = "Instructions Kaz Version 2.0 9/2004"
FULL_RESULT = "Full Result"
TOO_LONG = "At most 79 characters; use baseconv or the exact view for longer numbers."

# The window's controls: element name, text, x, y, width, height in the client area.
CONTROLS = [
    ("ID_SYMBOL_TABLE", "Symbol Table", 45, 185, 100, 20),
    ("ID_INSTRUCTIONS", "Instructions", 300, 185, 100, 20),
    ("ID_GROUP", "Input", 5, 5, 215, 170),
    ("g_inBinary", "Binary", 10, 30, 200, 20),
    ("g_inOctal", "Octal", 10, 50, 200, 20),
    ("g_inDecimal", "Decimal", 10, 70, 200, 20),
    ("g_inHexadecimal", "Hexadecimal", 10, 90, 200, 20),
    ("g_inOther", "Other", 10, 110, 60, 20),
    ("g_inOtherBaseBox", "32", 70, 110, 20, 20),
    ("ID_GROUP", "Output", 225, 5, 215, 170),
    ("g_outBinary", "Binary", 230, 30, 200, 20),
    ("g_outOctal", "Octal", 230, 50, 200, 20),
    ("g_outDecimal", "Decimal", 230, 70, 200, 20),
    ("g_outHexadecimal", "Hexadecimal", 230, 90, 200, 20),
    ("g_outOther", "Other", 230, 110, 60, 20),
    ("g_outOtherBaseBox", "64", 290, 110, 20, 20),
    ("g_inputBox", "", 10, 140, 200, 20),
    ("g_outputBox", "", 230, 140, 195, 20),
    ("g_scrollButton", "", 405, 115, 20, 20),
    ("g_exactnessBox", "", 380, 115, 20, 20),
]
RADIO_BUTTONS = [name for name, *_ in CONTROLS if name.startswith(("g_in", "g_out"))
                 and not name.endswith("Box")]

class PageTest(site_case.SiteTest):
    def setUp(self):
        super().setUp()
        self.open_window()

    def open_window(self):
        self.driver.get(self.site_url + "window.html")
        WebDriverWait(self.driver, 20).until(
            lambda driver: driver.find_elements(By.CSS_SELECTOR, "[data-control=g_exactnessBox]"))

    # Helpers: controls by element name, their texts and marks, the open message boxes.
    def control(self, name):
        return self.driver.find_element(By.CSS_SELECTOR, "[data-control=%s]" % name)

    def value(self, name):
        return self.control(name).get_property("value")

    def text(self, name):
        return self.caption(self.control(name))

    def caption(self, element):
        """What a control shows: the caption of a radio button or group box, else its text."""
        captions = element.find_elements(By.CSS_SELECTOR, ":scope > .caption")
        return (captions[0] if captions else element).get_property("textContent")

    def checked(self, name):
        return self.control(name).find_element(By.TAG_NAME, "input").is_selected()

    def boxes(self, title=None):
        selector = "dialog[open]" + ("[data-title='%s']" % title if title else "")
        return self.driver.find_elements(By.CSS_SELECTOR, selector)

    def box_text(self, box):
        return box.find_element(By.TAG_NAME, "pre").get_property("textContent")

    def press(self, *keys, control=False):
        actions = ActionChains(self.driver)
        if control:
            actions.key_down(Keys.CONTROL)
        actions.send_keys(*keys)
        if control:
            actions.key_up(Keys.CONTROL)
        actions.perform()

    def copy_to_clipboard(self, text):
        """Puts text on the clipboard the way a user does: selected in a text area, Ctrl+C."""
        self.driver.execute_script(
            "const area = document.createElement('textarea'); area.id = 'scratch';"
            "area.value = arguments[0]; document.body.append(area); area.select();", text)
        self.press("c", control=True)
        self.driver.execute_script("document.getElementById('scratch').remove()")

    def test_starts_with_the_table_layout_and_state(self):
        self.assertEqual(self.driver.title, TITLE)
        # The title while the page loads.
        with urllib.request.urlopen(self.site_url + "window.html") as response:
            self.assertIn("<title>%s</title>" % TITLE, response.read().decode())

        client = self.driver.find_element(By.CSS_SELECTOR, ".client")
        left, top, width, height = self.rect(client)
        self.assertEqual((width, height), (449, 225))
        self.assertEqual(client.value_of_css_property("background-color"),
                         "rgba(255, 255, 198, 1)")
        window = self.driver.find_element(By.CSS_SELECTOR, ".window")
        self.assertEqual(self.rect(window)[2:], [455, 250])

        elements = self.driver.find_elements(By.CSS_SELECTOR, "[data-control]")
        self.assertEqual([element.get_attribute("data-control") for element in elements],
                         [name for name, *_ in CONTROLS])
        for element, (name, text, x, y, w, h) in zip(elements, CONTROLS):
            with self.subTest(control=name, text=text):
                self.assertEqual(self.rect(element), [left + x, top + y, w, h])
                self.assertTrue(element.is_displayed())
                shown = element.get_property("value") if element.tag_name == "input" \
                    else self.caption(element)
                self.assertEqual(shown, text)
                if name in RADIO_BUTTONS:
                    self.assertEqual(self.checked(name), name in ("g_inDecimal",
                                                                  "g_outHexadecimal"))

        self.assertTrue(self.control("g_outputBox").get_property("readOnly"))
        self.assertFalse(self.control("g_inputBox").get_property("readOnly"))
        self.assertEqual(self.control("g_inputBox").get_property("maxLength"), 79)
        for name in ("g_inputBox", "g_outputBox", "g_inOtherBaseBox", "g_exactnessBox"):
            self.assertEqual(self.control(name).value_of_css_property("text-align"), "right")

        # The other-base boxes take digits only, typed or pasted.
        self.control("g_inOtherBaseBox").send_keys("a-1")
        self.assertEqual(self.value("g_inOtherBaseBox"), "321")
        self.copy_to_clipboard("4x")
        self.control("g_inOtherBaseBox").click()
        self.press("v", control=True)
        self.assertEqual(self.value("g_inOtherBaseBox"), "321")

    def test_typing_converts_at_once(self):
        self.control("g_inputBox").send_keys("0.1")
        self.assertEqual(self.value("g_outputBox"), ".1999999999999999")
        self.assertEqual(self.text("g_exactnessBox"), "NE")
        self.assertEqual(self.text("g_scrollButton"), "")

        # "E" only for a result that reads back as the input's value, however short it is.
        self.control("g_inputBox").clear()
        self.control("g_inputBox").send_keys("1.381785703689")
        self.assertEqual(self.value("g_outputBox"), "1.61BCB5376CB2B")
        self.assertEqual(self.text("g_exactnessBox"), "NE")
        self.control("g_inputBox").clear()
        self.control("g_inputBox").send_keys("0.1")

        # The box takes at most 79 characters, and each keystroke converts all it holds; the
        # keys beyond are refused, and the output box says why.
        self.control("g_inputBox").send_keys(" " * 70 + "5" * 6)
        self.assertEqual(self.value("g_outputBox"), ".27D27C393682730C")
        self.control("g_inputBox").send_keys("5" * 4)
        self.assertEqual(self.value("g_inputBox"), "0.1" + " " * 70 + "5" * 6)
        self.assertEqual(self.value("g_outputBox"), TOO_LONG)

    def test_binary_output_shows_the_scroll_indicator(self):
        self.control("g_inputBox").send_keys("0.1")
        self.control("g_outBinary").click()
        result = self.value("g_outputBox")
        self.assertEqual(len(result), 65)
        self.assertTrue(result.startswith(".0001100110011"))
        self.assertEqual(self.text("g_scrollButton"), "S")
        self.assertEqual([name for name in RADIO_BUTTONS if self.checked(name)],
                         ["g_inDecimal", "g_outBinary"])

        # A click on the marked button keeps the mark: the buttons are not toggles.
        self.control("g_outBinary").click()
        self.assertTrue(self.checked("g_outBinary"))
        # A click on the caption counts like one on the mark.
        self.control("g_outOctal").find_element(By.TAG_NAME, "span").click()
        self.assertEqual([name for name in RADIO_BUTTONS if self.checked(name)],
                         ["g_inDecimal", "g_outOctal"])
        self.assertEqual(self.value("g_outputBox"), ".0631463146314631463146")

    def test_other_bases_follow_their_boxes(self):
        self.control("g_inputBox").send_keys("V.G")
        self.assertEqual(self.value("g_outputBox"), "'digit' V too big for base 10 ")
        self.control("g_inOther").click()
        self.assertEqual([name for name in RADIO_BUTTONS if self.checked(name)],
                         ["g_inOther", "g_outHexadecimal"])
        self.assertEqual(self.value("g_outputBox"), "1F.8")
        self.assertEqual(self.text("g_exactnessBox"), "E")

        self.control("g_inOtherBaseBox").send_keys("2")
        self.assertEqual(self.value("g_outputBox"), "Out of range base.")
        self.assertEqual(self.text("g_exactnessBox"), "E")
        self.control("g_inOtherBaseBox").send_keys(Keys.BACKSPACE)
        self.assertEqual(self.value("g_outputBox"), "1F.8")

        # The output box's base counts only once its "Other" is chosen.
        self.control("g_outOtherBaseBox").send_keys(Keys.BACKSPACE)
        self.assertEqual(self.value("g_outputBox"), "1F.8")
        self.control("g_outOther").click()
        self.assertEqual(self.value("g_outputBox"), "51.3")
        self.control("g_outOtherBaseBox").send_keys("4")
        self.assertEqual(self.value("g_outputBox"), "V.W")

    def test_full_result_converts_the_whole_input(self):
        self.control("g_inputBox").send_keys("0.1" + " " * 21 + "250000")
        self.assertEqual(self.value("g_outputBox"), ".2")
        self.assertEqual(self.text("g_exactnessBox"), "E")

        self.control("g_scrollButton").click()
        [box] = self.boxes(FULL_RESULT)
        self.assertEqual(box.find_element(By.TAG_NAME, "header").text, FULL_RESULT)
        self.assertEqual(self.box_text(box), ".2")
        self.assertEqual(self.text("g_exactnessBox"), "E")
        self.assertEqual(self.value("g_outputBox"), ".2")
        box.find_element(By.TAG_NAME, "button").click()
        self.assertEqual(self.boxes(), [])

    def test_information_boxes_open_beside_the_window_which_stays_usable(self):
        self.control("ID_SYMBOL_TABLE").click()
        self.control("ID_INSTRUCTIONS").click()
        [symbols] = self.boxes(SYMBOL_TABLE)
        [instructions] = self.boxes(INSTRUCTIONS)
        self.assertEqual(symbols.find_element(By.TAG_NAME, "header").text, SYMBOL_TABLE)
        self.assertEqual(instructions.find_element(By.TAG_NAME, "header").text, INSTRUCTIONS)
        symbol_text = self.box_text(symbols)
        self.assertEqual(len(symbol_text), 329)
        self.assertTrue(symbol_text.startswith("0-0\t10-A\t20-K\t30-U\t40-_\t50-i\t60-s\n"))
        self.assertTrue(symbol_text.endswith("\n9-9\t19-J\t29-T\t39-^\t49-h\t59-r"))
        instruction_text = self.box_text(instructions)
        self.assertEqual(len(instruction_text.split("\n")), 31)
        self.assertTrue(instruction_text.startswith("INSTRUCTIONS\n\nVantor's"))

        # Both boxes open and not modal; the window still converts, and a third box opens.
        self.assertFalse(self.driver.execute_script(
            "return [...document.querySelectorAll('dialog')].some(box => box.matches(':modal'))"))
        self.control("g_inputBox").send_keys("255")
        self.assertEqual(self.value("g_outputBox"), "FF")
        self.control("g_scrollButton").click()
        self.assertEqual(len(self.boxes()), 3)

        # A box already open comes first, with the focus on its button, instead of a second one;
        # the full result takes the new conversion.
        self.control("ID_SYMBOL_TABLE").click()
        self.assertEqual([box.get_attribute("data-title") for box in self.boxes()],
                         [SYMBOL_TABLE, FULL_RESULT, INSTRUCTIONS])
        self.assertEqual(self.driver.switch_to.active_element,
                         symbols.find_element(By.TAG_NAME, "button"))
        self.control("g_inputBox").send_keys("0")
        self.control("g_scrollButton").click()
        [full] = self.boxes(FULL_RESULT)
        self.assertEqual(self.box_text(full), "9F6")
        self.assertEqual(len(self.boxes()), 3)

        # No box covers the window.
        wx, wy, ww, wh = self.rect(self.driver.find_element(By.CSS_SELECTOR, ".window"))
        for box in self.boxes():
            x, y, w, h = self.rect(box)
            self.assertTrue(x >= wx + ww or y >= wy + wh or x + w <= wx or y + h <= wy,
                            box.get_attribute("data-title"))

        # Each box closes on its own.
        symbols.find_element(By.TAG_NAME, "button").click()
        self.assertEqual(len(self.boxes(SYMBOL_TABLE)), 0)
        self.assertEqual(len(self.boxes()), 2)

    def test_texts_cross_as_latin1(self):
        self.control("g_inputBox").send_keys("1\u00e9")
        self.assertEqual(self.value("g_inputBox"), "1\u00e9")
        self.assertIn("\u00e9", self.value("g_outputBox"))
        # Beyond Latin-1 a character reaches the converter as '?', which no base takes.
        self.control("g_inputBox").clear()
        self.control("g_inputBox").send_keys("1\u20ac")
        self.assertEqual(self.value("g_outputBox"), "'digit' ? too big for base 10 ")

    def test_box_texts_copy_and_a_paste_keeps_its_first_line(self):
        self.control("g_inputBox").send_keys("255")
        self.control("g_outputBox").click()
        self.press("a", control=True)
        self.press("c", control=True)
        self.control("g_inputBox").click()
        self.press("a", control=True)
        self.press("v", control=True)
        self.assertEqual(self.value("g_inputBox"), "FF")

        self.copy_to_clipboard("12\n34")
        self.control("g_inputBox").click()
        self.press("a", control=True)
        self.press("v", control=True)
        self.assertEqual(self.value("g_inputBox"), "12")
        self.assertEqual(self.value("g_outputBox"), "C")

        # A message box's text can be selected and copied whole.
        self.control("g_scrollButton").click()
        [box] = self.boxes(FULL_RESULT)
        self.driver.execute_script(
            "getSelection().selectAllChildren(arguments[0].querySelector('pre'))", box)
        self.press("c", control=True)
        self.control("g_inputBox").click()
        self.press("a", control=True)
        self.press("v", control=True)
        self.assertEqual(self.value("g_inputBox"), "C")


    def test_arrow_keys_stay_in_their_panel(self):
        self.control("g_inputBox").send_keys("255")
        self.control("g_outBinary").click()
        self.assertEqual(self.value("g_outputBox"), "11111111")

        # From the first button of the output panel, up goes round to its last: Other (64).
        self.press(Keys.ARROW_UP)
        self.assertEqual([name for name in RADIO_BUTTONS if self.checked(name)],
                         ["g_inDecimal", "g_outOther"])
        self.assertEqual(self.value("g_outputBox"), "3v")
        self.press(Keys.ARROW_DOWN)
        self.assertEqual([name for name in RADIO_BUTTONS if self.checked(name)],
                         ["g_inDecimal", "g_outBinary"])
        self.assertEqual(self.value("g_outputBox"), "11111111")

        # In the input panel the keys choose the input base alone.
        self.control("g_inDecimal").click()
        self.press(Keys.ARROW_DOWN)
        self.assertEqual([name for name in RADIO_BUTTONS if self.checked(name)],
                         ["g_inHexadecimal", "g_outBinary"])
        self.assertEqual(self.value("g_outputBox"), "1001010101")

    def test_window_scales_to_a_phone_keeping_its_layout(self):
        for viewport in (PHONE, DESKTOP):
            with self.subTest(viewport=viewport):
                self.set_viewport(*viewport)
                self.open_window()
                self.control("ID_INSTRUCTIONS").click()
                self.control("ID_SYMBOL_TABLE").click()
                self.assert_fits_the_width()

                window = self.driver.find_element(By.CSS_SELECTOR, ".window")
                left, top, width, height = self.rect(window)
                scale = width / 455
                self.assertAlmostEqual(height, 250 * scale, delta=0.01)
                self.assertEqual(scale == 1, viewport == DESKTOP)
                client = self.rect(self.driver.find_element(By.CSS_SELECTOR, ".client"))
                elements = self.driver.find_elements(By.CSS_SELECTOR, "[data-control]")
                for element, (name, _, x, y, w, h) in zip(elements, CONTROLS):
                    expected = [client[0] + x * scale, client[1] + y * scale, w * scale,
                                h * scale]
                    for got, want in zip(self.rect(element), expected):
                        self.assertAlmostEqual(got, want, delta=0.1, msg=name)

                # The scaled window still converts and its boxes open below it.
                self.control("g_inputBox").send_keys("0.5")
                self.assertEqual(self.value("g_outputBox"), ".8")
                if viewport == PHONE:
                    for box in self.boxes():
                        self.assertGreaterEqual(self.rect(box)[1], top + height)

    def test_boxes_and_indicators_have_accessible_names(self):
        self.control("g_inputBox").send_keys("0.1")
        self.control("g_outBinary").click()
        names = [
            ("g_inputBox", ("textbox", "Input number")),
            ("g_outputBox", ("textbox", "Output number")),
            ("g_inOtherBaseBox", ("textbox", "Other input base")),
            ("g_outOtherBaseBox", ("textbox", "Other output base")),
            ("g_exactnessBox", ("status", "Exactness NE")),
            ("g_scrollButton", ("button", "Full result S")),
        ]
        for name, expected in names:
            with self.subTest(control=name):
                self.assertEqual(self.accessible("[data-control=%s]" % name)[0], expected)

        # Each panel's radio buttons are heard in its group, once each.
        for name in RADIO_BUTTONS:
            with self.subTest(control=name):
                chain = self.accessible("[data-control=%s] input" % name)
                self.assertEqual(chain[0], ("radio", self.text(name)))
                group = ("group", "Input" if name.startswith("g_in") else "Output")
                self.assertIn(group, chain)
        radio_names = self.driver.execute_script(
            "return [...document.querySelectorAll('input[type=radio]')].map(r => r.name)")
        self.assertEqual(radio_names, ["inputBase"] * 5 + ["outputBase"] * 5)

    def focused_control(self):
        return self.driver.execute_script(
            "const e = document.activeElement.closest('[data-control]');"
            "return e ? e.dataset.control : document.activeElement.textContent.trim()")

    def test_the_keyboard_starts_in_the_input_box(self):
        self.assertEqual(self.focused_control(), "g_inputBox")
        self.press("ff")
        self.assertEqual(self.value("g_outputBox"), "'digit' F too big for base 10 ")
        self.press(Keys.BACKSPACE, Keys.BACKSPACE, "255")
        self.assertEqual(self.value("g_outputBox"), "FF")

        # The Tab order is the page's own: the views, the two buttons, each panel's marked
        # button and its other-base box, then the input box, the output box and the small
        # button; the input box is the ninth stop.
        backwards = []
        for _ in range(8):
            self.press_shift_tab()
            backwards.append(self.focused_control())
        self.assertEqual(backwards[::-1], ["Exact", "Window", "ID_SYMBOL_TABLE", "ID_INSTRUCTIONS",
                                           "g_inDecimal", "g_inOtherBaseBox", "g_outHexadecimal",
                                           "g_outOtherBaseBox"])
        forwards = []
        for _ in range(10):
            self.press(Keys.TAB)
            forwards.append(self.focused_control())
        self.assertEqual(forwards, backwards[-2::-1] + ["g_inputBox", "g_outputBox",
                                                       "g_scrollButton"])

    def paste_into_input(self, text, start=0, end=None):
        """Pastes text over the input box's characters from start to end (default: all)."""
        self.copy_to_clipboard(text)
        self.driver.execute_script(
            "const [box, start, end] = arguments; box.focus();"
            "box.setSelectionRange(start, end === null ? box.value.length : end)",
            self.control("g_inputBox"), start, end)
        self.press("v", control=True)

    def press_shift_tab(self):
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(
            Keys.SHIFT).perform()

    def test_input_beyond_79_characters_is_refused_and_said(self):
        # 40 ones, a point, 38 zeros and a one: 80 characters, whose first 79 alone are an exact
        # binary number.
        long_number = "1" * 40 + "." + "0" * 38 + "1"
        self.control("g_inBinary").click()
        self.control("g_outDecimal").click()
        self.paste_into_input(long_number[:79])
        self.assertEqual(self.value("g_outputBox"), "1099511627775.")
        self.assertEqual(self.text("g_exactnessBox"), "E")

        # Pasted over all of it, typed at its end, pasted at its end, or a first line too long
        # for the box: each change is refused whole, and the box keeps what it held.
        changes = [
            ("paste over all", lambda: self.paste_into_input(long_number)),
            ("type a key", lambda: self.control("g_inputBox").send_keys(Keys.END, "1")),
            ("paste at the end", lambda: self.paste_into_input("1", 79, 79)),
            ("paste two lines", lambda: self.paste_into_input(long_number + "\n1")),
        ]
        for name, change in changes:
            with self.subTest(change=name):
                change()
                self.assertEqual(self.value("g_inputBox"), long_number[:79])
                self.assertEqual(self.value("g_outputBox"), TOO_LONG)
                self.assertEqual(self.text("g_exactnessBox"), "")
                self.assertEqual(self.text("g_scrollButton"), "")
                # The next change that fits converts again.
                self.control("g_inputBox").send_keys(Keys.END, Keys.BACKSPACE)
                self.assertEqual(self.value("g_outputBox"), "1099511627775.")
                self.control("g_inputBox").send_keys("0")
                self.assertEqual(self.text("g_exactnessBox"), "E")

        # A paste that replaces a selection is measured by what the box then holds.
        self.paste_into_input("1", 78, 79)
        self.assertEqual(self.value("g_inputBox"), long_number[:78] + "1")
        self.assertEqual(self.value("g_outputBox"), "1099511627775.0000000000036379788")

        # The other-base boxes have no limit of their own to say.
        self.control("g_inOtherBaseBox").send_keys("9" * 100)
        self.assertEqual(self.value("g_inOtherBaseBox"), "32" + "9" * 100)

    def test_a_number_beyond_the_window_is_offered_to_the_exact_view(self):
        offer = self.driver.find_element(By.CSS_SELECTOR, ".exact-offer")
        self.assertFalse(offer.is_displayed())
        self.assertEqual(offer.get_attribute("role"), "status")
        # 19 digits, and 18 digits written in base 53, whose 10 places are too few.
        self.control("g_inputBox").send_keys("1234567890123456789")
        self.assertEqual(self.value("g_outputBox"), "Integer or fraction too big.")
        link = offer.find_element(By.TAG_NAME, "a")
        self.assertTrue(link.is_displayed())
        self.assertGreaterEqual(self.rect(link)[3], 24)
        self.assertEqual(urllib.parse.urlsplit(link.get_attribute("href")).fragment,
                         "from=10&to=16&n=1234567890123456789")
        self.control("g_inputBox").send_keys(Keys.BACKSPACE)
        self.assertFalse(offer.is_displayed())
        self.control("g_outOtherBaseBox").clear()
        self.control("g_outOtherBaseBox").send_keys("53")
        self.control("g_outOther").click()
        self.control("g_inputBox").clear()
        self.control("g_inputBox").send_keys("9" * 18)
        self.assertEqual(self.value("g_outputBox"), "Number too large for base 53 ")
        self.assertEqual(urllib.parse.urlsplit(offer.find_element(
            By.TAG_NAME, "a").get_attribute("href")).fragment, "from=10&to=53&n=" + "9" * 18)

        # The number goes whole, its spaces and point included, and the exact view converts it.
        self.control("g_inOther").click()
        self.control("g_inputBox").clear()
        self.control("g_inputBox").send_keys("vvvv vvvv vvvv vvvv.1")
        self.assertEqual(self.value("g_outputBox"), "Integer or fraction too big.")
        offer.find_element(By.TAG_NAME, "a").click()
        WebDriverWait(self.driver, 20).until(lambda driver: driver.find_elements(
            By.CSS_SELECTOR, "#results .result-digits"))
        self.assertEqual(urllib.parse.urlsplit(self.driver.current_url).path, "/")
        self.assertEqual(self.driver.find_element(By.ID, "number").get_property("value"),
                         "vvvv vvvv vvvv vvvv.1")
        self.assertEqual(self.driver.find_element(By.ID, "from").get_property("value"), "32")
        self.assertEqual(self.driver.find_element(By.ID, "to").get_property("value"), "53")
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, ".result-digits").text,
                         "eMeERVZbQg\\cgg.(1Y`LS8Eg)")

    def test_no_two_symbols_of_the_symbol_table_touch(self):
        # The ink of each symbol from the font's own measures (canvas text metrics), placed on
        # the line the page drew it on: between a line and the next, and between neighbours in a
        # line, at least 3 px of nothing.
        for viewport in (PHONE, DESKTOP):
            with self.subTest(viewport=viewport):
                self.set_viewport(*viewport)
                self.open_window()
                self.control("ID_SYMBOL_TABLE").click()
                [box] = self.boxes(SYMBOL_TABLE)
                vertical, horizontal = self.driver.execute_script("""
                    const pre = arguments[0].querySelector('pre');
                    const text = pre.firstChild;
                    const pen = document.createElement('canvas').getContext('2d');
                    pen.font = getComputedStyle(pre).font;
                    const range = document.createRange();
                    // Each character's box, as drawn, and its ink above and below the baseline.
                    const glyphs = [];
                    for (let i = 0; i < text.length; ++i) {
                      if (/\\s/.test(text.data[i]))
                        continue;
                      range.setStart(text, i);
                      range.setEnd(text, i + 1);
                      const box = range.getBoundingClientRect();
                      const ink = pen.measureText(text.data[i]);
                      glyphs.push({c: text.data[i], top: box.top, left: box.left,
                                   right: box.right, up: ink.actualBoundingBoxAscent,
                                   down: ink.actualBoundingBoxDescent});
                    }
                    const tops = [...new Set(glyphs.map((g) => g.top))].sort((a, b) => a - b);
                    let vertical = Infinity, horizontal = Infinity;
                    for (const a of glyphs) {
                      for (const b of glyphs) {
                        const line = tops.indexOf(b.top) - tops.indexOf(a.top);
                        const overlap = a.left < b.right && b.left < a.right;
                        if (line === 1 && overlap)
                          vertical = Math.min(vertical, b.top - b.up - (a.top + a.down));
                      }
                    }
                    // Neighbouring entries of a line: their boxes, with the tab between them.
                    for (const line of pre.textContent.split('\\n').keys()) {
                      const row = glyphs.filter((g) => g.top === tops[line]);
                      for (let i = 1; i < row.length; ++i)
                        if (row[i].left - row[i - 1].right > 1)
                          horizontal = Math.min(horizontal, row[i].left - row[i - 1].right);
                    }
                    return [vertical, horizontal];""", box)
                self.assertGreaterEqual(vertical, 3)
                self.assertGreaterEqual(horizontal, 3)
                self.assert_fits_the_width()

    def test_opened_from_a_file_says_how_to_serve_it(self):
        site = os.path.abspath(self.arguments.site_dir)
        for page in ("window.html", "index.html"):
            with self.subTest(page=page):
                self.driver.get("file://" + urllib.parse.quote(os.path.join(site, page)))
                note = self.driver.find_element(By.ID, "served-note")
                self.assertTrue(note.is_displayed())
                self.assertIn("scripts/run-web", note.text)
                self.assertIn("build/web/site", note.text)


if __name__ == "__main__":
    sys.exit(site_case.main(__doc__.splitlines()[0]))
