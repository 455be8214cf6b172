#!/usr/bin/env python3
"""The HTML report in a real browser, as a person opens it from the disk.

Writes a small field, runs `wellrun report --html`, opens the page in
headless Chromium (driven over its DevTools pipe) and checks what a reader
would: the table has a row per well, a click on a column's head sorts the
rows by it (and a second click turns them round), typing in the filter
hides the wells whose names do not hold the text, the field plot and type
curve are shown, nothing is fetched from outside the folder, and the
console holds no error.

    browser.py WELLRUN [SCREENSHOT.png]

SCREENSHOT.png gets the top of the page and SCREENSHOT-table.png the table.
WELLRUN_CHROMIUM names another browser binary.

Exits 77 (a skip, to CTest) with one line saying why only where Chromium
is missing or cannot start.
"""
import json
import math
import os
import select
import subprocess
import sys
import tempfile
import time

CHROMIUM = os.environ.get("WELLRUN_CHROMIUM", "/usr/bin/chromium")
SKIP = 77
WELLS = 9
DEADLINE = time.monotonic() + 90


def skip(reason):
    print("SKIPPED: Chromium cannot start: " + reason)
    sys.exit(SKIP)


def fail(reason):
    print("FAILED: " + reason)
    sys.exit(1)


def write_field(folder):
    """Nine monthly wells, declining, the last of them named with characters
    that mean something in HTML."""
    os.makedirs(os.path.join(folder, "WELLS"))
    names = ["W%d" % i for i in range(1, WELLS)] + ["A&B<I>"]
    paths = []
    for index, name in enumerate(names):
        rows = []
        month, year = 1 + index % 12, 2015 + index // 4
        for k in range(30 + 3 * index):
            gas = (9000 + 700 * index) * math.exp(-0.04 * k) * (1 + 0.05 * math.sin(k + index))
            oil = gas / (800 + 10 * k)
            water = oil * (0.1 + 0.02 * k)
            rows.append('"%d/%d",%d,%.0f,%.1f,%.1f\r\n' % (month, year, 2000 - 5 * k, gas * 30, oil * 30,
                                                          water * 30))
            month += 1
            if month > 12:
                month, year = 1, year + 1
        path = os.path.join(folder, "WELLS", name + ".TXT")
        with open(path, "w", newline="") as well:
            well.write("".join(rows))
        paths.append(path)
    return paths


class Browser:
    """Chromium with its DevTools protocol on two pipes (fd 3 in, fd 4 out)."""

    def __init__(self, profile):
        to_browser_read, self.to_browser = os.pipe()
        self.from_browser, from_browser_write = os.pipe()

        def pipes():
            # Out of the way first, so that neither end lands on the other.
            reading, writing = os.dup(to_browser_read), os.dup(from_browser_write)
            os.dup2(reading, 3)
            os.dup2(writing, 4)
            os.set_inheritable(3, True)
            os.set_inheritable(4, True)

        flags = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--user-data-dir=" + profile, "--remote-debugging-pipe", "--window-size=1280,900",
                 "about:blank"]
        try:
            self.log = open(os.path.join(profile, "..", "chromium.log"), "w+b")
            self.process = subprocess.Popen([CHROMIUM] + flags, close_fds=False, preexec_fn=pipes,
                                            stdout=subprocess.DEVNULL, stderr=self.log)
        except OSError as error:
            skip(str(error))
        os.close(to_browser_read)
        os.close(from_browser_write)
        self.buffer = b""
        self.next_id = 0
        self.events = []

    def close(self):
        try:
            self.send("Browser.close")
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()

    def read_message(self, timeout):
        while b"\0" not in self.buffer:
            ready, _, _ = select.select([self.from_browser], [], [], timeout)
            if not ready:
                return None
            chunk = os.read(self.from_browser, 65536)
            if not chunk:
                raise EOFError("the browser closed its pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def send(self, method, params=None, session=None, timeout=None):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        while True:
            left = DEADLINE - time.monotonic() if timeout is None else timeout
            reply = self.read_message(max(0.1, left))
            if reply is None:
                raise TimeoutError(method + ": no answer")
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError(method + ": " + json.dumps(reply["error"]))
                return reply.get("result", {})
            self.events.append(reply)

    def wait_for(self, method):
        for event in self.events:
            if event.get("method") == method:
                return event
        while time.monotonic() < DEADLINE:
            event = self.read_message(DEADLINE - time.monotonic())
            if event is None:
                break
            self.events.append(event)
            if event.get("method") == method:
                return event
        fail("the page never sent " + method)


def main():
    if len(sys.argv) < 2:
        fail("usage: browser.py WELLRUN [SCREENSHOT.png]")
    wellrun = sys.argv[1]
    screenshot = sys.argv[2] if len(sys.argv) > 2 else None
    if not os.access(CHROMIUM, os.X_OK):
        skip(CHROMIUM + " is not installed (apt-get install chromium)")
    with tempfile.TemporaryDirectory() as work:
        wells = write_field(work)
        folder = os.path.join(work, "REPORT")
        run = subprocess.run([wellrun, "report", "--html", folder, "--units", "field", "--company",
                              "North Field", "--jobs", "2"] + wells, capture_output=True, text=True)
        if run.returncode != 0:
            fail("wellrun report: status %d: %s" % (run.returncode, run.stderr))
        profile = os.path.join(work, "profile")
        os.mkdir(profile)
        browser = Browser(profile)
        try:
            try:
                targets = browser.send("Target.getTargets", timeout=30)
            except (EOFError, TimeoutError) as error:
                browser.log.seek(0)
                reason = browser.log.read().decode(errors="replace").strip().splitlines()
                skip(str(error) + (": " + reason[-1] if reason else ""))
            check_page(browser, targets, folder, screenshot)
        finally:
            browser.close()
    print("the report opened in Chromium: rows, sorting, filter, plots, no request outside, no error")


def check_page(browser, targets, folder, screenshot):
    page = [t for t in targets["targetInfos"] if t["type"] == "page"]
    if not page:
        page = [{"targetId": browser.send("Target.createTarget", {"url": "about:blank"})["targetId"]}]
    session = browser.send("Target.attachToTarget", {"targetId": page[0]["targetId"], "flatten": True})[
        "sessionId"]
    for domain in ("Page", "Runtime", "Log", "Network"):
        browser.send(domain + ".enable", session=session)
    url = "file://" + os.path.join(folder, "index.html")
    browser.send("Page.navigate", {"url": url}, session=session)
    browser.wait_for("Page.loadEventFired")

    def evaluate(expression):
        result = browser.send("Runtime.evaluate", {"expression": expression, "returnByValue": True},
                              session=session)
        if "exceptionDetails" in result:
            fail(expression + ": " + json.dumps(result["exceptionDetails"]))
        return result["result"].get("value")

    rows = evaluate("document.querySelectorAll('#wells tbody tr').length")
    if rows != WELLS:
        fail("the table has %s rows, not %d" % (rows, WELLS))
    names = evaluate("Array.from(document.querySelectorAll('#wells tbody tr td:first-child'))"
                     ".map(c => c.textContent)")
    if "A&B<I>" not in names:
        fail("the well named with markup is not shown as its name: %s" % names)
    if evaluate("document.querySelectorAll('#wells tbody i, #wells tbody b').length") != 0:
        fail("a well's name was taken as markup")

    # Cum gas is the sixth column: once ascending, then descending.
    column = evaluate("Array.from(document.querySelectorAll('#wells th')).findIndex("
                      "h => h.textContent.startsWith('Cum gas'))")
    if column < 0:
        fail("no Cum gas column")
    values = ("Array.from(document.querySelectorAll('#wells tbody tr')).map("
              "r => parseFloat(r.cells[%d].getAttribute('data-value')))" % column)
    evaluate("document.querySelectorAll('#wells th')[%d].click()" % column)
    ascending = evaluate(values)
    if ascending != sorted(ascending):
        fail("a click on Cum gas did not sort the rows up: %s" % ascending)
    if evaluate("document.querySelectorAll('#wells th')[%d].getAttribute('aria-sort')" % column) != "ascending":
        fail("the sorted column is not marked")
    evaluate("document.querySelectorAll('#wells th')[%d].click()" % column)
    descending = evaluate(values)
    if descending != sorted(ascending, reverse=True):
        fail("a second click did not turn the order round: %s" % descending)
    # Well names sort as text.
    evaluate("document.querySelectorAll('#wells th')[0].click()")
    sorted_names = evaluate("Array.from(document.querySelectorAll('#wells tbody tr td:first-child'))"
                            ".map(c => c.textContent)")
    if sorted_names != sorted(names, key=str.lower):
        fail("the names did not sort: %s" % sorted_names)

    evaluate("const f = document.getElementById('filter'); f.value = 'w1';"
             "f.dispatchEvent(new Event('input'))")
    shown = evaluate("Array.from(document.querySelectorAll('#wells tbody tr')).filter(r => !r.hidden)"
                     ".map(r => r.cells[0].textContent)")
    if shown != ["W1"]:
        fail("the filter w1 shows %s" % shown)
    if evaluate("document.getElementById('count').textContent") != "1 of %d wells" % WELLS:
        fail("the count under the filter is wrong")
    evaluate("const g = document.getElementById('filter'); g.value = '';"
             "g.dispatchEvent(new Event('input'))")

    plots = evaluate("Array.from(document.querySelectorAll('#field img')).map("
                     "i => [i.getAttribute('src'), i.complete && i.naturalWidth])")
    if len(plots) != 2 or any(not width for _, width in plots):
        fail("the field plot and type curve are not both shown: %s" % plots)
    # Every plot of a well is shown once scrolled to.
    evaluate("window.scrollTo(0, document.body.scrollHeight)")
    time.sleep(0.5)
    evaluate("document.querySelectorAll('.well img').forEach(i => i.loading = 'eager')")
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        missing = evaluate("Array.from(document.images).filter(i => !(i.complete && i.naturalWidth))"
                           ".map(i => i.getAttribute('src'))")
        if not missing:
            break
        time.sleep(0.2)
    if missing:
        fail("plots not shown: %s" % missing[:5])
    evaluate("window.scrollTo(0, 0)")

    if screenshot:  # the top of the page, and the table
        import base64
        for name, scroll in ((screenshot, "window.scrollTo(0, 0)"),
                             (screenshot.replace(".png", "-table.png"),
                              "document.getElementById('wells').scrollIntoView()")):
            evaluate(scroll)
            shot = browser.send("Page.captureScreenshot", {"format": "png"}, session=session)
            with open(name, "wb") as out:
                out.write(base64.b64decode(shot["data"]))

    # What the page asked for, and what the console said.
    browser.send("Runtime.evaluate", {"expression": "1"}, session=session)  # takes in late events
    outside = []
    errors = []
    for event in browser.events:
        method = event.get("method")
        params = event.get("params", {})
        if method == "Network.requestWillBeSent":
            asked = params["request"]["url"]
            if not asked.startswith("file://" + folder + "/") and not asked.startswith("data:"):
                outside.append(asked)
        elif method == "Runtime.exceptionThrown":
            errors.append(json.dumps(params["exceptionDetails"])[:300])
        elif method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
            errors.append(json.dumps(params.get("args"))[:300])
        elif method == "Log.entryAdded" and params["entry"].get("level") == "error":
            errors.append(params["entry"].get("text", "")[:300])
    if outside:
        fail("the page asked for something outside its folder: %s" % outside)
    if errors:
        fail("the console shows errors: %s" % errors)


if __name__ == "__main__":
    main()
