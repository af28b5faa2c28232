"""The site's front door: scripts/run-web as a user runs it, then its address in Debian's headless
chromium. run-web configures and builds the web preset (quick where scripts/test-web has just
built it), then serves the site on the loopback address.

Usage: front_door_test.py SITE_DIR [unittest options]
"""

import os
import re
import signal
import socket
import subprocess
import sys
import time

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

import site_case

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RUN_WEB = os.path.join(ROOT, "scripts", "run-web")
SERVE_SITE = os.path.join(ROOT, "scripts", "serve-site")
SERVING = re.compile(r"^run-web: serving \S+ at (http://127\.0\.0\.1:(\d+)/) ")
# A configure from nothing fetches and builds GMP: minutes, not hours.
START_SECONDS = 1800


class Server:
    """A serving program started in its own session, its output read line by line."""

    def __init__(self, *command):
        self.process = subprocess.Popen(command, cwd=ROOT, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                        text=True, start_new_session=True)
        self.lines = []

    def address(self):
        """Reads until the program says where it serves: (address, port)."""
        deadline = time.monotonic() + START_SECONDS
        for line in self.process.stdout:
            self.lines.append(line.rstrip("\n"))
            found = SERVING.match(line)
            if found:
                return found.group(1), int(found.group(2))
            if time.monotonic() > deadline:
                break
        raise AssertionError("no address in:\n" + "\n".join(self.lines))

    def interrupt(self):
        """Ctrl+C: the program's status and what it wrote after the address."""
        self.process.send_signal(signal.SIGINT)
        rest, _ = self.process.communicate(timeout=60)
        return self.process.returncode, rest


def held_port():
    """A socket listening on a free loopback port, which nobody else can then serve."""
    holder = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    holder.bind(("127.0.0.1", 0))
    holder.listen(1)
    return holder


class FrontDoorTest(site_case.SiteTest):
    def test_a_port_it_cannot_serve_is_said_in_one_line_before_any_build(self):
        with held_port() as holder:
            port = holder.getsockname()[1]
            cases = [
                ([str(port)], 1, "run-web: port %d is in use; name a free one" % port),
                (["x1"], 2, "run-web: 'x1' is not a port (1 to 65535)"),
                (["70000"], 2, "run-web: '70000' is not a port (1 to 65535)"),
                (["8000", "8001"], 2, "usage: scripts/run-web [PORT]"),
            ]
            for arguments, status, line in cases:
                with self.subTest(arguments=arguments):
                    done = subprocess.run([RUN_WEB] + arguments, cwd=ROOT, capture_output=True,
                                          text=True, stdin=subprocess.DEVNULL, timeout=60)
                    self.assertEqual(done.returncode, status)
                    self.assertEqual(done.stdout, "")
                    self.assertEqual(done.stderr.splitlines(), [done.stderr.splitlines()[0]])
                    self.assertTrue(done.stderr.startswith(line), done.stderr)

    def test_serves_the_exact_view_first_and_the_window_one_tab_away(self):
        server = Server(RUN_WEB)
        try:
            address, port = server.address()
            # It said what it did before serving.
            steps = [line for line in server.lines if line.startswith("run-web: ")]
            self.assertTrue(steps[1].startswith("run-web: configuring build/web"), steps)
            self.assertEqual(steps[2], "run-web: building the two views")
            self.assertNotIn("Traceback", "\n".join(server.lines))

            # A second server: on the same port, one line; with no port named, the next free one.
            done = subprocess.run([SERVE_SITE, "build/web/site", str(port)], cwd=ROOT,
                                  capture_output=True, text=True, timeout=60)
            self.assertEqual(done.returncode, 1)
            self.assertEqual(len(done.stderr.splitlines()), 1, done.stderr)
            self.assertIn("port %d is in use" % port, done.stderr)
            second = Server(SERVE_SITE, "build/web/site")
            try:
                self.assertNotEqual(second.address()[1], port)
            finally:
                self.assertEqual(second.interrupt(), (0, ""))  # it served nothing

            # The address opens the exact view, the keyboard in its number; the window view is
            # the next of the views' tabs.
            self.driver.get(address)
            WebDriverWait(self.driver, 20).until(lambda driver: driver.execute_script(
                "return document.getElementById('symbol-list').children.length === 68"))
            self.assertEqual(self.driver.title, "Exact Base Converter")
            self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "number")
            views = self.driver.find_elements(By.CSS_SELECTOR, "nav.views a")
            self.assertEqual([(view.text, view.get_attribute("aria-current")) for view in views],
                             [("Exact", "page"), ("Window", None)])
            views[1].click()
            WebDriverWait(self.driver, 20).until(lambda driver: driver.find_elements(
                By.CSS_SELECTOR, "[data-control=g_inputBox]"))
            self.assertEqual(self.driver.current_url, address + "window.html")
        finally:
            status, rest = server.interrupt()
        # The requests it logged, and no traceback.
        self.assertEqual(status, 0)
        self.assertNotIn("Traceback", rest)


if __name__ == "__main__":
    sys.exit(site_case.main(__doc__.splitlines()[0]))
