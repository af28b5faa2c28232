"""The page end to end: the built site served on a local port, Debian's headless chromium driven
by Selenium, a user's clicks and keys. Every test fails on an error in the browser's console.

Usage: page_test.py SITE_DIR [--screenshot PNG] [unittest options]
"""

import argparse
import base64
import sys
import unittest
import urllib.request

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import browser

TITLE = "Vantor's Base Converter 2.0"
SYMBOL_TABLE = "Symbol Table"
INSTRUCTIONS = "Instructions Kaz Version 2.0 9/2004"
FULL_RESULT = "Full Result"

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

SITE_URL = None


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls._browser = browser.chromium()
        cls.driver = cls._browser.__enter__()

    @classmethod
    def tearDownClass(cls):
        cls._browser.__exit__(None, None, None)

    def setUp(self):
        self.driver.get(SITE_URL)
        WebDriverWait(self.driver, 20).until(
            lambda driver: driver.find_elements(By.CSS_SELECTOR, "[data-control=g_exactnessBox]"))

    def tearDown(self):
        errors = [entry["message"] for entry in self.driver.get_log("browser")
                  if entry["level"] == "SEVERE"]
        self.assertEqual(errors, [], "errors in the browser's console")
        # The site loads everything from where it is served.
        resources = self.driver.execute_script(
            "return performance.getEntriesByType('resource').map(entry => entry.name)")
        self.assertTrue(all(url.startswith(SITE_URL) for url in resources), resources)

    # Helpers: controls by element name, their texts and marks, the open message boxes.
    def control(self, name):
        return self.driver.find_element(By.CSS_SELECTOR, "[data-control=%s]" % name)

    def value(self, name):
        return self.control(name).get_property("value")

    def text(self, name):
        return self.control(name).get_property("textContent")

    def checked(self, name):
        return self.control(name).find_element(By.TAG_NAME, "input").is_selected()

    def boxes(self, title=None):
        selector = "dialog[open]" + ("[data-title='%s']" % title if title else "")
        return self.driver.find_elements(By.CSS_SELECTOR, selector)

    def box_text(self, box):
        return box.find_element(By.TAG_NAME, "pre").get_property("textContent")

    def rect(self, element):
        return self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect();"
            "return [r.left + scrollX, r.top + scrollY, r.width, r.height];", element)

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
        with urllib.request.urlopen(SITE_URL) as response:  # the title while the page loads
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
                    else element.get_property("textContent")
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

        # The box takes at most 79 characters, and each keystroke converts all it holds.
        self.control("g_inputBox").send_keys(" " * 70 + "5" * 10)
        self.assertEqual(self.value("g_inputBox"), "0.1" + " " * 70 + "5" * 6)
        self.assertEqual(self.value("g_outputBox"), ".27D27C393682730C")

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
        self.control("ID_SYMBOL_TABLE").click()
        self.assertEqual(len(self.boxes()), 3)

        # No box covers the window.
        wx, wy, ww, wh = self.rect(self.driver.find_element(By.CSS_SELECTOR, ".window"))
        for box in self.boxes():
            x, y, w, h = self.rect(box)
            self.assertTrue(x >= wx + ww or y >= wy + wh or x + w <= wx or y + h <= wy,
                            box.get_attribute("data-title"))

        # Each box closes on its own.
        symbols.find_element(By.TAG_NAME, "button").click()
        self.assertEqual(len(self.boxes(SYMBOL_TABLE)), 1)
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


def take_screenshot(path):
    """The page converting 0.1 from decimal to hexadecimal, the symbol table open beside it."""
    with browser.chromium() as driver:
        driver.get(SITE_URL)
        WebDriverWait(driver, 20).until(
            lambda d: d.find_elements(By.CSS_SELECTOR, "[data-control=g_inputBox]"))
        driver.find_element(By.CSS_SELECTOR, "[data-control=g_inputBox]").send_keys("0.1")
        driver.find_element(By.CSS_SELECTOR, "[data-control=ID_SYMBOL_TABLE]").click()
        # The window and the box with the desk's margin around them, not the empty rest.
        clip = driver.execute_script(
            "const rects = [...document.querySelectorAll('.window, dialog[open]')]"
            "    .map(element => element.getBoundingClientRect());"
            "const margin = 16;"
            "const right = Math.max(...rects.map(r => r.right)) + margin;"
            "const bottom = Math.max(...rects.map(r => r.bottom)) + margin;"
            "return {x: 0, y: 0, width: right, height: bottom, scale: 1};")
        shot = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png", "clip": clip})
        with open(path, "wb") as file:
            file.write(base64.b64decode(shot["data"]))


def main():
    global SITE_URL
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site_dir")
    parser.add_argument("--screenshot", metavar="PNG")
    arguments, rest = parser.parse_known_args()
    with browser.serve(arguments.site_dir) as url:
        SITE_URL = url
        program = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2)
        if not program.result.wasSuccessful():
            return 1
        if arguments.screenshot:
            take_screenshot(arguments.screenshot)
    return 0


if __name__ == "__main__":
    sys.exit(main())
