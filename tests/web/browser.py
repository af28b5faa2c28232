"""The site served on a free local port and Debian's chromium in headless mode, for the page's
end-to-end test and its keystroke benchmark. Nothing here reaches another host: the server listens
on the loopback address only, and the browser resolves no host name but its own."""

import contextlib
import functools
import http.server
import os
import shutil
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass


@contextlib.contextmanager
def serve(site_dir):
    """Serves site_dir on 127.0.0.1 at a port the system picks; yields the site's address."""
    handler = functools.partial(_QuietHandler, directory=site_dir)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield "http://127.0.0.1:%d/" % server.server_address[1]
    finally:
        server.shutdown()
        server.server_close()
        thread.join()


def _options(profile_dir):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-default-apps", "--disable-extensions",
                     "--disable-domain-reliability", "--no-pings", "--disable-dev-shm-usage",
                     "--window-size=1400,900", "--user-data-dir=" + profile_dir,
                     # Any host name but the loopback address fails to resolve: no request can
                     # leave the machine, whatever the browser would fetch by itself.
                     "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"):
        options.add_argument(argument)
    # Chromium's sandbox needs user namespaces that root cannot use; users keep it.
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return options


@contextlib.contextmanager
def chromium():
    """A headless chromium with a new, empty profile, driven by chromedriver."""
    profile_dir = tempfile.mkdtemp(prefix="baseconverter-chromium-")
    driver = None
    try:
        driver = webdriver.Chrome(service=Service(executable_path=CHROMEDRIVER),
                                  options=_options(profile_dir))
        yield driver
    finally:
        if driver is not None:
            driver.quit()
        shutil.rmtree(profile_dir, ignore_errors=True)
