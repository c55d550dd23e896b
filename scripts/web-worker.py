#!/usr/bin/env python3
"""Writes the service worker of a laid-out browser build.

    scripts/web-worker.py SITE

Lists every file in SITE (any depth, but the worker itself) with the SHA-256
of its bytes, names the build by a digest of that list, and writes
page/sw.js with both filled in as SITE/sw.js. The files the page
fetches only after the game's first scene (its later scripts, the sound's
list sounds.json and the clips in sounds/ and voice/) are listed apart: the worker
keeps them as the page fetches them, not when it installs. Files added to the
build later are kept offline as soon as they are in the folder when this
runs; a change to any file makes a new build, which replaces the old one on
a later visit.
"""

import hashlib
import json
import os
import sys

WORKER = 'sw.js'
LATER_FILES = ('sounds.json', 'Sound.js', 'TeachersPage.js')
LATER_FOLDERS = ('sounds/', 'voice/')


def is_later(name):
    return name in LATER_FILES or name.startswith(LATER_FOLDERS)


def files_of(site):
    found = {}
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, site).replace(os.sep, '/')
            if relative == WORKER:
                continue
            with open(path, 'rb') as f:
                found[relative] = hashlib.sha256(f.read()).hexdigest()
    return dict(sorted(found.items()))


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: web-worker.py SITE')
    site = sys.argv[1]
    every = files_of(site)
    build = hashlib.sha256(json.dumps(every).encode()).hexdigest()[:16]
    files = {name: digest for name, digest in every.items() if not is_later(name)}
    later = {name: digest for name, digest in every.items() if is_later(name)}
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, '..', 'page', WORKER), encoding='utf-8') as f:
        worker = f.read()
    worker = (worker.replace("'@BUILD@'", json.dumps(build)).replace("'@FILES@'", json.dumps(files, indent=2))
              .replace("'@LATER@'", json.dumps(later, indent=2)))
    with open(os.path.join(site, WORKER), 'w', encoding='utf-8') as f:
        f.write(worker)
    print(f'{site}/{WORKER}: build {build}, {len(files)} files, {len(later)} after the first scene')


if __name__ == '__main__':
    main()
