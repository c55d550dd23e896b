"""What a screen reader sees of a running program, over the accessibility bus
of the session bus in DBUS_SESSION_BUS_ADDRESS (python3-pyatspi).

    atspi_probe.py tree APP       the application's objects, one JSON line each
    atspi_probe.py listen SECONDS the objects' events, one JSON line each, after
                                  a line "ready"
"""

import json
import sys

import pyatspi


def describe(node, depth=0):
    states = node.getState()
    relations = {}
    for relation in node.getRelationSet():
        targets = [relation.getTarget(i).name for i in range(relation.getNTargets())]
        relations[pyatspi.relationToString(relation.getRelationType())] = targets
    return {"depth": depth, "role": node.getRoleName(), "name": node.name,
            "showing": states.contains(pyatspi.STATE_SHOWING), "checked": states.contains(pyatspi.STATE_CHECKED),
            "relations": relations}


def tree(application):
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
    app = next((a for a in apps if a is not None and a.name == application), None)
    if app is None:
        print(json.dumps({"error": "no application %s among %s" % (application, [a.name for a in apps if a])}))
        return

    def walk(node, depth):
        print(json.dumps(describe(node, depth), ensure_ascii=False))
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                walk(child, depth + 1)

    walk(app, 0)


def listen(seconds):
    from gi.repository import GLib

    def seen(event):
        # Only what became showing is described: each question goes back to
        # the program, which is busy with its animation.
        line = {"event": event.type, "detail": event.detail1}
        if event.type == "object:state-changed:showing" and event.detail1:
            try:
                line.update(role=event.source.getRoleName(), name=event.source.name)
            except Exception as error:  # a question that timed out is told, not lost
                line.update(error=repr(error))
        print(json.dumps(line, ensure_ascii=False), flush=True)

    # Listened to as a whole: Qt 6.4 reads the names of finer registrations
    # in another spelling and then sends none of those events.
    pyatspi.Registry.registerEventListener(seen, "object")
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    GLib.idle_add(lambda: print("ready", flush=True) and False)
    pyatspi.Registry.start()


if __name__ == "__main__":
    if sys.argv[1] == "tree":
        tree(sys.argv[2])
    else:
        listen(float(sys.argv[2]))
