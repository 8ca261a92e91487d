"""Missing Debian packages for the Python scripts, through the one implementation in
tools/lib/packages.sh: as root they are installed with apt-get; as another user the script
stops with the command to run."""

import pathlib
import subprocess
import sys

PACKAGES_SH = pathlib.Path(__file__).with_name("packages.sh")


def install_missing(*packages):
    done = subprocess.run(["bash", "-c", 'source "$0"; install_missing "$@"', str(PACKAGES_SH),
                           *packages])
    if done.returncode != 0:
        sys.exit(done.returncode)
