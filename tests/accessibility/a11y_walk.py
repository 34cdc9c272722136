#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Walks the app's accessible tree over the desktop accessibility bus, as a screen reader sees it.
# The test drives the app and, for each screen, writes one JSON line on stdin:
#   {"screen": "PanelAtleta", "masked": {"CPF": "123.456.789-09"}, "secrets": ["atleta123"]}
# and reads back one JSON line: {"screen": ..., "objects": n, "problems": [...], "tree": [...],
# "focused": [the focused object and its ancestors, outermost first, as "role 'name'"],
# "spoken": [every name, description and text a reader can announce],
# "masked_passwords": [the length of each password field's text, read all masked],
# "alerts": [the name of each alert that became showing since the last request]}.
# With "alerts_wait": seconds, the walker first waits that long at most for an alert; with
# "alerts_only": true it answers {"alerts": [...]} alone, without a walk. It listens for
# alerts from its first "alerts_only" question on.
# A problem is a focusable or clickable object without a name, an image without a name (a
# decorative one is left out of the tree by the app), or a masked field whose text is not what
# the screen shows, or a secret (a password field's real text) readable anywhere on the bus.
import json
import sys
import time

import pyatspi
from gi.repository import GLib

ACTIONABLE_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_LINK, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_TEXT,
}
IMAGE_ROLES = {pyatspi.ROLE_IMAGE, pyatspi.ROLE_ICON}
# A scroll bar says what it is by its role, as the desktop toolkits' own do; readers skip it.
UNNAMED_BY_NATURE = {pyatspi.ROLE_SCROLL_BAR}


def find_app(name, seconds=20.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    return None


def text_of(obj):
    try:
        text = obj.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def actions_of(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def walk(app, masked, secrets):
    problems, tree = [], []
    seen_masked = set()
    focused = []
    spoken = []
    masked_passwords = []

    def visit(obj, depth, path):
        states = obj.getState()
        if not states.contains(pyatspi.STATE_SHOWING):
            return
        role = obj.getRole()
        name = (obj.name or "").strip()
        if not name and role == pyatspi.ROLE_PASSWORD_TEXT:
            # Qt Quick reports no name for a password field; readers announce the description.
            name = (obj.description or "").strip()
        text = text_of(obj)
        actions = [a for a in actions_of(obj) if a.lower() not in ("setfocus", "set focus")]
        focusable = states.contains(pyatspi.STATE_FOCUSABLE)
        clickable = bool(actions) and role in ACTIONABLE_ROLES
        label = "%s%s %r%s" % ("  " * depth, obj.getRoleName(), name,
                               " text=%r" % text if text not in (None, "") else "")
        tree.append(label)
        spoken.extend(t for t in (name, (obj.description or "").strip(), text) if t)
        here = path + ["%s %r" % (obj.getRoleName(), name)]
        if states.contains(pyatspi.STATE_FOCUSED):
            focused.append(here)
        if (focusable or clickable) and not name and role not in UNNAMED_BY_NATURE:
            problems.append("unnamed %s (text %r, description %r, actions %s, %s)"
                            % (obj.getRoleName(), text, obj.description, actions,
                               "focusable" if focusable else "not focusable"))
        if role in IMAGE_ROLES and not name:
            problems.append("image without a name")
        if name in masked and role in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT):
            seen_masked.add(name)
            if text != masked[name]:
                problems.append("masked field %r reads %r, the screen shows %r"
                                % (name, text, masked[name]))
        for secret in secrets:
            for what, value in (("name", name), ("description", obj.description or ""),
                                ("text", text or "")):
                if secret in value:
                    problems.append("%s %r gives a password away in its %s"
                                    % (obj.getRoleName(), name, what))
        if role == pyatspi.ROLE_PASSWORD_TEXT and text and not text.strip(text[0]) \
                and not text[0].isalnum():
            masked_passwords.append(len(text))
        for i in range(obj.childCount):
            child = obj.getChildAtIndex(i)
            if child is not None:
                visit(child, depth + 1, here)

    visit(app, 0, [])
    for name in masked:
        if name not in seen_masked:
            problems.append("no masked field named %r in the tree" % name)
    return problems, tree, focused[-1] if focused else [], spoken, masked_passwords


ALERTS = []
NAMES = {}


def on_name(event):
    # The name as it was when it changed: by the time the walker reads the object it may
    # have changed again.
    if isinstance(event.any_data, str):
        NAMES[event.source] = event.any_data


def on_showing(event):
    # What a reader speaks without the focus moving: an alert as it shows.
    try:
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_ALERT:
            ALERTS.append(NAMES.get(event.source, event.source.name or ""))
    except Exception:  # the object may be gone by now
        pass


def take_alerts(wait):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + wait
    while True:
        while context.pending():
            context.iteration(False)
        if ALERTS or time.monotonic() >= deadline:
            break
        time.sleep(0.01)
    taken = list(ALERTS)
    del ALERTS[:]
    return taken


def main():
    app = find_app(sys.argv[1])
    if app is None:
        print(json.dumps({"error": "the app did not appear on the accessibility bus"}), flush=True)
        return 1
    print(json.dumps({"ready": True}), flush=True)
    listening = False
    for line in sys.stdin:
        if not line.strip():
            continue
        request = json.loads(line)
        if request.get("alerts_only") and not listening:
            # Only from the first question about alerts on: events a client listens for are
            # sent to it all, and a walker that reads them only now and then slows the app.
            pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
            pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
            listening = True
        alerts = take_alerts(float(request.get("alerts_wait", 0)))
        if request.get("alerts_only"):
            print(json.dumps({"alerts": alerts}), flush=True)
            continue
        problems, tree, focused, spoken, masked_passwords = walk(
            app, request.get("masked", {}), request.get("secrets", []))
        print(json.dumps({"screen": request["screen"], "objects": len(tree), "problems": problems,
                          "tree": tree, "focused": focused, "spoken": spoken,
                          "masked_passwords": masked_passwords, "alerts": alerts}),
              flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
