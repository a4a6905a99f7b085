// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
//
// Browsers give service workers only to secure pages (https, or this machine itself); served
// over plain http from elsewhere the page runs from the network as it is, without the
// offline copy. Nothing here may stop the page. A page the worker already serves needs no
// call: the browser looks for a new version of the worker at every start by itself.
"use strict";
if ("serviceWorker" in navigator && window.isSecureContext && !navigator.serviceWorker.controller) {
  window.addEventListener("load", () => {
    navigator.serviceWorker.register("sw.js").catch(() => {});
  });
}
