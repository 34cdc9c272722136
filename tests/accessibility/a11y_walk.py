#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Walks the app's accessible tree over the desktop accessibility bus, as a screen reader sees it.
# The test drives the app and, for each screen, writes one JSON line on stdin:
#   {"screen": "PanelAtleta", "masked": {"CPF": "123.456.789-09"}}
# and reads back one JSON line: {"screen": ..., "objects": n, "problems": [...], "tree": [...],
# "focused": [the focused object and its ancestors, outermost first, as "role 'name'"],
# "spoken": [every name, description and text a reader can announce]}.
# A problem is a focusable or clickable object without a name, an image without a name (a
# decorative one is left out of the tree by the app), or a masked field whose text is not what
# the screen shows.
import json
import sys
import time

import pyatspi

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


def walk(app, masked):
    problems, tree = [], []
    seen_masked = set()
    focused = []
    spoken = []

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
        for i in range(obj.childCount):
            child = obj.getChildAtIndex(i)
            if child is not None:
                visit(child, depth + 1, here)

    visit(app, 0, [])
    for name in masked:
        if name not in seen_masked:
            problems.append("no masked field named %r in the tree" % name)
    return problems, tree, focused[-1] if focused else [], spoken


def main():
    app = find_app(sys.argv[1])
    if app is None:
        print(json.dumps({"error": "the app did not appear on the accessibility bus"}), flush=True)
        return 1
    print(json.dumps({"ready": True}), flush=True)
    for line in sys.stdin:
        if not line.strip():
            continue
        request = json.loads(line)
        problems, tree, focused, spoken = walk(app, request.get("masked", {}))
        print(json.dumps({"screen": request["screen"], "objects": len(tree), "problems": problems,
                          "tree": tree, "focused": focused, "spoken": spoken}), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
