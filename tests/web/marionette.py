# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""Just enough of Firefox's Marionette protocol to open a page in a headless Firefox with a
fresh profile, run scripts in it and take a screenshot (Debian has no geckodriver)."""

import json
import os
import shutil
import socket
import subprocess
import tempfile
import time

FIREFOX = shutil.which("firefox-esr") or shutil.which("firefox")


class Firefox:
    def __init__(self, prefs=None, system_access=False):
        """prefs: further preferences of the fresh profile, name to value; system_access lets
        scripts run in the browser's own window too (Marionette:SetContext "chrome")."""
        self.profile = tempfile.mkdtemp(prefix="parking-firefox-")
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            f.write('user_pref("marionette.port", 0);\n'  # any free port, written to the profile
                    'user_pref("network.proxy.type", 0);\n'
                    'user_pref("app.update.auto", false);\n')
            for name, value in (prefs or {}).items():
                f.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        self.process = subprocess.Popen(
            [FIREFOX, "--headless", "--marionette", "--no-remote", "--profile", self.profile,
             *(["-remote-allow-system-access"] if system_access else [])],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.socket = self._connect()
        self.stream = self.socket.makefile("rb")
        self._read()  # the greeting
        self.next_id = 0
        self.command("WebDriver:NewSession", {})

    def _connect(self, timeout=30):
        port_file = os.path.join(self.profile, "MarionetteActivePort")
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                with open(port_file) as f:
                    return socket.create_connection(("127.0.0.1", int(f.read().strip())))
            except (OSError, ValueError):
                time.sleep(0.2)
        raise RuntimeError("Firefox did not start Marionette")

    def _read(self):
        length = b""
        while not length.endswith(b":"):
            length += self.stream.read(1)
        return json.loads(self.stream.read(int(length[:-1])))

    def command(self, name, parameters):
        self.next_id += 1
        body = json.dumps([0, self.next_id, name, parameters]).encode()
        self.socket.sendall(str(len(body)).encode() + b":" + body)
        _, _, error, result = self._read()
        if error:
            raise RuntimeError(f"{name}: {error}")
        return result

    def open(self, url):
        self.command("WebDriver:Navigate", {"url": url})

    def js(self, script):
        return self.command("WebDriver:ExecuteScript", {"script": script, "args": []})["value"]

    def quit(self):
        try:
            self.command("Marionette:Quit", {"flags": ["eForceQuit"]})
        except (OSError, RuntimeError):
            pass
        self.stream.close()
        self.socket.close()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)
