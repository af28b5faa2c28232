"""What the page's end-to-end tests share: one headless chromium per test class, the checks after
every test (no error in the console, nothing loaded from another host), the viewport of a phone or
a desktop, and the accessibility tree as chromium gives it to a screen reader."""

import argparse
import sys
import unittest

import browser

PHONE = (390, 844)
DESKTOP = (1280, 800)


class SiteTest(unittest.TestCase):
    # The address of the served site and the command line's options, set by main().
    site_url = None
    arguments = None

    @classmethod
    def setUpClass(cls):
        cls._browser = browser.chromium()
        cls.driver = cls._browser.__enter__()

    @classmethod
    def tearDownClass(cls):
        cls._browser.__exit__(None, None, None)

    def setUp(self):
        self.set_viewport(*DESKTOP)

    def tearDown(self):
        errors = [entry["message"] for entry in self.driver.get_log("browser")
                  if entry["level"] == "SEVERE"]
        self.assertEqual(errors, [], "errors in the browser's console")
        # The site loads everything from where it is served.
        if self.driver.current_url.startswith(self.site_url):
            resources = self.driver.execute_script(
                "return performance.getEntriesByType('resource').map(entry => entry.name)")
            self.assertTrue(all(url.startswith(self.site_url) for url in resources), resources)

    def set_viewport(self, width, height):
        """The page's viewport as a phone's (touch, device-width layout) or a desktop's."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1,
            "mobile": (width, height) == PHONE})

    def rect(self, element):
        """An element's box in page coordinates: left, top, width, height."""
        return self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect();"
            "return [r.left + scrollX, r.top + scrollY, r.width, r.height];", element)

    def assert_fits_the_width(self):
        """No horizontal scroll, and no element that shows anything reaches past either side."""
        width, scroll = self.driver.execute_script(
            "return [innerWidth, document.documentElement.scrollWidth]")
        self.assertLessEqual(scroll, width, "the page scrolls sideways")
        outside = self.driver.execute_script("""
            return [...document.body.querySelectorAll('*')].filter(element => {
              const r = element.getBoundingClientRect();
              return r.width > 0 && r.height > 0 && (r.left < -0.5 || r.right > innerWidth + 0.5);
            }).map(element => element.outerHTML.slice(0, 80));""")
        self.assertEqual(outside, [], "elements off the sides of the screen")

    def accessible(self, selector):
        """Chromium's accessibility node of the element, with its ancestors: (role, name) pairs,
        the element's own first."""
        document = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})
        found = self.driver.execute_cdp_cmd("DOM.querySelector", {
            "nodeId": document["root"]["nodeId"], "selector": selector})
        tree = self.driver.execute_cdp_cmd("Accessibility.getPartialAXTree", {
            "nodeId": found["nodeId"], "fetchRelatives": True})
        nodes = {node["nodeId"]: node for node in tree["nodes"]}
        own = next(node for node in tree["nodes"]
                   if node.get("backendDOMNodeId") is not None and not node.get("ignored")
                   and node.get("backendDOMNodeId") == self._backend_id(found["nodeId"]))
        chain = []
        node = own
        while node is not None:
            if not node.get("ignored"):
                chain.append((node.get("role", {}).get("value"),
                              node.get("name", {}).get("value", "")))
            node = nodes.get(node.get("parentId"))
        return chain

    def _backend_id(self, node_id):
        described = self.driver.execute_cdp_cmd("DOM.describeNode", {"nodeId": node_id})
        return described["node"]["backendNodeId"]


def main(description, options=()):
    """Serves the site named on the command line and runs the calling module's tests in chromium;
    returns the exit status. options: (flag, help) pairs of further options, whose values the
    tests find in SiteTest.arguments."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("site_dir")
    for flag, help_text in options:
        parser.add_argument(flag, help=help_text)
    arguments, rest = parser.parse_known_args()
    SiteTest.arguments = arguments
    with browser.serve(arguments.site_dir) as url:
        SiteTest.site_url = url
        program = unittest.main(module="__main__", argv=[sys.argv[0]] + rest, exit=False,
                                verbosity=2)
    return 0 if program.result.wasSuccessful() else 1
