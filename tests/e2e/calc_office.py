"""Running LibreOffice headless for the spreadsheet tests: a private profile per run that
already counts as set up, and an environment without a display."""
import os
import shutil
import subprocess

OFFICE_TIMEOUT = 180  # seconds for one office run or start


def require_soffice():
    if shutil.which("soffice") is None:
        raise SystemExit("soffice not found (scripts/install-deps.sh installs "
                         "libreoffice-calc-nogui)")


def office_version():
    out = subprocess.run(["soffice", "--version"], capture_output=True, text=True,
                         timeout=OFFICE_TIMEOUT, check=True).stdout
    # "LibreOffice 7.4.7.2 40(Build:2)"
    parts = out.split()[1].split(".")
    return "%s.%s" % (parts[0], parts[1])


def new_profile(path, version=None):
    """A private profile that already counts as set up for this office version, so the office
    skips its first-start work (a graphics self-test that takes half a minute on a busy host).
    Returns the -env:UserInstallation argument for it."""
    os.makedirs(os.path.join(path, "user"))
    with open(os.path.join(path, "user", "registrymodifications.xcu"), "w",
              encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<oor:items xmlns:oor="http://openoffice.org/2001/registry" '
                'xmlns:xs="http://www.w3.org/2001/XMLSchema" '
                'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">\n'
                '<item oor:path="/org.openoffice.Setup/Product">'
                '<prop oor:name="ooSetupLastVersion" oor:op="fuse"><value>%s</value></prop>'
                '</item>\n</oor:items>\n' % (version or office_version()))
    return "-env:UserInstallation=file://" + path


def headless_env():
    """The environment without a display, as on a build server."""
    return {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
