"""What a screen reader hears of Folvane, through AT-SPI.

  screen_reader.py listen LOG   writes each event, one a line, to LOG, after a
                                line "ready"; runs until it is killed
  screen_reader.py menus        prints each menu item: its name, key binding
                                and whether it is checked
"""
import sys

import pyatspi


def describe(accessible):
    try:
        return "%s[%s]" % (accessible.getRoleName(), accessible.name)
    except Exception:
        return "gone"


def listen(path):
    log = open(path, "w", buffering=1)

    def on_event(event):
        log.write("%s %s %d\n" % (event.type, describe(event.source), event.detail1))

    pyatspi.Registry.registerEventListener(
        on_event, "focus:", "object:state-changed:focused", "object:state-changed:selected",
        "object:children-changed", "object:property-change:accessible-name")
    log.write("ready\n")
    pyatspi.Registry.start()


def menus():
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
    for app in apps:
        if app is not None and app.name == "folvane":
            print_items(app)


def print_items(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is None:
            continue
        if child.getRoleName() in ("menu item", "check menu item"):
            action = child.queryAction()
            keys = ";".join(action.getKeyBinding(n) for n in range(action.nActions))
            checked = child.getState().contains(pyatspi.STATE_CHECKED)
            print("%s|%s|%s" % (child.name, keys, "checked" if checked else ""))
        print_items(child)


if sys.argv[1] == "listen":
    listen(sys.argv[2])
else:
    menus()
